// assetc-preload: writes the preloading statistics of a run scene's map sequences.
//   assetc-preload -o CONTENT_DIR SCENE.xml
// For every sequence object "Level<N>" of the scene, CONTENT_DIR/PreloadingData/Level<N>.xml; the
// endless run, which lays the hub's road, gets Endless.xml from "Level1". The segments are read
// from CONTENT_DIR/Segments. A sequence the walk cannot go through is named, and the program
// exits with 1.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/data/content_errors.h"
#include "engine/data/templates.h"
#include "engine/data/type_registry.h"
#include "engine/data/xml_values.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "road/geometry/track_material_factory.h"
#include "run/track/map_random.h"
#include "run/track/preloading_resources.h"

namespace {
constexpr const char* kEndlessFrom = "Level1";
}

int main(int argc, char** argv) {
    std::string out, scenePath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-o" && i + 1 < argc)
            out = argv[++i];
        else
            scenePath = arg;
    }
    if (out.empty() || scenePath.empty()) {
        std::fprintf(stderr, "usage: assetc-preload -o CONTENT_DIR SCENE.xml\n");
        return 2;
    }
    std::ifstream in(scenePath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    ContentErrors errors;
    XmlDocument doc;
    if (!in || !doc.parse(text.str(), scenePath, errors)) {
        std::fprintf(stderr, "%s: cannot be read\n%s", scenePath.c_str(), errors.text().c_str());
        return 1;
    }
    content::setRoot(out);
    World world;
    // Without surfaces of their own every chunk is interpolated at the default spacing, as in the run.
    SceneObject::create("TrackMaterials").addComponent<TrackMaterialFactory>();
    SceneObject& holder = SceneObject::create("GroundManager");
    PreloadingResources& tool = holder.addComponent<PreloadingResources>();
    PreloadingResources::outputRoot = out;
    const TypeInfo* sequenceType = TypeRegistry::find("MapRandom");
    XmlValueReader reader(errors, false);
    int failed = 0;
    for (pugi::xpath_node found : doc.root().select_nodes("//Object[MapRandom]")) {
        const std::string name = found.node().attribute("name").value();
        if (!name.starts_with("Level")) continue;
        SceneObject& object = SceneObject::create(name, &holder);
        MapRandom& sequence = object.addComponent<MapRandom>();
        if (!reader.readFields(*sequenceType, &sequence, doc, found.node().child("MapRandom"))) {
            std::fprintf(stderr, "%s: %s\n", name.c_str(), errors.text().c_str());
            ++failed;
            continue;
        }
    }
    // A run's buildings load all at once unless the scene's preloading entry says otherwise.
    tool.AddMapRandomInfoOneKey();
    for (const MapRandomInfo& info : tool.mapRandomList) {
        MapRandom* sequence = info.mapRandom.get();
        const std::string& name = sequence->object().name();
        if (!tool.Calculate(sequence, name, info.buildStatic)) {
            std::fprintf(stderr, "%s: no preloading file\n", name.c_str());
            ++failed;
        }
        if (name == kEndlessFrom && !tool.Calculate(sequence, "Endless", true)) ++failed;
    }
    return failed == 0 ? 0 : 1;
}
