/*
 * Checks the way from rig, clip and controller sources to the glTF bytes made of them. The clip
 * and controller tests parse short texts written in the test and look at the parsed tracks, keys
 * and transitions, or at the message of the SourceError thrown. The glTF tests take recipes from
 * the content folder through loadRecipe, buildModel and writeGlb, then read the bytes back with
 * tinygltf or the engine's loadModel and compare them with what was built.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>

#include <tiny_gltf.h>

#include "engine/render/models/model_data.h"

#include "clip_set.h"
#include "controller.h"
#include "gltf_writer.h"
#include "model_builder.h"
#include "recipe.h"
#include "rig.h"
#include "source_error.h"

using namespace assetc;

namespace {

// Without RIPPLE_SOURCE the path is ./content, so the tests must then be started in the source
// root.
std::string contentRoot() {
    const char* src = std::getenv("RIPPLE_SOURCE");
    return std::string(src ? src : ".") + "/content";
}

Rig runnerRig() { return loadRig(contentRoot() + "/animation/runner.rig"); }

// The message is matched as a part of what(), so a case may give just its beginning, as "no clip
// Sprint in" does. An exception of another type is not caught here and fails the whole test.
void expectError(const std::function<void()>& f, const std::string& message) {
    try {
        f();
        ADD_FAILURE() << "accepted; wanted " << message;
    } catch (const SourceError& e) {
        EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
}

}  // namespace

TEST(Clips, BadSourcesNameFileAndLine) {
    Rig rig = runnerRig();
    struct Case {
        std::string text, message;
    } cases[] = {
        {"rig runner\n  Head rot 0:1,2,3\n", "c.clips:2: a track or event before the first clip"},
        {"clip A 1\n  Nose rot 0:1,2,3\n", "c.clips:2: no bone Nose in rig runner"},
        {"clip A 1\n  Head rot 0.5:1,2,3 0.2:0,0,0\n", "c.clips:2: key times must rise"},
        {"clip A 1\n  Head rot 2:1,2,3\n", "c.clips:2: key time 2 is outside the clip"},
        {"clip A 1\n  Head spin 0:1,2,3\n", "c.clips:2: channel is rot, pos or scale"},
        {"clip A 1\n  Head rot 0:1,2\n", "c.clips:2: a key holds three numbers"},
        {"clip A 1\nclip A 2\n", "c.clips:2: clip A given twice"},
        {"clip B mirror A\n", "c.clips:1: no clip A above to mirror"},
        {"rig quadruped\n", "c.clips:1: clips written for rig quadruped, not runner"},
        {"clip A 1\n\n  event 3 Step\n", "c.clips:1: event Step lies outside clip A"},
    };
    for (const Case& c : cases) expectError([&] { parseClipSet(c.text, "c.clips", rig); }, c.message);
}

TEST(Clips, LoopsWrapSmoothlyAndMirrorsSwapSides) {
    Rig rig = runnerRig();
    // The clip lasts 1 with keys at 0 and 0.5, so the second half of the loop runs from the key at
    // 0.5 back to the one at 0.
    ClipSet set = parseClipSet(
        "clip Swing 1 loop\n  Leg.R rot 0:-40,10,0 0.5:40,-10,0\n  Hips pos 0:0.1,0,0\n"
        "  event 0.5 Step\nclip SwingL mirror Swing\n",
        "c.clips", rig);
    const Clip& swing = set.clips[0];
    const BoneTrack& leg = swing.tracks[0];
    // The end of a loop meets its start, with no jump in value.
    EXPECT_NEAR(sampleTrack(leg, 0.999f, 1, true).x, sampleTrack(leg, 0, 1, true).x, 0.5f);
    EXPECT_NEAR(sampleTrack(leg, 0.5f, 1, true).x, 40, 1e-4f);
    // Smooth keys overshoot nothing between two extremes.
    for (float t = 0; t < 1; t += 0.05f) EXPECT_LE(std::fabs(sampleTrack(leg, t, 1, true).x), 40.001f);
    const Clip& mirror = set.clips[1];
    // Mirroring swaps the side in the bone's name, keeps the turn about x and flips the one about
    // y, 10 to -10. A position has its x flipped, 0.1 to -0.1.
    EXPECT_EQ(mirror.tracks[0].bone, "Leg.L");
    EXPECT_EQ(mirror.tracks[0].keys[0].value, glm::vec3(-40, -10, 0));
    EXPECT_EQ(mirror.tracks[1].keys[0].value, glm::vec3(-0.1f, 0, 0));
    EXPECT_EQ(mirror.events.size(), 1u);
}

TEST(Clips, BakedTranslationsStartFromTheModelsOwnRest) {
    Rig rig = runnerRig();
    ClipSet set = parseClipSet("clip Bob 1\n  Hips pos 0:0,0.1,0\n", "c.clips", rig);
    // A pos key is an offset from the bone's rest: 0.3 + 0.1 gives the 0.4 below. The height
    // changes after parsing, so bakeClip must read it from the rig it is handed.
    rig.bones[rig.find("Hips")].head.y = 0.3f;  // a shorter model than the rig was written on
    std::vector<BakedTrack> baked = bakeClip(set.clips[0], rig);
    ASSERT_EQ(baked.size(), 1u);
    // A clip of length 1 is sampled kBakeRate times, plus one sample for its end.
    EXPECT_EQ(baked[0].times.size(), size_t(kBakeRate) + 1);
    EXPECT_NEAR(baked[0].values[0].y, 0.4f, 1e-5f);
}

// What the game looks up by name on a role model, and the glTF layout around it.
static void checkRole(const std::string& role) {
    Recipe r = loadRecipe(contentRoot() + "/models/" + role + ".xml", contentRoot());
    // The clips are read against the recipe's own rig, so a track naming a bone the role lacks
    // would already throw here.
    ClipSet clips = loadClipSet(contentRoot() + "/animation/runner.clips", r.rig);
    BuiltModel m = buildModel(r);
    EXPECT_LE(m.mesh.triangleCount(), 5000u);
    std::string bytes = writeGlb(m, &clips);

    tinygltf::TinyGLTF io;
    tinygltf::Model g;
    std::string err, warn;
    // A failed ASSERT leaves just this function; the loop in the calling test goes on with the
    // next role.
    ASSERT_TRUE(io.LoadBinaryFromMemory(&g, &err, &warn, reinterpret_cast<const unsigned char*>(bytes.data()),
                                        unsigned(bytes.size())))
        << err;
    // Gives the index of the first node of that name, or -1, which cannot be mistaken for the root
    // at index 0.
    auto node = [&](const std::string& name) {
        for (size_t i = 0; i < g.nodes.size(); ++i)
            if (g.nodes[i].name == name) return int(i);
        return -1;
    };
    for (const char* name :
         {role.c_str(), "level1", "xx_gun", "xx_bag", "xx_coat", "FlyBone", "SwimBone", "Head"})
        EXPECT_GE(node(name), 0) << name;
    EXPECT_EQ(g.nodes[0].name, role);
    ASSERT_EQ(g.skins.size(), 1u);
    EXPECT_EQ(g.skins[0].joints.size(), r.rig.bones.size());
    EXPECT_EQ(g.animations.size(), clips.clips.size());
    // The right arm is on +x in the engine's frame, so on -x in glTF's.
    const tinygltf::Node& arm = g.nodes[node("Arm.R")];
    ASSERT_EQ(arm.translation.size(), 3u);
    EXPECT_LT(arm.translation[0], 0);
    const tinygltf::Primitive& p = g.meshes[0].primitives[0];
    for (const char* a : {"POSITION", "NORMAL", "COLOR_0", "JOINTS_0", "WEIGHTS_0"})
        EXPECT_TRUE(p.attributes.count(a)) << a;
}

TEST(Glb, TheEnginesLoaderSeesTheModelAsWritten) {
    Recipe r = loadRecipe(contentRoot() + "/models/fox.xml", contentRoot());
    BuiltModel built = buildModel(r);
    // The process id keeps test runs in parallel from writing over each other's file.
    std::string path =
        (std::filesystem::temp_directory_path() / ("assetc_fox_test-" + std::to_string(getpid()) + ".glb"))
            .string();
    // The temporary stream is destroyed at the end of this statement, which closes the file, so
    // loadModel finds it complete.
    std::ofstream(path, std::ios::binary) << writeGlb(built, nullptr);
    ModelData loaded = loadModel(path);
    std::filesystem::remove(path);
    ASSERT_EQ(loaded.meshes.size(), 1u);
    const MeshData& m = loaded.meshes[0];
    ASSERT_EQ(m.vertexCount(), built.mesh.vertexCount());
    // Every 97th vertex is enough of a sample. Writer and loader must keep the vertex order, as
    // both sides are read at the same index.
    for (size_t v = 0; v < m.vertexCount(); v += 97) {
        EXPECT_NEAR(glm::distance(m.positions[v], built.mesh.positions[v]), 0, 1e-5f);
        EXPECT_EQ(m.colors[v], built.mesh.colors[v]);
    }
    // Clockwise fronts in the engine: the numeric cross product of each triangle points along its normals;
    // one folded the other way would be culled and show as a hole.
    int agree = 0;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        glm::vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                  c = m.positions[m.indices[i + 2]];
        agree += glm::dot(glm::cross(b - a, c - a), m.normals[m.indices[i]]) > 0;
    }
    // In whole numbers: of 4000 triangles 3996 must agree, which leaves room for a few slivers
    // whose first corner's normal leans away.
    EXPECT_GE(agree, int(m.triangleCount() * 999 / 1000));
}

// The coin's far copy goes over as a second primitive on the same vertices: the engine reads
// it back apart from the coin's own triangles, with its error and its fronts still outward.
TEST(Glb, AFarCopyComesBackApartFromTheMeshItFollows) {
    BuiltModel built = buildModel(loadRecipe(contentRoot() + "/models/coin.xml", contentRoot()));
    // Without a far copy the comparison of the two far index lists would hold for two empty ones
    // and prove nothing.
    ASSERT_FALSE(built.mesh.farIndices.empty());
    std::string path =
        (std::filesystem::temp_directory_path() / ("assetc_coin_test-" + std::to_string(getpid()) + ".glb"))
            .string();
    std::ofstream(path, std::ios::binary) << writeGlb(built, nullptr);
    ModelData loaded = loadModel(path);
    std::filesystem::remove(path);
    ASSERT_EQ(loaded.meshes.size(), 1u);
    const MeshData& m = loaded.meshes[0];
    EXPECT_EQ(m.vertexCount(), built.mesh.vertexCount());
    EXPECT_EQ(m.indices, built.mesh.indices);
    EXPECT_EQ(m.farIndices, built.mesh.farIndices);
    EXPECT_TRUE(m.subMeshes.empty()) << "the far copy is no part of its own";
    EXPECT_FLOAT_EQ(m.farError, built.mesh.farError);
    // Two primitives went out, yet the mesh comes back with one material entry.
    ASSERT_EQ(loaded.meshMaterials[0].size(), 1u);
}

TEST(Glb, RolesCarryTheirRigSkinAndClipsMirroredIntoGltfSpace) {
    for (const char* role : {"otter", "frog", "fox", "capybara", "red_panda", "axolotl"}) {
        // Names the role in failures reported from checkRole, whose own lines are the same for
        // every role.
        SCOPED_TRACE(role);
        checkRole(role);
    }
}

TEST(Controllers, BadSourcesNameFileAndLine) {
    const std::string head = "param Go trigger\nparam Speed float\nstate Run Run\n";
    struct Case {
        std::string text, message;
    } cases[] = {
        {head + "Run -> Jump when Go\n", "k.ctrl:4: no state Jump"},
        {head + "any -> Run when Stop\n", "k.ctrl:4: no parameter Stop"},
        {head + "any -> Run when Speed\n", "k.ctrl:4: Speed is float: compare it with a number"},
        {head + "any -> Run when Go==1\n", "k.ctrl:4: Go is trigger: test it without a comparison"},
        {head + "any -> Run when !Go\n", "k.ctrl:4: a trigger cannot be tested for unset"},
        {head + "Run -> Run\n", "k.ctrl:4: a transition needs a condition or an exit time"},
        {head + "param Go bool\n", "k.ctrl:4: parameter Go given twice"},
        {"state Run Sprint\n", "k.ctrl:1: no clip Sprint in"},
        {head + "wobble\n", "k.ctrl:4: unknown line: wobble"},
    };
    Rig rig = runnerRig();
    ClipSet clips = loadClipSet(contentRoot() + "/animation/runner.clips", rig);
    for (const Case& c : cases) expectError([&] { parseController(c.text, "k.ctrl", &clips); }, c.message);
}

TEST(Controllers, WriteStatesParametersAndTransitionsInOrder) {
    // No clip set is passed, so there is nothing to look the clip names Run and Jump up in.
    Controller c = parseController(
        "param IsJump bool\nparam Jump_Ani_Id int 2\nstate Run Run tag=Run\nstate Jump0 Jump speed=1.5\n"
        "any -> Jump0 fade=0.05 when IsJump Jump_Ani_Id==0\nJump0 -> Run exit=0.9\n",
        "k.ctrl", nullptr);
    std::string json = controllerJson(c);
    // The text names no default state; the first one declared takes that part.
    EXPECT_NE(json.find("\"defaultState\": \"Run\""), std::string::npos);
    ASSERT_EQ(c.transitions.size(), 2u);
    // The word "any" is kept as "*", and the two tests after "when" become conditions in their
    // written order.
    EXPECT_EQ(c.transitions[0].from, "*");
    EXPECT_EQ(c.transitions[0].conditions.size(), 2u);
    EXPECT_EQ(c.transitions[0].conditions[1].op, "==");
    EXPECT_FLOAT_EQ(c.transitions[1].exitTime, 0.9f);
    EXPECT_FLOAT_EQ(c.params[1].value, 2);
    EXPECT_FLOAT_EQ(c.states[1].speed, 1.5f);
}
