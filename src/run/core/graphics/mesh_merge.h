// The merge shared by the build groups and the road scenery groups: the
// meshes of an object's descendants become one mesh in the object's own
// space, on its own renderer.
#pragma once

#include <functional>

class MeshRenderer;
class SceneObject;

enum class MirroredPieces { Reverse, Keep };

/// Every renderer of `group` and its descendants but the group's own counts
/// as a piece; the merged arrays hold (first piece's counts) × (renderers,
/// own included), spare entries zero. `consume` takes each piece once it is
/// copied. Each piece's light-map scale and offset are baked into its second
/// coordinates, and the group's renderer takes the light-map index of the last
/// piece that has one (-1 when none has). The group's renderer is made when it has none.
void mergeChildMeshes(SceneObject& group, MirroredPieces mirrored,
                      const std::function<void(MeshRenderer&)>& consume);
