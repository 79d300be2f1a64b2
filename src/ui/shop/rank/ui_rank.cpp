/*
 * Keeps one competition in the static s_data and draws the ranking screen from it.
 * parseCompetitionData fills s_data from a JSON record without touching the screen; getData takes
 * a competition over, completes the player's row and calls Refresh, and Show does the same drawing
 * through init. As the data is static it outlives the screen, and the refresh methods cope with it
 * being null.
 */
#include "ui/shop/rank/ui_rank.h"

#include <nlohmann/json.hpp>

#include "engine/canvas/graphics/mask.h"
#include "engine/canvas/graphics/sprites.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/core/text.h"
#include "engine/core/text_format.h"
#include "engine/data/type.h"
#include "engine/render/backend/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_store.h"
#include "foundation/sorvik/sorvik_log.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/front/file_loader.h"
#include "ui/result/options/ui_change_name.h"

namespace {
using json = nlohmann::json;

/// The text form of a JSON value: a string as it is, anything else as written.
std::string textOf(const json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// Going through the text form accepts a number written either as 5 or as "5"; text that does not
// parse counts as 0.
int intOf(const json& value) { return text::parseInt(textOf(value)).value_or(0); }

/// The development environment reads the screen's own test record; this build is a device's.
constexpr bool kDevelopment = false;
}  // namespace

void UIRank::describe(Type<UIRank>& type) {
    type.field("m_listRankItem", &UIRank::m_listRankItem);
    type.field("m_rankItemMy", &UIRank::m_rankItemMy).required();
    type.field("m_textTitle", &UIRank::m_textTitle).required();
    type.field("m_textTime", &UIRank::m_textTime).required();
    type.field("m_scrollRect", &UIRank::m_scrollRect).required();
    type.field("m_mask", &UIRank::m_mask);
    type.field("testData", &UIRank::testData);
    type.method("OnClose", &UIRank::OnClose);
}
RIPPLE_TYPE(UIRank);

// The stored value is the reverse of the answer: a missing key or 0 means first time, and
// setIsFirstTime(false) stores 1.
bool UIRank::s_isFirstTime() { return SaveStore::current().getInt(kFirstKey, 0) == 0; }
void UIRank::setIsFirstTime(bool first) { SaveStore::current().setInt(kFirstKey, first ? 0 : 1); }
std::string UIRank::s_stringName() { return SaveStore::current().getString(kNameKey, "--"); }

void UIRank::onCreated() {
    instance = this;
    if (Mask* m = m_mask.get()) m->setEnabled(false);
    initData();
}

void UIRank::onDestroyed() {
    if (instance == this) instance = nullptr;
}

// The notice needs an existing screen, so the very first call opens the panel even without data.
// showAbove has to come before init, because creating the panel is what sets `instance`.
void UIRank::Show() {
    if (instance && !s_data) {
        if (UIManager* panels = UIManager::instance.get()) panels->showAlertTip("当前活动已关闭!");
        return;
    }
    pooled_panels::showAbove(c_name);
    if (UIRank* screen = instance.get()) screen->init();
}

void UIRank::Hide() {
    if (UIRank* screen = instance.get()) screen->OnClose();
}

void UIRank::initData() {
    if (!kDevelopment) return;
    parseCompetitionData(testData, false);
    getData(s_data);
}

// The first opening asks for a name and is recorded at once, so the question does not return even
// if the player gives none.
void UIRank::init() {
    if (Mask* m = m_mask.get()) m->setEnabled(true);
    if (s_isFirstTime()) {
        UIChangeName::Show();
        setIsFirstTime(false);
    }
    Refresh();
}

void UIRank::parseCompetitionData(std::string_view data, bool isOnlyRank) {
    // With exceptions turned off, malformed text yields a discarded value, which is no object and
    // is rejected here. The status is compared as text, so 1 and "1" both pass.
    const json record = json::parse(data, nullptr, false);
    if (!record.is_object() || !record.contains("status") || textOf(record["status"]) != "1") return;
    // Created before the payload is looked at: a record with status 1 and no usable payload still
    // leaves an empty competition, which is enough for Show to open the screen.
    if (!s_data) s_data = std::make_shared<CompetitionData>();
    const auto found = record.find("data");
    // A payload that is no object, or an empty one, changes nothing more.
    if (found == record.end() || !found->is_object() || found->empty()) return;
    const json& d = *found;
    // at() throws on a missing key, and the fields are written one by one: without "banner", the
    // time, id and image address are already the new ones while banner and title keep their old
    // values. The rank list is then not read.
    try {
        if (!isOnlyRank) {
            s_data->overTime = intOf(d.at("time"));
            s_data->id = textOf(d.at("id"));
            s_data->imgURL = textOf(d.at("images"));
            s_data->bannerURL = textOf(d.at("banner"));
            s_data->title = textOf(d.at("title"));
        }
        if (const auto mine = d.find("myrank"); mine != d.end() && mine->is_object() && !mine->empty()) {
            // Built apart and stored only when score and rank have been read, so a broken entry
            // leaves the former row. The name is not in it; getData adds it from the saved
            // nickname.
            auto own = std::make_shared<TrelmoUserInfo>();
            own->mySelf = true;
            own->score = textOf(mine->at("score"));
            own->rank = intOf(mine->at("rank"));
            s_data->mRankInfo = own;
        }
    } catch (const json::exception& e) {
        SorvikLog::Error("competition record: ", e.what());
        return;
    }
    // A missing or empty list keeps the rows of the last record.
    const auto list = d.find("rank");
    if (list == d.end() || !list->is_array() || list->empty()) return;
    std::vector<std::shared_ptr<TrelmoUserInfo>> rows;
    for (const json& row : *list) {
        // An entry that cannot be read ends the list; those read so far stay.
        try {
            auto info = std::make_shared<TrelmoUserInfo>();
            info->userId = textOf(row.at("uid"));
            info->nickName = textOf(row.at("nickname"));
            info->score = textOf(row.at("score"));
            info->rank = intOf(row.at("rank"));
            rows.push_back(std::move(info));
        } catch (const json::exception&) {
            break;
        }
    }
    // The new rows replace the old ones as a whole. If the very first entry was unreadable the
    // list is empty, yet it still counts as present.
    s_data->otherRankInfos = std::move(rows);
    s_data->hasList = true;
}

// Null ends the competition: the banner and id are cleared and Refresh hides the rows and the
// clock. Otherwise the banner address is copied before getBackground, which reads it.
void UIRank::getData(std::shared_ptr<CompetitionData> cd) {
    s_data = std::move(cd);
    if (s_data) {
        if (s_data->mRankInfo) s_data->mRankInfo->nickName = s_stringName();
        s_stringRankBanner = s_data->bannerURL;
        s_id = s_data->id;
        getBackground();
    } else {
        s_stringRankBanner.clear();
        s_id.clear();
    }
    Refresh();
}

// Takes a competition only while one is already held; after it has been cleared, the call does
// nothing.
void UIRank::getDataNotLast(std::shared_ptr<CompetitionData> cd) {
    if (s_data) getData(std::move(cd));
}

// Returns at once: a picture still loading gives an empty name, and a later call gets it. Once
// loaded, the name is kept and no further download starts.
std::string UIRank::getBackground() {
    if (!m_spriteBackground.empty()) return m_spriteBackground;
    if (s_stringRankBanner.empty()) return {};
    Ref<UIRank> self(this);
    // The address is copied because s_stringRankBanner may change before the picture arrives; the
    // sprite is then still named after the address it came from.
    const std::string url = s_stringRankBanner;
    FileLoader::instance().loadAsyncImage(url, [self, url](const std::shared_ptr<Texture>& picture) {
        UIRank* rank = self.get();
        if (!rank || !picture) return;
        rank->m_spriteBackground = FileLoader::spriteName(url);
        Sprites::addPicture(rank->m_spriteBackground, picture);
    });
    return {};
}

void UIRank::Refresh() {
    RefreshRank();
    RefreshMyRank();
    RefreshTime();
    RefreshTitle();
}

void UIRank::RefreshRank() {
    auto hideFrom = [this](size_t first) {
        for (size_t i = first; i < m_listRankItem.size(); ++i)
            if (UIRankItem* row = m_listRankItem[i].get()) row->object().setActive(false);
    };
    if (!s_data || !s_data->hasList || m_listRankItem.empty() || !m_listRankItem[0]) {
        hideFrom(0);
        return;
    }
    // Row 0 is the model for copies and for the row height, so nothing can be listed without it.
    // The reference is to the object, not to the vector's element, and stays valid when the vector
    // grows below.
    SceneObject& pattern = m_listRankItem[0]->object();
    const RectTransform* patternRect = pattern.getComponent<RectTransform>();
    const float height = patternRect ? patternRect->size.y : 0;
    const std::vector<std::shared_ptr<TrelmoUserInfo>>& entries = s_data->otherRankInfos;
    // The content is as tall as all rows together: 5 rows of height 80 give 400, and the row at
    // index 3 sits at y = -240.
    m_scrollRect->size.y = height * static_cast<float>(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        // Rows are made only where the list has none yet; those of earlier refreshes are filled
        // again.
        if (i >= m_listRankItem.size() || !m_listRankItem[i]) {
            SceneObject& copy = clone(pattern, pattern.parent());
            copy.setLocalScale(pattern.localScale());
            copy.setLocalRotation(pattern.localRotation());
            if (i >= m_listRankItem.size()) m_listRankItem.resize(i + 1);
            m_listRankItem[i] = Ref<UIRankItem>(copy.getComponent<UIRankItem>());
        }
        UIRankItem& row = *m_listRankItem[i];
        row.object().setActive(true);
        row.init(entries[i]);
        row.object().setLocalPosition({0, -height * static_cast<float>(i), 0});
    }
    // Rows left over from a longer ranking are hidden, not destroyed, and serve again when the
    // list grows.
    hideFrom(entries.size());
}

void UIRank::RefreshMyRank() {
    UIRankItem& mine = *m_rankItemMy;
    const bool shown = s_data && s_data->mRankInfo;
    mine.object().setActive(shown);
    if (shown) mine.init(s_data->mRankInfo);
}

// Each remainder is taken from the full time, which works because a day is whole hours and an hour
// whole minutes: 93784 s gives 1 day, 7384 / 3600 = 2 hours, 184 / 60 = 3 minutes and 4 seconds,
// "01天02时03分04秒".
std::string UIRank::timeText(int t) {
    return text::format("{0:D2}天{1:D2}时{2:D2}分{3:D2}秒", t / c_day, (t % c_day) / c_hour,
                        (t % c_hour) / 60, t % 60);
}

void UIRank::RefreshTime() {
    // The running count-down is stopped first; two at once would both lower overTime and the clock
    // would run at double speed.
    stop("countDown");
    start(countDown(), "countDown");
}

Routine UIRank::countDown() {
    SceneObject* box = m_textTime->object().parent();
    if (box) box->setActive(true);
    // s_data is tested again after every wait, as it may be cleared or replaced meanwhile. The
    // second is taken off before the text is set: from 10 the first time shown is 9, and from 1
    // the box is hidden without showing 0.
    while (s_data) {
        s_data->overTime -= 1;
        if (s_data->overTime <= 0) break;
        m_textTime->setText(timeText(s_data->overTime));
        co_await realSeconds(1);
    }
    if ((box = m_textTime->object().parent())) box->setActive(false);
}

void UIRank::RefreshTitle() {
    if (s_data) m_textTitle->setText(s_data->title);
}

// The mask is switched off with the panel; init turns it on again at the next Show.
void UIRank::OnClose() {
    pooled_panels::hide(c_name, false);
    if (Mask* m = m_mask.get()) m->setEnabled(false);
}
