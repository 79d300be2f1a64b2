/*
 * Opens and closes a pooled panel by its name, and resumes the run through the interface facade on
 * closing. A successful payment result closes it by the same path as the close button.
 */
#include "ui/levels/notice_buy_bullet_ui.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/front/data_controller.h"
#include "ui/front/kq_ui_interface.h"

void NoticeBuyBulletUI::describe(Type<NoticeBuyBulletUI>& type) {
    type.field("rlFinger", &NoticeBuyBulletUI::rlFinger);
    type.method("OnConfirm", &NoticeBuyBulletUI::OnConfirm);
    type.method("OnClose", &NoticeBuyBulletUI::OnClose);
}
RIPPLE_TYPE(NoticeBuyBulletUI);

void NoticeBuyBulletUI::Show(int depth) {
    // With the top panel at 1000, a depth of -1 becomes 1500; zero and above are used as given.
    if (depth < 0) depth = pooled_panels::topDepth() + kAboveTop;
    pooled_panels::show(Name, depth);
}

void NoticeBuyBulletUI::onEnabled() {
    if (SceneObject* finger = rlFinger.get()) finger->setActive(DataController::GetShowFingerInButton(false));
}

void NoticeBuyBulletUI::OnPayResult(bool result, int, int) {
    // A failed payment leaves the notice open.
    if (result) OnClose();
}

void NoticeBuyBulletUI::OnClose() {
    // Closing always resumes the run, whoever paused it.
    if (KqUIInterface* facade = KqUIInterface::instance.get()) facade->ResumeGame();
    pooled_panels::hide(Name, false);
}
