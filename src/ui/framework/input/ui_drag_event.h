// Drags on the hub move the camera of the home scene; drag ends and clicks go
// to event lists. Nothing happens unless the hub is the top panel. Positions
// are canvas design units.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/canvas/pointer_handlers.h"
#include "engine/data/method_binding.h"
#include "engine/scene/component.h"

template <class T>
class Type;

class UIDragEvent : public Component, public DragHandler, public PointerClickHandler {
public:
    static void describe(Type<UIDragEvent>& type);

    /// What the hub gives this component; the hub screen fills it in.
    struct Hub {
        Ref<SceneObject> panel;  ///< Empty while there is no hub.
        std::function<void(bool left)> setRoleMove;
        std::function<void(glm::vec2 offset)> doMoveDrag;
    };
    static inline Hub hub;

    std::vector<MethodBinding> leftAction;  ///< Nothing raises these two.
    std::vector<MethodBinding> rightAction;
    std::vector<MethodBinding> endAction;
    std::vector<MethodBinding> clickAction;
    glm::vec2 initPointV2{0};
    glm::vec2 lastPointV2{0};
    bool beDrag = false;

    void onBeginDrag(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onEndDrag(const PointerEvent& e) override;
    void onPointerClick(const PointerEvent& e) override;
    void SetDraggedPosition(const PointerEvent&) {}

private:
    bool hubOnTop() const;
};
