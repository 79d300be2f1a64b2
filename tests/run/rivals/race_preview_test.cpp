// A race start shown before it runs: every racer jumps in its run equipment,
// then strikes its role's choice pose, the rivals in the equipment the screens
// show; and a rival's body built on the road from its model number.
#include <memory>
#include <string>
#include <vector>

#include "../core/run_fixture.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/game_data_manager.h"
#include "run/core/runner/animator_control.h"
#include "run/core/runner/player_control.h"
#include "run/rivals/character_manager.h"
#include "run/rivals/npc_control.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/skills/control/equip_skill.h"
#include "run/track/ground/asset_manager.h"

/// The player's model: writes down the choice poses it is sent by name.
class PoseProbe : public Component {
public:
    static void describe(Type<PoseProbe>& type);
    // Kept in order of arrival, so its size counts the sends and a second message would show up as
    // a second entry.
    std::vector<std::string> heard;
    void select(const std::string& text) { heard.push_back(text); }
};

// Binds the name a sender uses to select(). No test calls select() itself, so heard fills only
// through a message sent by this name.
void PoseProbe::describe(Type<PoseProbe>& type) { type.method("playSelectRoleAni", &PoseProbe::select); }
RIPPLE_TYPE(PoseProbe);

namespace {

// A controller with one state, no clips and no transitions. Nothing can move it out of Run or use
// up a parameter, so the tests read the parameters the code under test has set, not the state it
// reached.
const char* kPoses = R"({
 "name": "poses", "clips": "", "defaultState": "Run",
 "parameters": [
  {"name": "IsJump", "type": "bool"}, {"name": "Jump_Ani_Id", "type": "int"},
  {"name": "IsPlaySelectRole", "type": "trigger"}, {"name": "playerId", "type": "int"},
  {"name": "Idle_Ani_Id", "type": "int"}],
 "states": [{"name": "Run", "clip": "", "speed": 1}],
 "transitions": []
})";

/// The bit of equipment piece 1.
constexpr int kPiece = 1 << 1;

struct RacePreviewTest : RunTest {
    /// A body under `racer`: an animator and its driver, one piece of equipment in both looks.
    struct Body {
        PlayerModelController* model = nullptr;
        Animator* animator = nullptr;
        SceneObject* screens = nullptr;  ///< the piece as the screens show it
        SceneObject* run = nullptr;      ///< ...and as the run does
    };
    // Wires by hand what a loaded model would bring. The holder under the racer carries the model
    // controller; its child carries the animator, its driver and the equipment sets. Piece number
    // 1 is listed in both looks, which is the piece that the mask kPiece (1 << 1 = 2) selects.
    Body body(CharacterControl& racer) {
        Body b;
        SceneObject& holder = SceneObject::create("Body", &racer.object());
        SceneObject& shape = SceneObject::create("model", &holder);
        b.animator = &shape.addComponent<Animator>();
        b.animator->setController(AnimatorController::parse(kPoses, "poses"));
        b.model = &holder.addComponent<PlayerModelController>();
        b.model->aniControl = &shape.addComponent<AnimatorControl>();
        EquipModeInfo& sets = shape.addComponent<EquipModeInfo>();
        b.screens = &SceneObject::create("piece_ui", &shape);
        b.run = &SceneObject::create("piece_run", &shape);
        sets.equip_UI = {{b.screens, 1}};
        sets.equip_Game = {{b.run, 1}};
        b.model->equipModeInfo = &sets;
        // The racer gets its body through this link alone. A racer never passed to body() is one
        // without a model.
        racer.characterModelCtrl = b.model;
        return b;
    }
    NPCControl& rival(int equipId) {
        NPCControl& r = SceneObject::create("Rival").addComponent<NPCControl>();
        // A bit mask of pieces, not a piece number: kPiece is 2 and means piece 1, while 0 means
        // no equipment.
        r.equipId = equipId;
        return r;
    }

    // The base fixture is constructed before this initializer runs, so the object is created in a
    // run that is already set up.
    CharacterManager& rivals = SceneObject::create("CharacterManager").addComponent<CharacterManager>();
};

TEST_F(RacePreviewTest, EveryRacerJumpsInItsRunEquipment) {
    NPCControl& armed = rival(kPiece);
    NPCControl& bare = rival(0);
    // Never given a body. It stands before the player in the list below, so a start that stopped
    // at it would leave the player's IsJump unset and fail the loop over a, b and p.
    NPCControl& bodiless = rival(kPiece);
    const Body a = body(armed), b = body(bare), p = body(*control);
    control->equipId = kPiece;
    rivals.characters = {&armed, &bare, &bodiless, control};
    rivals.characterStartRun();
    for (const Body* racer : {&a, &b, &p}) {
        EXPECT_TRUE(racer->animator->getBool("IsJump"));
        // The draw is random, so only its range is checked: 0 to 3, both ends included.
        const int variant = racer->animator->getInteger("Jump_Ani_Id");
        EXPECT_GE(variant, 0) << "a jump of a variant drawn at random";
        EXPECT_LE(variant, 3);
    }
    EXPECT_TRUE(a.run->activeSelf()) << "a rival wears its own equipment the run's way";
    EXPECT_FALSE(a.screens->activeSelf());
    EXPECT_TRUE(p.run->activeSelf()) << "the player wears what it runs with";
    EXPECT_FALSE(p.screens->activeSelf());
    EXPECT_FALSE(b.run->activeSelf()) << "no equipment hides both looks";
    EXPECT_FALSE(b.screens->activeSelf());
}

