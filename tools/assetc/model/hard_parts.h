// Exact geometry for hard things: lathed and extruded parts with crisp edges.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace assetc {

struct HardPart;

/// Vertices with their own normals; corners sharper than 35 degrees get split vertices.
struct HardMesh {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<uint32_t> indices;  ///< Numeric cross product outward.
};

/// The part's mesh in model space.
HardMesh buildHardPart(const HardPart& part);

}  // namespace assetc
