// The shared confirmation panel: a title, an info text (beside an item
// picture when one is named), an OK and an optional cancel button, finger
// hints on either. It answers through the callback and does not close
// itself: the callback hides it.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"

template <class T>
class Type;
class Text;
class UiImage;
class Button;
class TweenPop;

class UIUniversalView : public Component {
public:
    static void describe(Type<UIUniversalView>& type);
    static constexpr const char* c_name = "UIUniversalView";
    static inline Ref<UIUniversalView> instance;

    Ref<Text> m_labelTitle;
    Ref<UiImage> m_spriteItem;
    Ref<Text> m_labelInfoItem;  ///< Info beside the item picture.
    Ref<Text> m_labelInfo;      ///< Info alone.
    Ref<Text> m_labelOK;
    Ref<Text> m_labelCancel;
    Ref<Button> m_buttonOK;
    Ref<Button> m_buttonCancel;
    glm::vec3 m_vec3OK{0};  ///< Button homes, taken on the first `init`.
    glm::vec3 m_vec3Cancel{0};
    std::vector<Ref<SceneObject>> m_listOne;  ///< Shown with one button.
    std::vector<Ref<SceneObject>> m_listTwo;  ///< Shown with two.
    Ref<SceneObject> m_objectFingerOK;
    Ref<SceneObject> m_objectFingerCancel;
    CallBack_Void_B m_callback;
    Ref<TweenPop> m_tweenPop;  ///< The card's pop-in; may be empty.

    /// `depth` -1 opens at 0, else `depth` above every panel shown and the models
    /// they show. An empty `cancel` shows one button; an empty `spriteName`
    /// shows the info alone.
    static void Show(const std::string& tile, const std::string& info, const std::string& spriteName,
                     const std::string& ok, const std::string& cancel, CallBack_Void_B callback,
                     bool fingerOK, bool fingerCancel, int depth);
    static void Hide();
    void init(const std::string& tile, const std::string& info, const std::string& spriteName,
              const std::string& ok, const std::string& cancel, CallBack_Void_B calback, bool fingerOK,
              bool fingerCancel);
    void OnClickOK();
    void OnClose();

private:
    void onCreated() override;
    void onDestroyed() override;
};
