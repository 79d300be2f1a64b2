/*
 * Holds the helpers that the wheel and the guess game both call, next to the type descriptions of
 * their shared records. The helpers keep no state: each works on the object, list or text passed
 * in, or asks ItemManager for an item. Star rows rely on names, since createStars names the copies
 * and lightStars finds them again by the same pattern. Clips are matched by the id of the tween
 * players below the target.
 */
#include "ui/lucky/lucky_common.h"

#include <charconv>

#include "engine/animation/tween_player.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "foundation/items/item_manager.h"
#include "foundation/sorvik/sorvik_log.h"
#include "ui/hud/hud_state.h"
#include "ui/pages/reward_strip.h"

// The names stand in the order of the enumerators' values, 0 and then 1.
void describe(Enum<FivestarsDir>& e) { e.sequence({"Horizontally", "Vertically"}); }

void BroadCastPanel::describe(Type<BroadCastPanel>& type) {
    type.field("BroadCastPanelObj", &BroadCastPanel::BroadCastPanelObj);
    type.field("BroadCastLabel", &BroadCastPanel::BroadCastLabel);
}
RIPPLE_TYPE(BroadCastPanel);
void GuessBroadCastPanel::describe(Type<GuessBroadCastPanel>& type) { type.base<BroadCastPanel>(); }
RIPPLE_TYPE(GuessBroadCastPanel);
void PlayerInfo::describe(Type<PlayerInfo>& type) {
    type.field("PlayInfoObj", &PlayerInfo::PlayInfoObj);
    type.field("playerId", &PlayerInfo::playerId);
}
RIPPLE_TYPE(PlayerInfo);
void DaiBiInfo::describe(Type<DaiBiInfo>& type) {
    type.field("daibi_num", &DaiBiInfo::daibi_num);
    type.field("daibi_sprite", &DaiBiInfo::daibi_sprite);
}
RIPPLE_TYPE(DaiBiInfo);
void TopInfo::describe(Type<TopInfo>& type) {
    type.field("daibiInfo_1", &TopInfo::daibiInfo_1);
    type.field("daibiInfo_2", &TopInfo::daibiInfo_2);
}
RIPPLE_TYPE(TopInfo);

void LampColour::describe(Type<LampColour>& type) {
    type.field("colorid", &LampColour::colorid);
    type.field("r", &LampColour::r);
    type.field("g", &LampColour::g);
    type.field("b", &LampColour::b);
    type.field("a", &LampColour::a);
}
RIPPLE_TYPE(LampColour);
void BigWheelDengColorsConfig::describe(Type<BigWheelDengColorsConfig>& type) { type.base<LampColour>(); }
RIPPLE_TYPE(BigWheelDengColorsConfig);
void PaoMaDengColorsConfig::describe(Type<PaoMaDengColorsConfig>& type) { type.base<LampColour>(); }
RIPPLE_TYPE(PaoMaDengColorsConfig);

// Collects into a local list and moves it out only at the end, which is what leaves `out`
// untouched on failure. "3,-1,20" gives three numbers, while "3,,4", "3,4," and "3, 4" all fail.
bool lucky::parseNumbers(std::string_view text, std::vector<int>& out) {
    if (text.empty()) return false;
    std::vector<int> numbers;
    size_t begin = 0;
    while (true) {
        const size_t end = text.find(',', begin);
        const std::string_view piece =
            text.substr(begin, end == std::string_view::npos ? text.npos : end - begin);
        int value = 0;
        const char* last = piece.data() + piece.size();
        auto [ptr, ec] = std::from_chars(piece.data(), last, value);
        // from_chars stops at the first character it can't use, so "12x" would pass as 12 without
        // the test of ptr. A value beyond the int range, such as 2147483648, is caught by ec.
        if (piece.empty() || ec != std::errc() || ptr != last) return false;
        numbers.push_back(value);
        if (end == std::string_view::npos) break;
        begin = end + 1;
    }
    out = std::move(numbers);
    return true;
}