TEST_F(RacePreviewTest, RivalsPoseByTheirEquipmentAndThePlayerIsSentItsRole) {
    NPCControl& armed = rival(kPiece);
    NPCControl& bare = rival(0);
    const Body a = body(armed), b = body(bare), p = body(*control);
    // Added to the object that holds the player's model controller, since a message sent by name
    // is heard by the components of the object it is sent to.
    PoseProbe& heard = p.model->object().addComponent<PoseProbe>();
    rivals.characters = {&armed, &bare, control};
    // Switched on first, so that finding it off afterwards shows that posing turned the run's look
    // off, not that it was off from the start.
    a.run->setActive(true);
    rivals.PlayNPCSelectAni();

    struct Case {
        const Body* body;
        int pose;
    } cases[] = {{&a, 2}, {&b, 1}};
    // Both rivals go through the same call but differ in equipment: the mask 2 is expected to give
    // pose 2, the empty mask pose 1.
    for (const Case& c : cases) {
        EXPECT_EQ(c.body->animator->getInteger("playerId"), c.pose) << "the pose its equipment gives";
        EXPECT_EQ(c.body->animator->getInteger("Idle_Ani_Id"), -1);
    }
    EXPECT_TRUE(a.screens->activeSelf()) << "a rival poses in the screens' look of its equipment";
    EXPECT_FALSE(a.run->activeSelf());
    ASSERT_EQ(heard.heard.size(), 1u);
    // The role index counts from 0 and the message from 1, so index 0 is sent as "1_-1_-1_-1". The
    // index is read here and not fixed, as the test does not choose the role.
    const int role = GameDataManager::getCurrentRoleIndex();
    EXPECT_EQ(heard.heard[0], std::to_string(role + 1) + "_-1_-1_-1")
        << "all four numbers the model reads: its role, no gun, no bag, the first variant";
}

TEST_F(RacePreviewTest, ARivalsBodyIsBuiltFromItsModelNumberUnderIt) {
    // Templates count from 1 and npcModelId from 0: the id 2 set below asks for Npc_3.
    putTemplate("Npc/Npc_3", R"(<PlayerModelController/><Object name="fox"/>)");
    NPCControl& r = rival(0);
    // The rival is moved and turned before its body is made. A body that kept its own world pose
    // when parented would then show a local offset and turn, which the zero position and identity
    // rotation below rule out.
    r.object().setPosition({4, 0, 30});
    r.object().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    r.npcModelId = 2;
    r.createNpcModel();
    SceneObject* made = r.npcModel.get();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->parent(), &r.object());
    EXPECT_EQ(made->localPosition(), glm::vec3(0));
    EXPECT_NEAR(glm::distance(made->position(), glm::vec3(4, 0, 30)), 0, 1e-4f);
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(made->localRotation(), glm::quat(1, 0, 0, 0))), 1, 1e-5f);
    EXPECT_EQ(r.characterModelCtrl.get(), made->getComponent<PlayerModelController>())
        << "its model controller is bound to the rival";
    ASSERT_TRUE(made->child(0));
    EXPECT_EQ(made->child(0)->name(), "fox");

    r.npcModelId = 8;  // no such body: logged, nothing changes
    r.createNpcModel();
    EXPECT_EQ(r.npcModel.get(), made);
}

}  // namespace

TEST_F(RacePreviewTest, RankLabelsComeFromTheRunsLoader) {
    putTemplate("Race/Place");
    // The label template is set on the AssetManager only; neither the racers nor the
    // CharacterManager are given one here.
    SceneObject::create("Assets").addComponent<AssetManager>().rankLablePreafab = TemplateRef("Race/Place");
    NPCControl& other = rival(0);
    rivals.characters = {&other, control};
    rivals.createCharacterRankLabel();
    // The casts give both entries one type, which a braced list in a range-for needs: the two
    // pointers are of different classes.
    for (CharacterControl* racer :
         {static_cast<CharacterControl*>(&other), static_cast<CharacterControl*>(control)}) {
        ASSERT_TRUE(racer->rankLabel);
        // The name is the last part of the template's path with the suffix of an instantiated
        // copy, so the label is a copy and not the template itself.
        EXPECT_EQ(racer->rankLabel->name(), "Place(Clone)");
        EXPECT_EQ(racer->rankLabel->parent(), &racer->object());
    }
}
