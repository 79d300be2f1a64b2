// A straight slope rising outwards from both road edges at a fixed angle. Its
// length blends from the previous hill's to this one's along the chunk.
#pragma once

#include "road/geometry/meshes/sidewall_mesh_generator.h"

class SidewallMeshGeneratorHill : public SidewallMeshGenerator {
public:
    using SidewallMeshGenerator::GenerateMesh;

    SidewallMeshGeneratorHill() : SidewallMeshGenerator(SidewallMeshGeneratorType::Hill) {
        hasLeftWall = hasRightWall = true;
    }

    float sidewallLength = 200;    ///< along the slope, at the chunk's end
    float sidewallAngle = 15;      ///< degrees above the road's cross direction
    float sidewallLengthFrom = 0;  ///< at the chunk's start; set by the start hook
    void Serialize(DataSerializer& dataSerializer) override;

    static float lastUVoffset;
    static float lastUVsign;

    void OnStartGeneratorType(const SidewallMeshGenerator* last, MeshBuilder& builder,
                              const std::vector<TrackPoint>& trackPoints, const TrackMaterial& trackMaterial,
                              const TrackChunk& chunk) override;
    void GenerateMesh(MeshBuilder& builder, const std::vector<TrackPoint>& trackPoints,
                      const TrackMaterial& trackMaterial, const TrackChunk& chunk) override;
};
