/*
 * Builds the run scene in the constructor and undoes its global effects in the destructor. While a
 * test lives, the listed contact events pass through one free function, which copies them into the
 * test's `events` by way of a file-level pointer. Runners are assembled on request, with the
 * player and the rivals sharing one setup path.
 */
#include "obstacle_fixture.h"

#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "run/core/game/master.h"
#include "run/core/game/run_events.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/healthy.h"
#include "run/core/runner/player_control.h"
#include "run/track/spawn/spawn_manager.h"

namespace {
std::vector<RaisedEvent>* recording = nullptr;

// Copies plain values out of the event, so an entry stays readable after the event is gone. The
// cast that succeeds decides which fields are filled; the others keep their defaults, such as kind
// -1.
void record(const EventSender& sender, GameEvent& evt) {
    RaisedEvent r;
    r.tag = evt._TAG;
    r.sender = sender.object;
    if (auto* hurt = dynamic_cast<CharacterGetObstacleEvent*>(&evt)) {
        r.runner = hurt->playerControl;
        r.kind = hurt->type;
        r.deathType = static_cast<int>(hurt->deathType);
    } else if (auto* acc = dynamic_cast<CharacterAccEvent*>(&evt)) {
        r.runner = acc->characterCtrl;
        r.isAcc = acc->isAcc;
        r.speedUp = acc->speedUp;
        r.accTime = acc->accTime;
    } else if (auto* bounce = dynamic_cast<CharacterBounceEvent*>(&evt)) {
        r.runner = bounce->playerControl;
        r.target = bounce->target;
    }
    recording->push_back(r);
}

// Used both to add and to remove the listeners, so the two sets cannot drift apart. Recording
// another event's details takes a tag here and a branch in `record`.
constexpr std::string_view kTags[] = {CharacterGetObstacleEvent::Name, CharacterAccEvent::Name,
                                      CharacterBounceEvent::Name};
}  // namespace

ObstacleTest::ObstacleTest() {
    SceneObject& managers = SceneObject::create("Managers");
    pool = &SceneObject::create("SpawnManager", &managers).addComponent<SpawnManager>();
    // Read before SetState below overwrites it, since the destructor puts it back.
    previousState_ = static_cast<int>(Master::gameState);
    Master::SetState(GameState::Running);
    recording = &events;
    for (std::string_view tag : kTags) GameEventDispatcher::addListener(tag, OnGameEvent(&record));
}

ObstacleTest::~ObstacleTest() {
    // Listeners go first: `record` writes through `recording` without a null check.
    for (std::string_view tag : kTags) GameEventDispatcher::removeListener(tag, OnGameEvent(&record));
    recording = nullptr;
    Master::SetState(static_cast<GameState>(previousState_));
}

CharacterControl& ObstacleTest::runner(CharacterControl& control, glm::vec3 at) {
    SceneObject& obj = control.object();
    obj.setPosition(at);
    Character& c = obj.addComponent<Character>();
    Healthy& life = obj.addComponent<Healthy>();
    life.setHealthyValue(3);
    c.healthy = life;
    control.character = c;
    return control;
}

CharacterControl& ObstacleTest::player(glm::vec3 at) {
    SceneObject& obj = SceneObject::create("Player");
    obj.setTag("Player");
    return runner(obj.addComponent<PlayerControl>(), at);
}

CharacterControl& ObstacleTest::rival(glm::vec3 at) {
    return runner(SceneObject::create("Rival").addComponent<CharacterControl>(), at);
}
