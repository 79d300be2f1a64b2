// A mesh asset: CPU data that generators, loaders and game code change, plus
// the renderer's copy on the GPU, refreshed when the data's version moves.
// Works without a renderer, so the simulation never needs a screen.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/render/bounds.h"
#include "engine/render/models/mesh_data.h"

class GpuMesh;

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(MeshData data);
    /// Copies get their own GPU copy: the data may part ways.
    Mesh(const Mesh& other) : dynamic(other.dynamic), data_(other.data_), bounds_(other.bounds_) {}
    Mesh& operator=(const Mesh& other);

    const MeshData& data() const { return data_; }
    /// Write access; counts as a change, so the GPU copy is refreshed before the next draw.
    MeshData& edit() {
        ++version_;
        return data_;
    }
    void setData(MeshData data);
    /// Replaces the positions only (same count), as per-frame deformers do.
    void setPositions(std::span<const glm::vec3> positions);
    void clear();

    /// Area-weighted normals of the triangles (clockwise front faces).
    void recalculateNormals();
    void recalculateBounds();
    const Bounds& bounds() const { return bounds_; }

    /// A hint that the data changes often (a wave, a trail): kept in a streaming buffer.
    bool dynamic = false;

    uint64_t version() const { return version_; }
    uint32_t subMeshCount() const { return data_.subMeshes.empty() ? 1u : uint32_t(data_.subMeshes.size()); }
    SubMesh subMesh(uint32_t index) const;

private:
    friend class Renderer;
    MeshData data_;
    Bounds bounds_;
    uint64_t version_ = 1;
    /// The renderer's copy; empty until first drawn.
    mutable std::shared_ptr<GpuMesh> gpu_;
};
