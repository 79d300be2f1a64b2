// The part of the helper facade that shows: sprites, sizes, swipes, the
// interface's size and its notices. Defined by the screens; the facade's pay,
// levels and counters stand below them in meta/.
#include "meta/game_helper.h"

#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/canvas/widgets/button.h"
#include "ui/framework/input/touch_listener.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/framework/sprites/image_util.h"

void GameHelper::SetSpriteCustom(UiImage* im, const std::string& st) {
    if (!im) return;
    // An empty name means no picture, so the image is switched off until a name comes again.
    if (st.empty()) {
        im->setEnabled(false);
        return;
    }
    im->setEnabled(true);
    ImageUtil::SetSprite(*im, st);
}

void GameHelper::SetSpriteCustom(Button* button, const std::string& st) {
    // A button without an image is covered by the null test in the overload above.
    if (button) SetSpriteCustom(button->getComponent<UiImage>(), st);
}

void GameHelper::setScaleBySize(UiImage& us, glm::vec2 size) {
    glm::vec2 preferred = us.preferredSize(0, GraphicFrame{});
    // Without a positive size on both sides the rectangle stays as it is, which also keeps the
    // divisions below from a zero divisor.
    if (preferred.x <= 0 || preferred.y <= 0 || size.x <= 0 || size.y <= 0) return;
    glm::vec2 fitted;
    // The side with the larger ratio limits the fit and the proportions are kept. A 200 x 100
    // picture in a 100 x 100 box has ratios 2 and 1, so it becomes 100 x 50.
    if (preferred.x / size.x >= preferred.y / size.y)
        fitted = {size.x, size.x * preferred.y / preferred.x};
    else
        fitted = {size.y * preferred.x / preferred.y, size.y};
    us.rectTransform().size = fitted;
}

void GameHelper::addTouchListener(SceneObject& obj, CallBack_Void callbackLeft, CallBack_Void callbackRight) {
    TouchListener* listener = obj.getComponent<TouchListener>();
    // One TouchListener serves the object; further calls add their handlers beside the earlier
    // ones.
    if (!listener) listener = &obj.addComponent<TouchListener>();
    listener->mOnSliderListener.push_back(
        [left = std::move(callbackLeft), right = std::move(callbackRight)](bool toRight) {
            // Either callback may be empty; a swipe to that side then does nothing.
            if (const CallBack_Void& call = toRight ? right : left) call();
        });
}

void GameHelper::addTouchListener(Component& mb, CallBack_Void left, CallBack_Void right) {
    addTouchListener(mb.object(), std::move(left), std::move(right));
}

bool GameHelper::isGame() { return static_cast<bool>(UIManager::instance); }

glm::vec2 GameHelper::s_rect() {
    // Zero means not measured yet, so the measuring is tried again on each call until a size is
    // found and then kept.
    if (_rect == glm::vec2(0) && UIManager::instance)
        if (auto* rect = UIManager::instance->getComponent<RectTransform>()) _rect = rect->rectSize();
    return _rect;
}

void GameHelper::ShowNotOpen() {
    if (UIManager::instance) UIManager::instance->showAlertTip("计费点暂未开放!");
}
