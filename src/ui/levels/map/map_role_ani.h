// The role's hop on the level map: it drops down onto the ground as the ground
// opens under it, and jumps up as the ground closes. Played by the map's own
// animation events and controls.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;

class MapRoleAni : public Component {
public:
    static void describe(Type<MapRoleAni>& type);
    static constexpr const char* kDown = "map_down";
    static constexpr const char* kJump = "map_jump";

    Ref<SceneObject> rlGroundOpen, rlGroundClose, rlRole;  ///< each may be empty

    /// The open ground shows, the closed one hides.
    void Reset();
    /// The ground opens and the role drops down onto it.
    void PlayGroundOpen();
    /// The ground closes and the role jumps up from it.
    void PlayGroundClose();

private:
    /// Shows `ground` playing its own clip, hides `other`, and shows the role playing `clip`.
    void play(const Ref<SceneObject>& ground, const Ref<SceneObject>& other, const char* clip);
};