// A failed parse leaves `numbers` as it was, that is, empty.
std::vector<int> lucky::numbersOrEmpty(std::string_view text, std::string_view what) {
    std::vector<int> numbers;
    if (!parseNumbers(text, numbers)) SorvikLog::Error("not a number list in ", what, ": \"", text, "\"");
    return numbers;
}

// The sign is tested before the cast, because a negative index would turn into a huge size_t.
int lucky::at(const std::vector<int>& list, int i, int fallback) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : fallback;
}

void lucky::createStars(SceneObject& row, const std::string& templ, int count, FivestarsDir dir, float step) {
    // Works from a copy of the child list, since destroying a child while walking the row's own
    // list could upset the loop. The old stars go at once, so that none is left to share a name
    // with a new one. A count of 0 just empties the row.
    const std::vector<SceneObject*> old(row.children().begin(), row.children().end());
    for (SceneObject* child : old) destroyImmediate(*child);
    for (int i = 0; i < count; ++i) {
        SceneObject& star = content::instantiate(templ, &row);
        star.setName("FiveStar_" + std::to_string(i));
        star.setLocalScale(glm::vec3(1));
        // Five stars with a step of 40 land on -80, -40, 0, 40 and 80; four land on -60, -20, 20
        // and 60.
        const float along = step * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
        star.setLocalPosition(dir == FivestarsDir::Horizontally ? glm::vec3(along, 0, 0)
                                                                : glm::vec3(0, along, 0));
    }
}

// With `lit` 3 in a row of five, stars 0 to 2 show their yellow child and 3 and 4 hide it. A value
// above the row's length lights the whole row, and 0 or less lights none.
void lucky::lightStars(SceneObject& row, int lit) {
    for (int i = 0; i < row.childCount(); ++i)
        if (SceneObject* star = row.findChild("FiveStar_" + std::to_string(i)))
            if (SceneObject* yellow = star->findChild("YellowFiveStar")) yellow->setActive(i < lit);
}

void lucky::showPrize(UiImage& image, int itemId, int maxSize) {
    reward_strip::setIcon(image, itemId);
    image.color = glm::vec4(1);
    SceneObject& picture = image.object();
    // Back to full size first, or a shrink made for an earlier prize would remain on one that
    // fits.
    picture.setLocalScale(glm::vec3(1));
    if (auto* rect = picture.getComponent<RectTransform>()) {
        const float side = std::max(rect->size.x, rect->size.y);
        if (side > static_cast<float>(maxSize) && side > 0) {
            // A box of 200 by 120 with a limit of 100 gets the scale 0.5 and appears as 100 by 60.
            // Smaller boxes are not enlarged.
            const float s = static_cast<float>(maxSize) / side;
            picture.setLocalScale({s, s, 1});
        }
    }
}

// An id the catalogue does not know gives an empty name too.
std::string lucky::itemName(int itemId) {
    ItemManager* items = ItemManager::instance.get();
    if (!items) return {};
    const Item* item = items->find(itemId);
    return item ? item->name : std::string();
}

int lucky::held(int itemId) {
    ItemManager* items = ItemManager::instance.get();
    return items ? items->GetItem(itemId).Count() : 0;
}

void lucky::playClip(SceneObject* target, std::string_view clip) { hud_state::play(target, clip); }

void lucky::stopClip(SceneObject* target, std::string_view clip) {
    if (!target) return;
    // Inactive children are included, so a clip on a part that is switched off is ended as well.
    for (TweenPlayer* p : target->getComponentsInChildren<TweenPlayer>(Inactive::Include))
        if (p->id == clip) {
            Tween handle = p->tween();
            handle.kill();
        }
}

// One playing tween with this id anywhere below the target is enough.
bool lucky::isPlaying(SceneObject* target, std::string_view clip) {
    if (!target) return false;
    for (TweenPlayer* p : target->getComponentsInChildren<TweenPlayer>(Inactive::Include))
        if (p->id == clip && p->tween().isPlaying()) return true;
    return false;
}
