/*
 * Checks model recipes from their XML to the built mesh. Each test writes a small recipe in the
 * code, or loads the coin's from the content folder, and looks at the parsed field of shapes or at
 * the mesh buildModel makes of it: its triangles, normals, colours and skin weights. Faulty
 * recipes must throw a SourceError that names the file and line.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include <glm/gtc/constants.hpp>

#include "field.h"
#include "model_builder.h"
#include "recipe.h"
#include "source_error.h"

using namespace assetc;

namespace {

std::string contentRoot() {
    const char* src = std::getenv("RIPPLE_SOURCE");
    return std::string(src ? src : ".") + "/content";
}

Recipe parse(const std::string& body, const std::string& attrs = "") {
    return parseRecipe("<model name=\"t\" " + attrs + ">\n" + body + "</model>\n", "t.xml", contentRoot());
}

// Every edge of a closed surface is shared by exactly two triangles, once in each direction.
bool closed(const MeshData& m) {
    // The edges are directed and a multiset keeps repeats. A border edge has no partner running
    // the other way, and a third triangle on an edge, or one wound the wrong way, gives a count of
    // 2. Edges are told apart by vertex index, so a seam with doubled vertices would count as
    // open.
    std::multiset<std::pair<uint32_t, uint32_t>> edges;
    for (size_t i = 0; i < m.indices.size(); i += 3)
        for (int k = 0; k < 3; ++k) edges.insert({m.indices[i + k], m.indices[i + (k + 1) % 3]});
    for (auto [a, b] : edges)
        if (edges.count({a, b}) != 1 || edges.count({b, a}) != 1) return false;
    // A mesh without triangles also gets here, which is why the caller checks the triangle count
    // as well.
    return true;
}

}  // namespace

TEST(ModelRecipe, BadSourcesNameFileAndLine) {
    struct Case {
        std::string body, attrs, message;
    } cases[] = {
        {"<blob/>\n", "", "t.xml:2: unknown element <blob>"},
        {"<ellipsoid colour=\"red\"/>\n", "", "t.xml:2: colours are written #rrggbb"},
        {"\n<ellipsoid radius=\"$nope\"/>\n", "", "t.xml:3: unknown parameter $nope"},
        {"<ellipsoid radius=\"0.1 0.2\"/>\n", "", "t.xml:2: radius takes one or three numbers"},
        {"<ellipsoid bone=\"Tail9\"/>\n", "rig=\"runner\"", "t.xml:2: no bone Tail9 in rig runner"},
        {"<ellipsoid radius=\"1x\"/>\n", "", "t.xml:2: cannot read '1x'"},
        {"<ellipsoid radius=\"-1\"/>\n", "", "t.xml:2: sizes must be above zero"},
        {"<ellipsoid/>\n", "cells=\"80\"", "t.xml:1: cells must be 32 to 56"},
        {"<ellipsoid onto=\"#ffffff\" at=\"0 0\"/>\n", "", "t.xml:2: no shapes of colour #ffffff above"},
        {"<lathe profile=\"0.1,0\"/>\n", "", "t.xml:2: a lathe profile needs two points"},
        {"<ellipsoid>\n", "", "t.xml:3: bad XML"},
        {"<ellipsoid/>\n", "rig=\"quadruped\"", "t.xml:1: no rig quadruped"},
        {"<far error=\"0.01\"><ellipsoid/></far>\n", "",
         "t.xml:2: a far copy holds lathes and extrudes only"},
        {"<far><lathe profile=\"0,0 1,0\"/></far>\n", "", "t.xml:2: a far copy needs its error above zero"},
        {"<group><far error=\"1\"/></group>\n", "", "t.xml:2: <far> belongs at the top"},
    };
    // A case that fails is noted and the loop goes on, so one run shows every message that is off.
    for (const Case& c : cases) {
        try {
            parse(c.body, c.attrs);
            ADD_FAILURE() << "accepted: " << c.body;
        } catch (const SourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(ModelRecipe, ParametersGroupsMirrorsAndRepeats) {
    // The mirrored group yields two shapes and the repeat three, hence five. The red radius is 0.1
    // * 2 = 0.2, and the group's offset puts its centre at (0.5, 1, 0).
    Recipe r = parse(
        "<param name=\"r\" value=\"0.1\"/>\n"
        "<group at=\"0 1 0\" bone=\"Arm.R\" mirror=\"x\">\n"
        "  <ellipsoid at=\"0.5 0 0\" radius=\"$r*2\" colour=\"#ff0000\"/>\n"
        "</group>\n"
        "<repeat count=\"3\" offset=\"0 0 1\"><ellipsoid radius=\"$r\" colour=\"#00ff00\"/></repeat>\n",
        "rig=\"runner\"");
    ASSERT_EQ(r.field.shapes.size(), 5u);
    // One surface per colour, numbered as they first appear: red is 0 and green is 1.
    ASSERT_EQ(r.field.surfaceCount, 2);
    // The mirrored copy sits at -x and belongs to the other arm.
    EXPECT_LT(r.field.surface(0, {0.5f, 1, 0}), -0.19f);
    EXPECT_LT(r.field.surface(0, {-0.5f, 1, 0}), -0.19f);
    // A mirrored copy follows its original in the list and has the side in its bone's name
    // swapped.
    EXPECT_EQ(r.rig.bones[r.field.shapes[0].bone].name, "Arm.R");
    EXPECT_EQ(r.rig.bones[r.field.shapes[1].bone].name, "Arm.L");
    // The field is negative inside, about minus the radius at a centre, so -0.1 here.
    for (float z : {0.0f, 1.0f, 2.0f}) EXPECT_LT(r.field.surface(1, {0, 0, z}), -0.09f);
    // There is no fourth copy: the last centre is at z = 2, so z = 3 lies about 1 - 0.1 = 0.9
    // outside.
    EXPECT_GT(r.field.surface(1, {0, 0, 3}), 0.5f);
}

TEST(ModelBuild, OneColourBlendsIntoOneClosedSurface) {
    // The centres are 0.3 apart with radii of 0.2, so the two bodies overlap and must come out as
    // a single skin.
    Recipe r = parse(
        "<ellipsoid at=\"-0.15 0.5 0\" radius=\"0.2\" colour=\"#ff8800\" blend=\"0.1\"/>\n"
        "<ellipsoid at=\"0.15 0.5 0\" radius=\"0.2\" colour=\"#ff8800\" blend=\"0.1\"/>\n",
        "budget=\"800\"");
    BuiltModel m = buildModel(r);
    EXPECT_GT(m.mesh.triangleCount(), 200u);
    EXPECT_LE(m.mesh.triangleCount(), 800u);
    EXPECT_TRUE(closed(m.mesh));
    EXPECT_FALSE(m.skinned);
    // Normals point out of the body, and the winding agrees with them.
    for (size_t i = 0; i < m.mesh.indices.size(); i += 3) {
        glm::vec3 a = m.mesh.positions[m.mesh.indices[i]], b = m.mesh.positions[m.mesh.indices[i + 1]],
                  c = m.mesh.positions[m.mesh.indices[i + 2]];
        glm::vec3 n = m.mesh.normals[m.mesh.indices[i]];
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), n), 0.0f);
    }
}

TEST(ModelBuild, OcclusionDarkensCreasesTowardsViolet) {
    // The slab's top is at 0.1 + 0.2 / 2 = 0.2 and the ball's underside at 0.45 - 0.2 = 0.25, a
    // gap of 0.05 that little light reaches.
    Recipe r = parse(
        "<box at=\"0 0.1 0\" size=\"1 0.2 1\" round=\"0.02\" colour=\"#ffffff\"/>\n"
        "<ellipsoid at=\"0 0.45 0\" radius=\"0.2\" colour=\"#ffffff\" blend=\"0\"/>\n");
    BuiltModel m = buildModel(r);
    // The top of the slab next to the ball sees less sky than its corner.
    int crease = -1, open = -1;
    float nearest = 1e9f, farthest = 0;
    for (size_t v = 0; v < m.mesh.positions.size(); ++v) {
        glm::vec3 p = m.mesh.positions[v];
        // Keeps vertices of the slab's top face: near its height and facing up, which rules out
        // the ball's underside.
        if (std::fabs(p.y - 0.2f) > 0.03f || m.mesh.normals[v].y < 0.9f) continue;
        float d = glm::length(glm::vec2(p.x, p.z));
        if (d < nearest) nearest = d, crease = int(v);
        if (d > farthest) farthest = d, open = int(v);
    }
    ASSERT_GE(crease, 0);
    // The two samples must really lie under or beside the ball and out towards a corner, or the
    // colour comparison would mean nothing.
    ASSERT_LT(nearest, 0.35f);
    ASSERT_GT(farthest, 0.5f);
    Color32 c = m.mesh.colors[crease], o = m.mesh.colors[open];
    EXPECT_LT(c.g, o.g - 10);
    EXPECT_GT(c.b, c.g);  // shadow goes violet, not grey
}

TEST(ModelBuild, SkinWeightsFollowTheNearestBone) {
    Recipe r = parse(
        "<capsule bone=\"Leg.R\" from=\"0.11 0.3 0\" to=\"0.12 0.1 0\" radius=\"0.08\" colour=\"#804020\"/>\n"
        "<ellipsoid bone=\"Head\" at=\"0 0.95 0\" radius=\"0.25\" colour=\"#804020\"/>\n",
        "rig=\"runner\"");
    BuiltModel m = buildModel(r);
    ASSERT_TRUE(m.skinned);
    int head = m.rig.find("Head"), leg = m.rig.find("Leg.R");
    for (size_t v = 0; v < m.mesh.positions.size(); ++v) {
        const BoneWeights& w = m.mesh.skin[v];
        EXPECT_NEAR(w.weights.x + w.weights.y + w.weights.z + w.weights.w, 1.0f, 1e-4f);
        // The leg reaches up to 0.3 + 0.08 = 0.38 and the head down to 0.95 - 0.25 = 0.7, so a
        // height of 0.6 parts them with no vertex near the line.
        int expected = m.mesh.positions[v].y > 0.6f ? head : leg;
        EXPECT_EQ(w.bones[0], expected);
    }
}

TEST(ModelBuild, HardPartsOverTheBudgetFail) {
    // The first and last spans touch the axis and take 64 triangles each, the middle one takes
    // 128, so the lathe needs 256.
    Recipe r =
        parse("<lathe profile=\"0,0 1,0 1,1 0,1\" segments=\"64\" colour=\"#ffffff\"/>\n", "kind=\"coin\"");
    // No budget is written; the 150 comes with the kind "coin".
    EXPECT_EQ(r.budget, 150);
    try {
        buildModel(r);
        ADD_FAILURE() << "a 256-triangle lathe passed a 150 budget";
    } catch (const SourceError& e) {
        EXPECT_NE(std::string(e.what()).find("t.xml:2: lathed and extruded parts take 256 triangles"),
                  std::string::npos)
            << e.what();
    }
}

TEST(ModelBuild, TheCoinIsRoundAndWithinItsBudget) {
    BuiltModel m = buildModel(loadRecipe(contentRoot() + "/models/coin.xml", contentRoot()));
    EXPECT_LE(m.mesh.triangleCount(), 150u);
    // The outermost ring lies on one exact circle about the coin's axis.
    float outer = 0;
    // The coin stands upright: its axis runs along z through (0, 0.3), so distances are taken in x
    // and y.
    glm::vec2 centre(0, 0.3f);
    for (glm::vec3 p : m.mesh.positions) outer = std::max(outer, glm::distance(glm::vec2(p.x, p.y), centre));
    int onRim = 0;
    for (glm::vec3 p : m.mesh.positions)
        if (std::fabs(glm::distance(glm::vec2(p.x, p.y), centre) - outer) < 1e-4f) ++onRim;
    EXPECT_GE(onRim, 14);
}

// Far off the coin draws an eight-sided copy: a third fewer triangles than the simplified
// coin, no edge further inside the round rim than its error, and all of it in its colours.
TEST(ModelBuild, TheCoinsFarCopyIsCoarseAndStaysWithinItsError) {
    BuiltModel m = buildModel(loadRecipe(contentRoot() + "/models/coin.xml", contentRoot()));
    const MeshData& d = m.mesh;
    ASSERT_FALSE(d.farIndices.empty());
    EXPECT_LE(d.farIndices.size() / 3, 92u);
    const glm::vec2 centre(0, 0.3f);
    std::set<uint32_t> used(d.farIndices.begin(), d.farIndices.end());
    std::set<uint32_t> own(d.indices.begin(), d.indices.end());
    float outer = 0;
    for (uint32_t v : used) {
        EXPECT_FALSE(own.contains(v)) << "the far copy has vertices of its own";
        outer = std::max(outer, glm::distance(glm::vec2(d.positions[v]), centre));
    }
    // The middle of a side of the octagon is its nearest point to the round rim.
    EXPECT_NEAR(outer, 0.29f, 1e-4f);
    // The middle of a side lies 0.29 * (1 - cos 22.5°), about 0.022, inside the rim, and the
    // stated error must cover that.
    EXPECT_LE(outer - outer * std::cos(glm::pi<float>() / 8), d.farError);
    std::set<uint32_t> coinColours, farColours;
    auto key = [&](uint32_t v) { return uint32_t(d.colors[v].r) << 16 | d.colors[v].g << 8 | d.colors[v].b; };
    // The mask keeps the top three bits of each channel, so 0xe1 and 0xf5 count as the same colour
    // and small differences in shading do not matter.
    for (uint32_t v : own) coinColours.insert(key(v) & 0xe0e0e0);
    for (uint32_t v : used) farColours.insert(key(v) & 0xe0e0e0);
    for (uint32_t c : farColours) EXPECT_TRUE(coinColours.contains(c)) << std::hex << c;
}

TEST(ModelRecipe, ShapesPlacedOntoASurfaceSitOnItAlongItsNormal) {
    Recipe r = parse(
        "<ellipsoid radius=\"0.5\" colour=\"#00ff00\"/>\n"
        "<ellipsoid onto=\"#00ff00\" at=\"0.2 0.1\" radius=\"0.05 0.05 0.01\" colour=\"#000000\"/>\n"
        "<ellipsoid onto=\"#00ff00\" facing=\"back\" at=\"0 0.3\" sink=\"0.1\" radius=\"0.05\" "
        "colour=\"#000000\"/>\n");
    // The fourth column of the inverse is where the shape's local origin lies in the model.
    auto centre = [&](int i) { return glm::vec3(glm::inverse(r.field.shapes[i].toLocal)[3]); };
    glm::vec3 front = centre(1), back = centre(2);
    // With x 0.2 and y 0.1 on a sphere of radius 0.5, z comes out as the root of 0.25 - 0.04 -
    // 0.01, about 0.447.
    EXPECT_NEAR(glm::length(front), 0.5f, 2e-3f);
    EXPECT_NEAR(front.x, 0.2f, 1e-4f);
    EXPECT_GT(front.z, 0);
    // The sink of 0.1 draws the centre in along the normal: 0.5 - 0.1 = 0.4.
    EXPECT_NEAR(glm::length(back), 0.4f, 2e-3f);
    EXPECT_LT(back.z, 0);
    // The flat side of the first faces out of the sphere: its local z is the sphere's normal.
    glm::vec3 localZ = glm::normalize(glm::vec3(glm::inverse(r.field.shapes[1].toLocal)[2]));
    EXPECT_GT(glm::dot(localZ, glm::normalize(front)), 0.999f);
}
