// Settings for a whole subtree: its alpha multiplies every graphic below, and
// it can make the subtree deaf (not interactable) or let the pointer through
// it (not blocking).
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;

class CanvasGroup : public Component {
public:
    static void describe(Type<CanvasGroup>& type);

    float alpha = 1;            ///< 0..1, times the groups above.
    bool interactable = true;   ///< False: buttons and other widgets below ignore presses.
    bool blocksPointer = true;  ///< False: graphics below are no raycast targets.

    /// False when `object` or an ancestor has a group that is not interactable.
    static bool allowsInteraction(const SceneObject& object);
};
