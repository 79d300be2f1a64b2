// Vertical strips hanging from both road edges, like the sides of a raised
// road body, with caps where the kind or the height changes.
#pragma once

#include "road/geometry/meshes/sidewall_mesh_generator.h"

class SidewallMeshGeneratorWall : public SidewallMeshGenerator {
public:
    using SidewallMeshGenerator::GenerateMesh;

    SidewallMeshGeneratorWall() : SidewallMeshGenerator(SidewallMeshGeneratorType::Wall) {}

    float sideWallHeight = 200;  ///< road units
    void Serialize(DataSerializer& dataSerializer) override;

    /// Running texture offset of every wall.
    static float lastUVoffset;
    static float lastUVsign;

    void OnStartGeneratorType(const SidewallMeshGenerator* last, MeshBuilder& builder,
                              const std::vector<TrackPoint>& trackPoints, const TrackMaterial& trackMaterial,
                              const TrackChunk& chunk) override;
    void OnEndGeneratorType(const SidewallMeshGenerator* next, MeshBuilder& builder,
                            const std::vector<TrackPoint>& trackPoints, const TrackMaterial& trackMaterial,
                            const TrackChunk& chunk) override;
    void GenerateMesh(MeshBuilder& builder, const std::vector<TrackPoint>& trackPoints,
                      const TrackMaterial& trackMaterial, const TrackChunk& chunk) override;

private:
    bool sameHeight(const SidewallMeshGenerator* other) const;
    /// Closes the road body's cross-section at p with three quads.
    void buildCap(MeshBuilder& builder, const TrackPoint& p, const TrackMaterial& m, bool clockwise) const;
};
