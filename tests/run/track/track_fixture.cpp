/*
 * Gives each road test a temporary content folder of its own and puts the shared roots and game
 * state back afterwards. Both the content root and the XML asset root point at that folder, so the
 * files written by put and putTemplate are the ones looked up under either root. The fault count
 * is cleared at the start and checked at the end, so a fault anywhere in between fails the test.
 * Road pieces are built as an object tree first, then given a Ground whose path refers to the
 * nodes.
 */
#include "track_fixture.h"

#include <fstream>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/data/templates.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_store.h"
#include "road/format/xml_reader.h"
#include "run/core/game/master.h"
#include "run/track/ground/ground.h"

namespace fs = std::filesystem;

TrackTest::TrackTest()
    : dir(fs::temp_directory_path() /
          ("track_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // Files left by a run that ended early would otherwise be read as part of this test.
    fs::remove_all(dir);
    fs::create_directories(dir);
    content::setRoot(dir.string());
    content::clearCache();
    XmlDataFile::setAssetRoot(dir.string());
    save = SaveStore::open({});
    Faults::reset();
    Master::gameState = GameState::Running;  // the road works while the run runs
}

TrackTest::~TrackTest() {
    EXPECT_EQ(Faults::count(), 0) << "unexpected faults";
    Master::gameState = GameState::None;
    save.reset();
    const char* env = std::getenv("RIPPLE_CONTENT");
    content::setRoot(env && *env ? env : "content");
    content::clearCache();
    XmlDataFile::setAssetRoot(env && *env ? env : "content");
    fs::remove_all(dir);
}

void TrackTest::put(const std::string& path, const std::string& text) {
    fs::create_directories((dir / path).parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // caller loads it.
    std::ofstream(dir / path) << text;
}

void TrackTest::putTemplate(const std::string& path, const std::string& body) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name: "a/rock" and "rock"
    // both give "rock".
    const std::string name = path.substr(path.find_last_of('/') + 1);
    put("templates/" + path + ".xml", "<Object name=\"" + name + "\">" + body + "</Object>");
}

ProbeRunner& TrackTest::makePlayer(glm::vec3 at) {
    SceneObject& player = SceneObject::create("Player");
    player.setPosition(at);
    return player.addComponent<ProbeRunner>();
}

Ground& TrackTest::makePiece(const std::string& name, const std::vector<glm::vec3>& nodes, bool solid) {
    SceneObject& root = SceneObject::create(name);
    GroundTrackNode path;
    for (size_t i = 0; i < nodes.size(); ++i) {
        SceneObject& node = SceneObject::create("node" + std::to_string(i), &root);
        node.setLocalPosition(nodes[i]);
        // The last node has none after it and takes the direction of the segment before, so a
        // piece needs at least two nodes.
        const glm::vec3 ahead = i + 1 < nodes.size() ? nodes[i + 1] - nodes[i] : nodes[i] - nodes[i - 1];
        node.setLocalRotation(math::lookRotation(glm::vec3(ahead.x, 0, ahead.z)));
        path.nodes.push_back(node);
        if (solid && i + 1 < nodes.size()) {
            SceneObject& floor = SceneObject::create("floor" + std::to_string(i), &root);
            floor.setLayer(layers::index("Ground"));
            // Half the box's thickness below the midpoint, so its top lies on a level path. Nodes
            // at z 0 and 40 give a centre of (0, -0.5, 20) and a length of 40.5, the extra half
            // unit closing the seams.
            floor.setLocalPosition((nodes[i] + nodes[i + 1]) * 0.5f - glm::vec3(0, 0.5f, 0));
            floor.setLocalRotation(math::lookRotation(nodes[i + 1] - nodes[i]));
            floor.addComponent<BoxCollider>().size = {12, 1, glm::distance(nodes[i], nodes[i + 1]) + 0.5f};
        }
    }
    SceneObject::create("Point_A", &root).setLocalPosition(nodes.front());
    SceneObject::create("Point_B", &root).setLocalPosition(nodes.back());
    Ground& ground = root.addComponent<Ground>();
    ground.trackNodes.push_back(path);
    return ground;
}

Ground& TrackTest::straightPiece(const std::string& name, float length, bool solid) {
    std::vector<glm::vec3> nodes;
    // Stopping a unit short keeps the last step off the end node: 200 gives 0, 40, 80, 120, 160
    // and then 200. A length of 1 or less would leave a single node.
    for (float z = 0; z < length - 1; z += 40) nodes.push_back({0, 0, z});
    nodes.push_back({0, 0, length});
    return makePiece(name, nodes, solid);
}
