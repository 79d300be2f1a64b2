// A world per test and a component that writes every hook it gets into a
// journal, with optional actions to run inside chosen hooks.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

struct Journal {
    std::vector<std::string> lines;
    void add(std::string line) { lines.push_back(std::move(line)); }
    /// Lines joined by spaces, then cleared.
    std::string take() {
        std::string all;
        for (auto& l : lines) all += (all.empty() ? "" : " ") + l;
        lines.clear();
        return all;
    }
};

class Recorder : public Component {
public:
    Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    std::function<void()> atCreated, atEnabled, atStart, atUpdate, atLateUpdate, atFixedUpdate, atDisabled,
        atDestroyed;

protected:
    void onCreated() override { note("created", atCreated); }
    void onEnabled() override { note("enabled", atEnabled); }
    void onStart() override { note("start", atStart); }
    void onFixedUpdate() override { note("fixed", atFixedUpdate); }
    void onUpdate() override { note("update", atUpdate); }
    void onLateUpdate() override { note("late", atLateUpdate); }
    void onDisabled() override { note("disabled", atDisabled); }
    void onDestroyed() override { note("destroyed", atDestroyed); }
    void onBecameVisible() override { note("visible", nullptr); }

private:
    void note(const char* hook, const std::function<void()>& action) {
        journal_.add(label_ + "." + hook);
        if (action) action();
    }
    Journal& journal_;
    std::string label_;
};

/// Only the hooks that cost nothing per frame.
class Quiet : public Component {
public:
    static inline int alive = 0;
    Quiet() { ++alive; }
    ~Quiet() override { --alive; }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { Faults::reset(); }
    void TearDown() override { EXPECT_EQ(Faults::count(), expectedFaults) << "unexpected faults"; }

    Recorder& record(SceneObject& object, std::string label) {
        return object.addComponent<Recorder>(journal, std::move(label));
    }

    Journal journal;  // before the world: its teardown still writes here
    World world;
    int expectedFaults = 0;
};
