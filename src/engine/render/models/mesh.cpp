/*
 * Holds a mesh's CPU data with its bounds and a version that tells the renderer when its GPU copy
 * is stale. Changes to the data move the version, but only the constructor and setData() also
 * refresh the bounds; after edit() or setPositions(), the caller does that with
 * recalculateBounds().
 */
#include "engine/render/models/mesh.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>

Mesh::Mesh(MeshData data) : data_(std::move(data)) { recalculateBounds(); }

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    dynamic = other.dynamic;
    data_ = other.data_;
    bounds_ = other.bounds_;
    // Moves this mesh's own version on instead of copying the other's, which could equal the one
    // already uploaded and hide the change.
    ++version_;
    return *this;
}

void Mesh::setData(MeshData data) {
    data_ = std::move(data);
    ++version_;
    recalculateBounds();
}

void Mesh::setPositions(std::span<const glm::vec3> positions) {
    // The count is checked before anything is written, so a throw leaves the mesh as it was.
    if (positions.size() != data_.positions.size())
        throw std::invalid_argument(fmt::format("mesh '{}': {} positions given for {} vertices", data_.name,
                                                positions.size(), data_.positions.size()));
    std::copy(positions.begin(), positions.end(), data_.positions.begin());
    ++version_;
}

void Mesh::clear() {
    data_ = MeshData{.name = data_.name};
    bounds_ = {};
    ++version_;
}

void Mesh::recalculateNormals() {
    auto& d = data_;
    d.normals.assign(d.positions.size(), glm::vec3(0));
    for (size_t i = 0; i + 2 < d.indices.size(); i += 3) {
        uint32_t a = d.indices[i], b = d.indices[i + 1], c = d.indices[i + 2];
        if (a >= d.positions.size() || b >= d.positions.size() || c >= d.positions.size()) continue;
        // Clockwise front faces in a left-handed space: (b - a) x (c - a) points out.
        glm::vec3 n = glm::cross(d.positions[b] - d.positions[a], d.positions[c] - d.positions[a]);
        // The cross product stays unnormalised: its length is twice the triangle's area, which
        // gives larger faces more weight.
        d.normals[a] += n;
        d.normals[b] += n;
        d.normals[c] += n;
    }
    for (auto& n : d.normals) {
        float len = glm::length(n);
        // Vertices without a usable triangle sum to zero and point up instead of dividing by zero.
        n = len > 0 ? n / len : glm::vec3(0, 1, 0);
    }
    ++version_;
}

void Mesh::recalculateBounds() {
    if (data_.positions.empty()) {
        bounds_ = {};
        return;
    }
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (const auto& p : data_.positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bounds_ = Bounds::fromMinMax(lo, hi);
}

SubMesh Mesh::subMesh(uint32_t index) const {
    if (data_.subMeshes.empty()) return {0, uint32_t(data_.indices.size())};
    return index < data_.subMeshes.size() ? data_.subMeshes[index] : SubMesh{};
}
