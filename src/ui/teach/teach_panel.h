// The teaching overlay ("TeachPanel"): a shadow over the screen, the one
// button to press lifted above it, a pointing finger and a typed dialogue.
// A step ends when its dialogue has been read, or when the screen owning the
// lifted button reports the press through `SetEndTeach`.
//
// A new `Show` while a step is displayed replaces it: the earlier callback is
// dropped and its lifted button goes back to its place. The back key does nothing.
#pragma once

#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"
#include "ui/teach/teach_manager.h"

template <class T>
class Type;
class DialogLabel;

class TeachPanel : public Component {
public:
    static void describe(Type<TeachPanel>& type);
    static inline Ref<TeachPanel> Instance;
    static constexpr const char* PanelName = "TeachPanel";
    static constexpr int kDepth = 800;
    static constexpr float kLineSeconds = 5;  ///< Real seconds a line stays before the next.
    static constexpr float kLiftedZ = -100;   ///< Local z of the lifted button, in front of the shadow.

    Ref<SceneObject> teachShadow;
    Ref<SceneObject> teachClickContext;
    Ref<SceneObject> teachContextParent;  ///< Where the taught button is lifted to.
    Ref<SceneObject> teachFinger;
    Ref<SceneObject> teachDialogContext;
    Ref<DialogLabel> teachDialogLabel;

    CallBack_Void endCall;  ///< May be empty.
    TeachType teachType = TeachType::建造开启;
    Ref<SceneObject> btnTeach;  ///< The lifted button; empty when the step lifts none.
    Ref<SceneObject> btnTeachPreParent;
    int btnTeachPreIndex = 0;          ///< Its place among its siblings, so a laid-out row keeps its order.
    Ref<SceneObject> btnTeachStandIn;  ///< Holds its slot in a laid-out row while it is lifted; may be empty.
    glm::vec3 btnTeachPrePos{0};
    glm::vec3 btnTeachPreScale{1};
    /// The lifted button's centre as its transforms place it and as it was seen, in the overlay's
    /// units, and how much larger it was seen: the finger keeps its place beside it.
    glm::vec2 fingerFrom{0}, fingerTo{0};
    float fingerScale = 1;
    bool beShowDialog = false;
    int dialogIndex = 0;

    /// Starts a step; `btnTeach` and `endCall` may be null. A step without an
    /// entry runs `endCall` at once and shows nothing.
    static void Show(TeachType teachType, SceneObject* btnTeach, CallBack_Void endCall);
    /// Ends the step if the overlay is displaying exactly that step.
    static void SetEndTeach(TeachType teachType);

    void SetTeachOver(TeachType type);
    void OnClickToOver();
    void OnClose() {}

private:
    void onCreated() override;
    void onDestroyed() override;
    void onUpdate() override;
    void begin(TeachType type, SceneObject* button, CallBack_Void call);
    /// Moves `button` above the shadow where it stands on screen, its row keeping its slot.
    void lift(SceneObject& button);
    /// Returns a lifted button to its place and removes its stand-in.
    void putBack();
    void nextLine();
    const TeachControl* entry() const;
};
