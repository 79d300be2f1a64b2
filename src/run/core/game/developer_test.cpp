/*
 * Connects a few developer switches to the player's boat and draws a distance label. The Test
 * component reads the current role and pet shortly after the start, and its change methods write
 * the edited values to the ShipsControl found under the player. The curve helper recomputes its
 * result in every update from its editable inputs. Each entry that acts on the game or draws
 * checks the developer mode first.
 */
#include "run/core/game/developer_test.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/canvas/canvas.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/developer_mode.h"
#include "foundation/developer_text.h"
#include "foundation/values/dynamic_data.h"
#include "foundation/values/game_data_manager.h"
#include "run/core/runner/player_control.h"
#include "run/rivals/character_manager.h"
#include "run/rivals/npc_level_info.h"
#include "run/skills/bodies/ships_control.h"

namespace {
constexpr float kWaitBeforeReading = 1;  ///< seconds
constexpr float kLineHeight = 1.5f;      ///< times the font size
}  // namespace

void Test::describe(Type<Test>& type) {
    type.field("skin", &Test::skin);
    type.field("petId", &Test::petId);
    type.field("playerId", &Test::playerId);
    type.field("driverStatus", &Test::driverStatus);
    type.field("curDriverStatus", &Test::curDriverStatus);
    type.field("isJoinNpc", &Test::isJoinNpc);
    type.field("npcInfo", &Test::npcInfo);
    type.method("playerChange", &Test::playerChange);
    type.method("petChange", &Test::petChange);
    type.method("driverChange", &Test::driverChange);
}
RIPPLE_TYPE(Test);

void Test::onStart() {
    if (developer_mode::enabled()) start(takeCurrent(), "takeCurrent");
}

Routine Test::takeCurrent() {
    co_await seconds(kWaitBeforeReading);
    // The stored indices count from 0 and the fields from 1: index 2 shows as 3. The change
    // methods take the 1 off again.
    petId = GameDataManager::getCurrentPetIndex() + 1;
    playerId = GameDataManager::getCurrentRoleIndex() + 1;
    SceneObject* holder = npcInfo.get();
    // The ids above are filled in either way; only the rivals need the switch and the holder.
    if (!isJoinNpc || !holder) co_return;
    CharacterManager* rivals = CharacterManager::Instance();
    if (rivals) rivals->Init(holder->getComponentsInChildren<NpcLevelInfo>(Inactive::Include));
}

std::string Test::Label() const { return fmt::format("米数:{}", DynamicData::RunDistance()); }

void Test::InterfaceStep() {
    if (!developer_mode::enabled() || !skin) return;
    const glm::vec2 screen = Canvas::screenPixels();
    // The label's box starts at half the screen height and takes the full width; a font size of 40
    // gives a height of 60.
    developer_text::label({0, screen.y / 2, screen.x, skin->fontSize * kLineHeight}, Label(), *skin);
}

void Test::onLateUpdate() { InterfaceStep(); }

namespace {
// Inactive objects are searched too, so a boat that is switched off is still found.
ShipsControl* playerBoat() {
    PlayerControl* player = PlayerControl::Instance();
    return player ? player->object().getComponentInChildren<ShipsControl>(Inactive::Include) : nullptr;
}
}  // namespace

void Test::playerChange() {
    if (ShipsControl* boat = developer_mode::enabled() ? playerBoat() : nullptr)
        boat->playerId = playerId - 1;
}

void Test::petChange() {
    if (ShipsControl* boat = developer_mode::enabled() ? playerBoat() : nullptr) boat->petId = petId - 1;
}

void Test::driverChange() {
    ShipsControl* boat = developer_mode::enabled() ? playerBoat() : nullptr;
    if (!boat) return;
    // Copied only once a boat is found, so the field shows the last status that was passed on.
    curDriverStatus = driverStatus;
    if (driverStatus)
        boat->startRide();
    else
        boat->endRide();
}

void SorvikGameTestHelp::describe(Type<SorvikGameTestHelp>& type) {
    type.field("mt", &SorvikGameTestHelp::mt);
    type.field("mx", &SorvikGameTestHelp::mx);
    type.field("my", &SorvikGameTestHelp::my);
    type.field("me", &SorvikGameTestHelp::me);
    type.method("ShowTemp", &SorvikGameTestHelp::ShowTemp);
}
RIPPLE_TYPE(SorvikGameTestHelp);

// Expects 0 <= k1 <= k2 < 1 and t from 0 to 1. The pieces meet in value and slope: the first ends
// and the last begins with slope 1, that of the middle. For k1 0.3, k2 0.7 and t 0.5 the sum is
// 0.191 + 0.2 = 0.391, and divided by the full height 0.782 it gives 0.5.
float SorvikGameTestHelp::Ease(float t, float k1, float k2) {
    constexpr float pi = std::numbers::pi_v<float>;
    // Height gained by the ease-in, and so the value at which the linear part starts.
    const float a = 2 * k1 / pi;
    const float b = 1 - k2;
    float c;
    // With k1 at 0 and t not negative this branch is skipped, which avoids dividing by zero.
    if (t < k1)
        c = k1 * (2 / pi) * (std::sin(t / k1 * pi / 2 - pi / 2) + 1);
    else if (t < k2)
        c = a + t - k1;
    else
        c = a + k2 - k1 + b * (2 / pi) * std::sin((t - k2) / b * pi / 2);
    // The divisor is the height reached at t = 1: ease-in, linear part and ease-out added
    // together.
    return c / (a + k2 - k1 + 2 * b / pi);
}

void SorvikGameTestHelp::onUpdate() {
    // Runs in every update, so an edit of `mt`, `mx` or `my` shows in `me` on the next frame.
    if (developer_mode::enabled()) ShowTemp();
}

void SorvikPlayerTest::describe(Type<SorvikPlayerTest>&) {}
RIPPLE_TYPE(SorvikPlayerTest);
