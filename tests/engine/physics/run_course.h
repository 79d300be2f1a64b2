// A long road of chained mesh pieces with seams, slopes and side walls, gates
// 1 unit deep across it, and a runner that drives down it the way lane running
// does: along the track at 70 units a second, changing lanes into the walls.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/character_mover.h"
#include "engine/physics/collision_mesh.h"
#include "engine/physics/physics_world.h"
#include "engine/render/models/mesh_data.h"

namespace run_course {

constexpr float kStep = 0.02f;     // seconds
constexpr float kSpeed = 70;       // units a second
constexpr float kMeshLength = 40;  // a piece's own length, stretched by kStretch
constexpr float kStretch = 1.25f;  // every piece is scaled along z
constexpr float kPieceLength = kMeshLength * kStretch;
constexpr float kGap = 0.004f;   // open seam between pieces
constexpr float kHalfWidth = 6;  // walls stand here
constexpr float kWallHeight = 3;
constexpr int kRows = 8;        // floor rows of a piece: edges inside it too
constexpr int kPiecesLaid = 8;  // pieces alive at once; the oldest moves ahead
constexpr float kGateEvery = 23;
constexpr float kGravity = 30;
constexpr float kShiftSpeed = 20;

/// The floor's rise over one piece, row by row (heights at the row ends).
struct Profile {
    std::array<float, kRows + 1> height{};
};

inline std::vector<Profile> profiles() {
    std::vector<Profile> kinds(5);
    for (int r = 0; r <= kRows; ++r) {
        const float t = float(r) / kRows;
        kinds[1].height[size_t(r)] = 8 * t;                           // up, about 9 degrees
        kinds[2].height[size_t(r)] = -8 * t;                          // down
        kinds[3].height[size_t(r)] = 6 * (1 - std::abs(2 * t - 1));   // crest
        kinds[4].height[size_t(r)] = -6 * (1 - std::abs(2 * t - 1));  // valley
    }
    return kinds;
}

/// Floor rows and two walls facing in; front faces clockwise seen from inside.
inline MeshData pieceMesh(const Profile& profile) {
    MeshData mesh;
    auto quad = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
        const auto base = uint32_t(mesh.positions.size());
        mesh.positions.insert(mesh.positions.end(), {a, b, c, d});
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    };
    for (int r = 0; r < kRows; ++r) {
        const float z0 = kMeshLength * float(r) / kRows, z1 = kMeshLength * float(r + 1) / kRows;
        const float y0 = profile.height[size_t(r)], y1 = profile.height[size_t(r + 1)];
        const float w = kHalfWidth + 1;  // the floor runs under the walls
        quad({-w, y0, z0}, {-w, y1, z1}, {w, y1, z1}, {w, y0, z0});
        quad({kHalfWidth, y0, z0}, {kHalfWidth, y1, z1}, {kHalfWidth, y1 + kWallHeight, z1},
             {kHalfWidth, y0 + kWallHeight, z0});
        quad({-kHalfWidth, y0, z0}, {-kHalfWidth, y0 + kWallHeight, z0}, {-kHalfWidth, y1 + kWallHeight, z1},
             {-kHalfWidth, y1, z1});
    }
    return mesh;
}

struct Stats {
    int steps = 0;
    int ungrounded = 0;    // steps that ended in the air
    int snags = 0;         // steps that went less than 90 % of the way forward
    int fellThrough = 0;   // steps that ended under the floor
    int gatesEntered = 0;  // gates the runner's sensor entered, each counted once
    int gatesPassed = 0;   // gates behind the runner
    int doubleEnters = 0;
    float distance = 0;
};

class Course {
public:
    Course() : kinds_(profiles()) {
        for (const Profile& p : kinds_) meshes_.push_back(CollisionMesh::build(pieceMesh(p)));
        for (int i = 0; i < kPiecesLaid; ++i) lay();
        CharacterShape shape;
        shape.radius = 0.4f;
        shape.height = 1.8f;
        shape.center = {0, 0.9f, 0};
        runner_ = std::make_unique<CharacterMover>(world_, shape, glm::vec3(0, floorAt(2) + 0.05f, 2));
        // A thin sensor on the runner's body: 0.2 deep, so a 1.4 step would skip
        // a 1-deep gate more often than not if contacts were not swept.
        sensor_ = world_.add(ColliderShape::box({0.6f, 1.2f, 0.2f}, {0, 0.9f, 0}), pose(runner_->position()));
        world_.setTrigger(sensor_, true);
        world_.setBody(sensor_, runner_->body());
        world_.updateContacts(contacts_);
    }

    Stats run(float distance) {
        Stats stats;
        float speedY = 0;
        while (runner_->position().z < distance) {
            const glm::vec3 before = runner_->position();
            const glm::vec3 forward = trackDirection(before.z) * (kSpeed * kStep);
            const float targetX = kLaneTargets[size_t(stats.steps / 40) % kLaneTargets.size()];
            const float shift = std::clamp(targetX - before.x, -kShiftSpeed * kStep, kShiftSpeed * kStep);
            speedY = runner_->isGrounded() ? 0 : speedY - kGravity * kStep;
            runner_->move(forward + glm::vec3(shift, speedY * kStep, 0));
            world_.setPose(sensor_, pose(runner_->position()));
            countGates(stats);

            const glm::vec3 after = runner_->position();
            stats.steps++;
            stats.ungrounded += !runner_->isGrounded();
            stats.snags += after.z - before.z < 0.9f * forward.z;
            stats.fellThrough += after.y < floorAt(after.z) - 0.05f;
            while (nextPieceZ() < after.z + kPieceLength * (kPiecesLaid - 2)) relay();
        }
        stats.distance = runner_->position().z;
        for (float g : gateZ_) stats.gatesPassed += g - 0.5f < stats.distance;  // the sensor reached it
        return stats;
    }

