// Accumulates one procedural road mesh row by row. Each generator emits one
// cross-section row per track point; every following row is joined to the
// previous one with quads. Clockwise front faces: a row runs from the road's
// left to its right and rows follow the road forward, so the road faces up.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/models/mesh_data.h"

class MeshBuilder {
public:
    enum class TriangleOrder { Clockwise = 0, Counterclockwise = 1 };

    template <size_t N>
    using Positions = std::array<glm::vec3, N>;
    template <size_t N>
    using Colors = std::array<Color32, N>;
    template <size_t N>
    using Uvs = std::array<glm::vec2, N>;

    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uvs;
    /// Second UV set. Kept in step with `vertices`: a vertex added with the
    /// first set only gets (0, 0) here once any vertex has a second set.
    std::vector<glm::vec2> uv2s;
    std::vector<Color32> colors;
    std::vector<int> triangles;
    /// Tangents of free-standing quads; kept here, never handed to the mesh.
    std::vector<glm::vec4> tangents;
    /// Row vertices on a seam, two per row for the shapes that record them.
    std::vector<int> sidewallConnectors;
    bool mergeSidewall = false;
    /// Vertices added by road-surface rows.
    int trackEndOffset = 0;
    glm::vec3 startNormal{0}, endNormal{0};
    /// The mesh to fill: a reused one, or none until `GetMesh` makes one.
    std::shared_ptr<MeshData> mesh;
    /// Index the next added vertex gets.
    int vo = 0;
    /// First vertex of the last row started by the shared, hill, wall and endless shapes.
    int sidewallVertexOffset = 0;

    // Road surface: 4 vertices, quads (0,1) (1,2) (2,3), seams at both edges.
    void StartDefaultTrack(const Positions<4>& p, const Colors<4>& c, const Uvs<4>& uv, const Uvs<4>& uv2);
    void AddDefaultTrack(const Positions<4>& p, const Colors<4>& c, const Uvs<4>& uv, const Uvs<4>& uv2);
    // Wall strips: 4 vertices, quads (0,1) (2,3), first UV set only.
    void StartSidewallWall(const Positions<4>& p, const Colors<4>& c, const Uvs<4>& uv);
    void AddSidewallWall(const Positions<4>& p, const Colors<4>& c, const Uvs<4>& uv);
    // Hill slopes: 4 vertices, quads (0,1) (2,3), seams at the two feet.
    void StartSidewallHill(const Positions<4>& p, const Colors<4>& c, const Uvs<4>& uv, const Uvs<4>& uv2);
    void AddSidewallHill(const Positions<4>& p, const Colors<4>& c, const Uvs<4>& uv, const Uvs<4>& uv2);
    // One quad per row: shoulders and the water surface.
    void StartSharedQuads1(const Positions<2>& p, const Colors<2>& c, const Uvs<2>& uv, const Uvs<2>& uv2);
    void AddSharedQuads1(const Positions<2>& p, const Colors<2>& c, const Uvs<2>& uv, const Uvs<2>& uv2);
    // Five vertices, four quads: cave arches; seams at both ends.
    void StartSharedQuads4(const Positions<5>& p, const Colors<5>& c, const Uvs<5>& uv, const Uvs<5>& uv2);
    void AddSharedQuads4(const Positions<5>& p, const Colors<5>& c, const Uvs<5>& uv, const Uvs<5>& uv2);
    /// One row of an arch in a single colour: its five points take the texture's columns `u`
    /// (foot, wall, apex, wall, foot) at height `v`, and `v2` in the second set. The first row
    /// of a chunk starts the strip; each later one joins the row before.
    void archRow(bool first, const Positions<5>& p, Color32 c, const std::array<float, 5>& u, float v,
                 float v2);
    // Rows of any length, all rows of one strip equally long; first UV set only.
    void StartEndless(std::span<const glm::vec3> p, std::span<const Color32> c,
                      std::span<const glm::vec2> uv);
    void AddEndless(std::span<const glm::vec3> p, std::span<const Color32> c, std::span<const glm::vec2> uv);

    /// A free-standing quad of four new vertices (first UV set only).
    void AddQuadNCT(const Positions<4>& p, const Colors<4>& c, const Uvs<4>& uv, TriangleOrder order);
    static glm::vec4 GetTangent(glm::vec3 v) { return {v, 0}; }

    void CreateNewMesh();
    /// As `CreateNewMesh`, but fills `mesh`, which is cleared first.
    void ReuseMesh(std::shared_ptr<MeshData> mesh);
    void SetTrackNormalEndpoints(glm::vec3 startNormal, glm::vec3 endNormal);
    /// Hands the lists to a mesh (new unless one is being reused), computes its
    /// normals from the triangles and empties the lists. The mesh then belongs
    /// to the caller. `ignoreUv2` leaves the mesh's second set untouched.
    std::shared_ptr<MeshData> GetMesh(bool ignoreUv2);
    bool IsEmpty() const { return vertices.empty(); }
    void Clear() { mesh.reset(); }

    // Normal and tangent smoothing across seams; they act on `mesh`.
    void SmoothTrackEndpoints();
    void SmoothSidewallTangents();
    void MergeSidewallNormals();

private:
    void append(std::span<const glm::vec3> p, std::span<const Color32> c, std::span<const glm::vec2> uv,
                std::span<const glm::vec2> uv2);
    void quads(int n, std::initializer_list<int> leftColumns);
    void reset();
    /// Drops the vertices, their uvs and colours, and the triangles built so far.
    void clearGeometry();
    bool pairedConnectors(const char* what);
    bool hasUv2_ = false;
};

/// One row of the river mesh while it is built.
struct VerticesAttribute {
    std::vector<glm::vec3> vertices;
    std::vector<Color32> colors;
    std::vector<glm::vec2> uvs;
    /// Vertices per group: 0 right part (with the edge vertex), 1 middle, 2 left.
    std::array<int, 3> counts{0, 0, 0};

    template <class T>
    static std::vector<T>& Reverse(std::vector<T>& list) {
        std::reverse(list.begin(), list.end());
        return list;
    }
};

struct Triangle {
    /// Centre of the circle through three points; non-finite for collinear points.
    static glm::vec3 Excenter(glm::vec3 p1, glm::vec3 p2, glm::vec3 p3);
    /// Half the radius of that circle: abc / (4 |(p2 - p1) x (p3 - p1)|), where
    /// the cross product's length is twice the triangle's area.
    static float CircumcircleRaduis(glm::vec3 p1, glm::vec3 p2, glm::vec3 p3);
};
