/*
 * Turns the kind set in the template into click listeners at creation, the sound's listener first
 * and the kind's own handler after it. The mailbox kind also listens for a game event until it is
 * destroyed. The nickname and gift-code kinds share one check for empty input, and UpdateResult
 * passes the answer to a nickname change to the parent panel.
 */
#include "ui/framework/panels/kq_func_button.h"

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/widgets/input_field.h"
#include "engine/data/type.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/logs/log.h"
#include "meta/music_manager.h"
#include "ui/framework/panels/base_kq_panel.h"
#include "ui/framework/panels/ui_manager.h"

namespace {
constexpr std::string_view kMailEvent = "OnMailCountChangeEvent";
}

void describe(Enum<KqFuncType>& e) {
    e.sequence({"无", "修改昵称", "兑换码功能", "邮箱功能", "打开客服"})
        .alias("None", KqFuncType::None)
        .alias("Nickname", KqFuncType::Nickname)
        .alias("GiftCode", KqFuncType::GiftCode)
        .alias("Mailbox", KqFuncType::Mailbox)
        .alias("CustomerService", KqFuncType::CustomerService);
}

void KqFuncButton::describe(Type<KqFuncButton>& type) {
    type.base<Button>();
    type.field("mClickClip", &KqFuncButton::mClickClip);
    type.field("mInput", &KqFuncButton::mInput);
    type.field("mMailNum", &KqFuncButton::mMailNum);
    type.field("mType", &KqFuncButton::mType);
    type.field("rlMailNum", &KqFuncButton::rlMailNum);
}
RIPPLE_TYPE(KqFuncButton);

void KqFuncButton::onCreated() {
    // Inactive parents are included, so a button created while its panel is still hidden finds it
    // too.
    mParentPanel = getComponentInParent<BaseKqPanel>(Inactive::Include);
    if (mType == KqFuncType::Mailbox)
        GameEventDispatcher::addListener(kMailEvent, OnGameEvent(this, &KqFuncButton::OnEmailChanged));
    // The template's own binding stays; listeners added by code give way to the kind.
    if (mType != KqFuncType::None) onClick.clear();
    // Added for None as well, which keeps its other listeners and gains only the sound.
    onClick.add(this, &KqFuncButton::DealNormal);
    switch (mType) {
        case KqFuncType::Nickname:
            onClick.add(this, &KqFuncButton::OnUpdateNickname);
            break;
        case KqFuncType::GiftCode:
            onClick.add(this, &KqFuncButton::OnCommitCDKey);
            break;
        case KqFuncType::Mailbox:
            onClick.add(this, &KqFuncButton::OnShowMail);
            break;
        case KqFuncType::CustomerService:
            onClick.add(this, &KqFuncButton::ShowKefu);
            break;
        case KqFuncType::None:
            break;
    }
}

void KqFuncButton::onDestroyed() {
    // Built from the same object and method as in onCreated, to name the same listener. `mType`
    // must not change in between, or the listener stays registered.
    if (mType == KqFuncType::Mailbox)
        GameEventDispatcher::removeListener(kMailEvent, OnGameEvent(this, &KqFuncButton::OnEmailChanged));
}

void KqFuncButton::PlayClickSound() {
    if (!mClickClip.path.empty()) MusicManager::PlayAudioClip(mClickClip, glm::vec3(0), 1);
}

bool KqFuncButton::refuseEmpty(const char* tip) {
    const InputField* input = mInput.get();
    // A missing input field counts as empty. Text made of spaces alone passes.
    if (input && !input->text.empty()) return true;
    if (UIManager* ui = UIManager::instance.get()) ui->showAlertTip(tip);
    return false;
}

void KqFuncButton::OnUpdateNickname() {
    // Logged before the check, so an empty or missing input gives an empty log entry.
    Log::d(mInput ? mInput->text : std::string());
    refuseEmpty("昵称不能为空");
}

void KqFuncButton::OnCommitCDKey() {
    // A gift code is a secret of its holder: the log says only that one came.
    if (refuseEmpty("兑换码内容不能为空")) Log::d("a gift code was entered");
}

void KqFuncButton::UpdateResult(bool result) {
    BaseKqPanel* parent = mParentPanel.get();
    // Set before finish, because the panel reports this code to its opener when it pauses. A
    // failure stores 0 and leaves the panel open.
    if (parent) parent->resultCode = result ? 1 : 0;
    if (!result) return;
    if (parent) parent->finish(true);
    // The parent may be gone by now, and this button with it, so nothing after finish touches a
    // member.
    if (UIManager* ui = UIManager::instance.get()) ui->showAlertTip("昵称修改成功");
}