    PhysicsWorld& world() { return world_; }

private:
    static constexpr std::array<float, 6> kLaneTargets{0, 3, 9, 0, -3, -9};  // ±9 runs into a wall

    struct Piece {
        ColliderId collider;
        int index = 0;
    };

    static PhysicsPose pose(glm::vec3 p, glm::vec3 scale = glm::vec3(1)) {
        return {p, glm::quat(1, 0, 0, 0), scale};
    }

    int kindOf(int index) const {
        static constexpr int kPattern[] = {0, 1, 3, 2, 0, 4, 2, 1, 0, 3};
        return index == 0 ? 0 : kPattern[index % 10];
    }
    /// Seams are not flush: alternately a little up and down, sometimes a curb.
    static float seamStep(int index) {
        static constexpr float kSteps[] = {0.02f, -0.02f, 0.1f, -0.1f, 0.01f};
        return index == 0 ? 0 : kSteps[index % 5];
    }
    float startZ(int index) const { return float(index) * (kPieceLength + kGap); }
    float startY(int index) {
        while (int(startY_.size()) <= index) {
            const int i = int(startY_.size());
            const float prev = i == 0 ? 0 : startY_.back() + kinds_[size_t(kindOf(i - 1))].height[kRows];
            startY_.push_back(prev + seamStep(i));
        }
        return startY_[size_t(index)];
    }

    float floorAt(float z) {
        const int index = std::max(0, int(z / (kPieceLength + kGap)));
        const float local = std::clamp((z - startZ(index)) / kStretch, 0.f, kMeshLength);
        const float row = local / kMeshLength * kRows;
        const int r = std::min(int(row), kRows - 1);
        const Profile& p = kinds_[size_t(kindOf(index))];
        return startY(index) + glm::mix(p.height[size_t(r)], p.height[size_t(r + 1)], row - float(r));
    }

    /// The direction of the track segment under z, as the track nodes give it.
    glm::vec3 trackDirection(float z) {
        const int index = std::max(0, int(z / (kPieceLength + kGap)));
        const float local = std::clamp((z - startZ(index)) / kStretch, 0.f, kMeshLength - 1e-3f);
        const int r = int(local / kMeshLength * kRows);
        const Profile& p = kinds_[size_t(kindOf(index))];
        return glm::normalize(
            glm::vec3(0, p.height[size_t(r + 1)] - p.height[size_t(r)], kPieceLength / kRows));
    }

    float nextPieceZ() const { return startZ(nextIndex_); }

    void lay() {
        const int index = nextIndex_++;
        Piece piece;
        piece.index = index;
        piece.collider = world_.add(ColliderShape::triangles(meshes_[size_t(kindOf(index))]),
                                    pose({0, startY(index), startZ(index)}, {1, 1, kStretch}));
        world_.setLayer(piece.collider, layers::index("Ground"));
        pieces_.push_back(piece);
        addGates(index);
    }

    /// The oldest piece moves ahead, as pooled road pieces do.
    void relay() {
        Piece piece = pieces_.front();
        pieces_.erase(pieces_.begin());
        const int index = nextIndex_++;
        piece.index = index;
        world_.setShape(piece.collider, ColliderShape::triangles(meshes_[size_t(kindOf(index))]));
        world_.setPose(piece.collider, pose({0, startY(index), startZ(index)}, {1, 1, kStretch}),
                       Motion::Teleport);
        pieces_.push_back(piece);
        addGates(index);
    }

    void addGates(int index) {
        const float end = startZ(index) + kPieceLength;
        for (float z = nextGate_; z < end; z = nextGate_ += kGateEvery) {
            ColliderId gate =
                world_.add(ColliderShape::box({2 * kHalfWidth, 3, 1}), pose({0, floorAt(z) + 1.5f, z}));
            world_.setTrigger(gate, true);
            gates_.push_back(gate);
            gateZ_.push_back(z);
            entered_.push_back(0);
        }
    }

    void countGates(Stats& stats) {
        world_.updateContacts(contacts_);
        for (const TriggerContact& c : contacts_) {
            if (c.phase != ContactPhase::Enter || !(c.a == sensor_ || c.b == sensor_)) continue;
            const ColliderId gate = c.a == sensor_ ? c.b : c.a;
            const auto found = std::find(gates_.begin(), gates_.end(), gate);
            if (found == gates_.end()) continue;
            int& count = entered_[size_t(found - gates_.begin())];
            stats.gatesEntered += count == 0;
            stats.doubleEnters += count > 0;
            count++;
        }
    }

    PhysicsWorld world_;
    std::vector<Profile> kinds_;
    std::vector<std::shared_ptr<const CollisionMesh>> meshes_;
    std::vector<Piece> pieces_;
    std::vector<float> startY_;
    int nextIndex_ = 0;
    float nextGate_ = 10;
    std::vector<ColliderId> gates_;
    std::vector<float> gateZ_;
    std::vector<int> entered_;
    std::unique_ptr<CharacterMover> runner_;
    ColliderId sensor_;
    std::vector<TriggerContact> contacts_;
};

}  // namespace run_course
