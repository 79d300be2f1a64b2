/*
 * Builds a run that is already under way and offers short calls to drive it. The constructor
 * clears shared state, lays the road, assembles the player and takes one step; tests then queue
 * input, let time pass with play and read the player's position. Input reaches the game through
 * the queue, so a swipe has no effect until a step follows it.
 */
#include "run_fixture.h"

#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_layers.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/dynamic_data.h"
#include "foundation/values/game_data_manager.h"
#include "run/core/game/master.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_event_receiver.h"
#include "run/core/runner/character_state.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/player_control.h"
#include "run/core/runner/running.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_manager.h"

RunTest::RunTest() {
    Input::reset();
    // The system keeps a pointer to this fixture and reads its queue at the input phase of a step,
    // so the world must not be stepped once the queue is gone.
    world.addSystem(StepPhase::Input, "input", [this] { Input::beginStep(queue); });
    DynamicData::Clear();
    GameDataManager::setVal(G_DataType::Resurrect_Count, 0);
    Master::SetState(GameState::Running);
    Master::gameMode = GameMode::NormalRun;
    // Tests start at full stride; the standing start has its own test.
    CharacterState::speedMultiplier = 1;

    Ground& road = straightPiece("Road", 2000);
    road.trackNode = road.trackNodes[0].nodes;
    SceneObject& managers = SceneObject::create("Managers");
    manager = &SceneObject::create("GroundManager", &managers).addComponent<GroundManager>();
    manager->curGround = road;
    SceneObject::create("Receiver").addComponent<CharacterEventReceiver>();

    player = &SceneObject::create("Player");
    player->setTag("Player");
    player->setPosition({0, 0.05f, 5});
    mover = &player->addComponent<CharacterController>();
    mover->center = {0, 1, 0};
    character = &player->addComponent<Character>();
    lane = &player->addComponent<Running>();
    control = &player->addComponent<PlayerControl>();
    control->changeCurGround = true;
    SceneObject& ship = SceneObject::create("Ship", player);
    life = &ship.addComponent<Healthy>();
    // The life sits on a child object, so the character is handed it explicitly, and it gets its 3
    // lives before the first step.
    character->healthy = life;
    life->Init(3);
    control->setEnabled(true);
    world.step();
}

RunTest::~RunTest() {
    Master::SetState(GameState::None);
    Input::reset();
}

void RunTest::swipe(SwipeDirection direction) {
    queue.push({.kind = InputEventKind::Swipe, .swipe = direction});
}

void RunTest::back() { queue.push({.kind = InputEventKind::Back}); }

// Adding 0.5 rounds to the nearest step count. A quotient of 29.9999 gives 30 steps, where a plain
// cut would give 29.
void RunTest::play(float seconds) { world.run(int(seconds / Time::kStep + 0.5f)); }

SceneObject& RunTest::trigger(const std::string& tag, glm::vec3 at, glm::vec3 size) {
    SceneObject& box = SceneObject::create(tag);
    box.setTag(tag);
    box.setPosition(at);
    auto& collider = box.addComponent<BoxCollider>();
    collider.size = size;
    collider.isTrigger = true;
    return box;
}

float RunTest::x() const { return player->position().x; }
float RunTest::height() const { return player->position().y; }
