// Game code as the engine means it to be written: a described component with
// a reference, a tunable and a routine, started by a message.
#include "scene_fixture.h"

#include "engine/core/time.h"
#include "engine/data/type.h"

namespace {
/// A log that sinks for a while after it is hit.
class SinkingLog : public Component {
public:
    static void describe(Type<SinkingLog>& type);

    Ref<SceneObject> model;
    float downTime = 2;  ///< Seconds under water.

    void hit() { start(sink(), "sink"); }

private:
    Routine sink();
};

void SinkingLog::describe(Type<SinkingLog>& type) {
    type.field("model", &SinkingLog::model).required();
    type.field("downTime", &SinkingLog::downTime);
    type.method("Hit", &SinkingLog::hit);
}

Routine SinkingLog::sink() {
    model->setLocalPosition({0, -2, 0});
    co_await seconds(downTime);
    model->setLocalPosition({0, 0, 0});
}
}  // namespace

RIPPLE_TYPE(SinkingLog);

TEST_F(SceneTest, GameCodeReadsAsShortAsItsDescription) {
    SceneObject& log = SceneObject::create("Log");
    auto& sinking = log.addComponent<SinkingLog>();
    sinking.model = SceneObject::create("Model", &log);
    sinking.downTime = 0.5f;
    log.sendMessage("Hit");
    EXPECT_EQ(sinking.model->localPosition().y, -2);
    world.run(24);
    EXPECT_EQ(sinking.model->localPosition().y, -2);
    world.step();
    EXPECT_EQ(sinking.model->localPosition().y, 0) << "after 25 steps of 0.02 s";
}
