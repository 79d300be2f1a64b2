// Shared pieces of the animation tests: a world that fails on faults, clips
// made by hand, a receiver of clip events and a model's node tree as objects.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/tintable.h"
#include "engine/core/fault.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

template <class T>
class Type;

struct AnimationTest : testing::Test {
    void SetUp() override {
        Faults::reset();
        Time::setScale(1);
    }
    void TearDown() override { EXPECT_EQ(Faults::count(), 0); }
    World world;
};

/// Counts the clip events it receives, by name.
class EventProbe : public Component {
public:
    static void describe(Type<EventProbe>& type);
    void onStep() { steps.push_back("Step"); }
    void onShout(const std::string& word) { steps.push_back("Shout:" + word); }
    void onFootstep() { steps.push_back("OnFootstep"); }
    void onJumpOff() { steps.push_back("OnJumpOff"); }
    void onLand() { steps.push_back("OnLand"); }
    void onRoll() { steps.push_back("OnRoll"); }
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& s : steps) n += s == name;
        return n;
    }
    std::vector<std::string> steps;
};

/// Takes colours through the tint interface; `glow` is a plain described field.
class TintProbe : public Component, public Tintable {
public:
    static void describe(Type<TintProbe>& type);
    glm::vec4 tint() const override { return rgba; }
    void setTint(const glm::vec4& c) override { rgba = c; }
    glm::vec4 rgba{1};
    float glow = 0;
};

/// A clip of `length` seconds moving child "Box" along x from 0 to `distance`.
std::shared_ptr<AnimationClip> slideClip(std::string name, float length, float distance, bool loop);

/// The node tree of a model file as objects under a new root named after the file.
SceneObject& buildModelTree(const std::string& file);
