// A tunnel over the road: per track point an arch of five vertices from the
// right foot up the right wall, over a raised apex and down to the left foot.
#pragma once

#include "road/geometry/meshes/sidewall_mesh_generator.h"

class SidewallMeshGeneratorCave : public SidewallMeshGenerator {
public:
    using SidewallMeshGenerator::GenerateMesh;

    SidewallMeshGeneratorCave() : SidewallMeshGenerator(SidewallMeshGeneratorType::Cave) {
        hasLeftWall = hasRightWall = hasCeiling = true;
    }

    /// Roof width as a fraction of the road width; 1 puts the walls straight above the edges.
    float roofWidthPercent = 1;
    /// Rise of the apex above the line between the roof corners, along the normal.
    float roofHeight = 5;
    /// True: the apex stays above the road's centre; false: it follows the shoulders.
    bool isTopCenter = false;
    void Serialize(DataSerializer& dataSerializer) override;

    static float lastUVoffset;
    static float lastUVsign;

    void OnStartGeneratorType(const SidewallMeshGenerator* last, MeshBuilder& builder,
                              const std::vector<TrackPoint>& trackPoints, const TrackMaterial& trackMaterial,
                              const TrackChunk& chunk) override;
    void GenerateMesh(MeshBuilder& builder, const std::vector<TrackPoint>& trackPoints,
                      const TrackMaterial& trackMaterial, const TrackChunk& chunk) override;
};
