// A world with a content folder of its own for the road assembly tests: small
// templates written on the spot, a runner standing in for the run's
// character, and road pieces made in code. A test fails on any fault.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/scene/world.h"
#include "run/track/ground/track_runner.h"

class Ground;
class SaveStore;
class SceneObject;

/// The least a runner does: keep what the road sets.
class ProbeRunner : public TrackRunner {
public:
    float spacing = 3;
    int currentLane = 0;
    float runSpeed = 25;
    float moveSpeed = 0;

    float laneSpacing() const override { return spacing; }
    void setLaneSpacing(float s) override { spacing = s; }
    int lane() const override { return currentLane; }
    void setLane(int l) override { currentLane = l; }
    float globalRunSpeed() const override { return runSpeed; }
    void setMoveSpeed(float s) override { moveSpeed = s; }
};

class TrackTest : public testing::Test {
protected:
    TrackTest();
    ~TrackTest() override;

    /// Writes `text` to `path` under the content folder.
    void put(const std::string& path, const std::string& text);
    /// A template "<path>.xml" whose root is named `name` (the last part of `path` when empty).
    void putTemplate(const std::string& path, const std::string& body = {});

    /// A runner on an object named "Player" at `at`.
    ProbeRunner& makePlayer(glm::vec3 at = glm::vec3(0));
    /// A road piece named `name` with one path through `nodes` (local positions,
    /// each node facing the next), "Point_A" and "Point_B" at its ends and, when
    /// `solid`, a ground box under every segment.
    Ground& makePiece(const std::string& name, const std::vector<glm::vec3>& nodes, bool solid = true);
    /// A straight piece along +z of `length`, nodes every 40 units.
    Ground& straightPiece(const std::string& name, float length = 200, bool solid = true);

    std::filesystem::path dir;
    World world;
    std::unique_ptr<SaveStore> save;
};
