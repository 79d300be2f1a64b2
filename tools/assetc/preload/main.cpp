// assetc-preload: writes the preloading statistics of the run scenes' map sequences.
//   assetc-preload -o CONTENT_DIR SCENE.xml...
// For every sequence object "Level<N>" of a level scene, CONTENT_DIR/PreloadingData/Level<N>.xml;
// the sequence of the scene that is not in level mode (the fishing run's river) gets Endless.xml,
// which that run reads. The segments are read from CONTENT_DIR/Segments. A sequence the walk
// cannot go through is named, and the program exits with 1.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/content_errors.h"
#include "engine/data/templates.h"
#include "engine/data/type_registry.h"
#include "engine/data/xml_values.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "road/geometry/materials/track_material_factory.h"
#include "run/track/ground/preloading_resources.h"
#include "run/track/sequence/map_random.h"

namespace {

constexpr const char* kEndless = "Endless";

/// Reads the sequences of the scene at `path` as children of `holder`, each named after the file it
/// is to write; the number of sequences that could not be read.
int readSequences(const std::string& path, SceneObject& holder) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    ContentErrors errors;
    XmlDocument doc;
    if (!in || !doc.parse(text.str(), path, errors)) {
        std::fprintf(stderr, "%s: cannot be read\n%s", path.c_str(), errors.text().c_str());
        return 1;
    }
    const bool endless = bool(doc.root().select_node("//GameControl[@isLevelMode='false']"));
    const TypeInfo* sequenceType = TypeRegistry::find("MapRandom");
    XmlValueReader reader(errors, false);
    int failed = 0, endlessCount = 0;
    for (pugi::xpath_node found : doc.root().select_nodes("//Object[MapRandom]")) {
        std::string name = found.node().attribute("name").value();
        if (endless) {
            name = kEndless;
            if (++endlessCount > 1) {
                std::fprintf(stderr, "%s: more than one sequence for the endless run\n", path.c_str());
                ++failed;
                continue;
            }
        } else if (!name.starts_with("Level")) {
            continue;
        }
        MapRandom& sequence = SceneObject::create(name, &holder).addComponent<MapRandom>();
        if (!reader.readFields(*sequenceType, &sequence, doc, found.node().child("MapRandom"))) {
            std::fprintf(stderr, "%s: %s: %s\n", path.c_str(), name.c_str(), errors.text().c_str());
            ++failed;
        }
    }
    return failed;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    std::vector<std::string> scenes;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-o" && i + 1 < argc)
            out = argv[++i];
        else
            scenes.push_back(arg);
    }
    if (out.empty() || scenes.empty()) {
        std::fprintf(stderr, "usage: assetc-preload -o CONTENT_DIR SCENE.xml...\n");
        return 2;
    }
    content::setRoot(out);
    World world;
    // Without surfaces of their own every chunk is interpolated at the default spacing, as in the run.
    SceneObject::create("TrackMaterials").addComponent<TrackMaterialFactory>();
    SceneObject& holder = SceneObject::create("GroundManager");
    PreloadingResources& tool = holder.addComponent<PreloadingResources>();
    PreloadingResources::outputRoot = out;
    int failed = 0;
    for (const std::string& scene : scenes) failed += readSequences(scene, holder);
    // A run's buildings load all at once unless the scene's preloading entry says otherwise.
    tool.AddMapRandomInfoOneKey();
    for (const MapRandomInfo& info : tool.mapRandomList) {
        MapRandom* sequence = info.mapRandom.get();
        const std::string& name = sequence->object().name();
        if (!tool.Calculate(sequence, name, info.buildStatic)) {
            std::fprintf(stderr, "%s: no preloading file\n", name.c_str());
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
