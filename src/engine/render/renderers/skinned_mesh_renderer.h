// Draws a mesh bent by bones: each bone is a scene object, and the bind poses
// take the mesh from model space into each bone's space.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/renderers/drawable.h"

class Mesh;
struct MeshData;
template <class T>
class Type;

class SkinnedMeshRenderer : public Drawable {
public:
    static void describe(Type<SkinnedMeshRenderer>& type);

    std::shared_ptr<Mesh> mesh;
    /// A vertex's bone index i means bones[i]. Empty or missing bones stay at their bind pose.
    std::vector<Ref<SceneObject>> bones;
    /// One per bone: the mesh's model space to that bone's space at rest.
    std::vector<glm::mat4> bindPoses;
    /// Culling box grows by this share, since bones move the surface about.
    float boundsMargin = 0.5f;

    Bounds worldBounds() const override;
    /// The skinning matrices now (bone space to this object's space), one per bone.
    std::vector<glm::mat4> skinMatrices() const;
    /// The mesh in its current pose, in this object's space: positions and normals bent by the
    /// bones, the other vertex arrays and the triangles as they are; no bone weights. Empty
    /// without a mesh.
    MeshData bakeMesh() const;

protected:
    void draw(DrawList& list, Pass& pass) const override;
};
