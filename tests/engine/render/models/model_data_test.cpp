/*
 * Checks loadModel against the fixture's known geometry, nodes, skin and clip, and then against
 * files it cannot read. The fixture is right-handed and the loaded data left-handed, so several
 * checks look for a mirrored x and what follows from it: reversed winding and reversed turns.
 */
#include "engine/render/models/model_data.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/render/model_fixture.h"

namespace {

// Only builds a path and creates nothing. The process id keeps parallel runs apart.
std::string temp(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("ripple_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

}  // namespace

TEST(ModelData, LoadsMeshSkinAndClipIntoLeftHandedSpace) {
    std::string path = temp("blob.glb");
    writeFixtureModel(path);
    ModelData model = loadModel(path);
    // Removed before the first check, so a failed assertion that ends the test early leaves no
    // file behind.
    std::filesystem::remove(path);

    ASSERT_EQ(model.meshes.size(), 1u);
    const MeshData& mesh = model.meshes[0];
    EXPECT_EQ(mesh.name, "Blob");
    EXPECT_EQ(mesh.positions.size(), mesh.normals.size());
    EXPECT_EQ(mesh.positions.size(), mesh.colors.size());
    EXPECT_EQ(mesh.positions.size(), mesh.skin.size());
    EXPECT_TRUE(mesh.subMeshes.empty()) << "one primitive is one part over all indices";

    // x is mirrored: the blob's centre moves to -x; y and z stay.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (auto p : mesh.positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
    // The fixture spans x from -0.5 to 1.5; mirrored, that is -1.5 to 0.5, with its middle at
    // -0.5.
    EXPECT_NEAR((lo.x + hi.x) / 2, -FixtureModel::kCentreX, 1e-4);
    EXPECT_NEAR(hi.y, 2, 1e-4);

    // Front faces become clockwise: the face normal from (b - a) x (c - a) points out of the blob.
    glm::vec3 centre(-FixtureModel::kCentreX, 1, 0);
    int outward = 0, triangles = int(mesh.indices.size() / 3);
    for (int t = 0; t < triangles; ++t) {
        glm::vec3 a = mesh.positions[mesh.indices[t * 3]], b = mesh.positions[mesh.indices[t * 3 + 1]],
                  c = mesh.positions[mesh.indices[t * 3 + 2]];
        glm::vec3 n = glm::cross(b - a, c - a);
        // Triangles with two corners at a pole have almost no area and no usable normal, so they
        // are passed over.
        if (glm::length(n) > 1e-8f && glm::dot(n, (a + b + c) / 3.0f - centre) > 0) ++outward;
    }
    // The fixture has 384 triangles, 32 of them collapsed at the poles. The other 352 are enough
    // to pass the limit of 345.
    EXPECT_GT(outward, triangles * 9 / 10);

    ASSERT_EQ(model.materials.size(), 1u);
    EXPECT_NEAR(model.materials[0].baseColor.x, 0.95f, 1e-5);
    ASSERT_EQ(model.nodes.size(), 3u);
    EXPECT_EQ(model.nodes[2].parent, 1);
    EXPECT_EQ(model.roots, std::vector<int>{0});
    // The hips add nothing and the head adds 1.
    EXPECT_NEAR(model.worldOf(2)[3].y, 1, 1e-5);

    ASSERT_EQ(model.skins.size(), 1u);
    EXPECT_EQ(model.skins[0].joints, (std::vector<int>{1, 2}));
    // Rest pose: joint world times inverse bind is identity.
    glm::mat4 rest = model.worldOf(2) * model.skins[0].inverseBind[1];
    EXPECT_NEAR(glm::length(rest[3] - glm::vec4(0, 0, 0, 1)), 0, 1e-5);

    ASSERT_EQ(model.animations.size(), 1u);
    const auto& clip = model.animations[0];
    EXPECT_EQ(clip.name, "Nod");
    EXPECT_FLOAT_EQ(clip.length, 1);
    ASSERT_EQ(clip.channels.size(), 1u);
    // Negating x reverses turns about y and z: (x, -y, -z, w).
    EXPECT_LT(clip.channels[0].values[1].z, 0);
}

// Covers a path with no file and a file that is not glTF; both must end in a runtime_error.
TEST(ModelData, BadFilesNameThemselves) {
    std::string missing = temp("missing.glb");
    try {
        loadModel(missing);
        FAIL() << "a missing file loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos);
    }
    std::string junk = temp("junk.glb");
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // loadModel opens the file.
    std::ofstream(junk) << "not a model";
    EXPECT_THROW(loadModel(junk), std::runtime_error);
    std::filesystem::remove(junk);
}
