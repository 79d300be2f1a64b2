// The compiled form of a template or scene: engine-internal.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/data/templates.h"
#include "engine/data/xml_values.h"

class SceneObject;
class Component;

/// Objects in creation order (a parent always comes before its children),
/// each with its components and their field values read in advance.
struct CompiledTemplate {
    /// An attribute's text after parameters were put in, with where it was
    /// written: references resolve in the writer's file.
    struct Value {
        std::string text;
        void* scope = nullptr;
        XmlPlace place;
    };
    /// Where one reference or binding points: a node, and a component of it
    /// (-1: the object itself). A node of -1 leaves the value empty.
    struct Link {
        int node = -1;
        int component = -1;
        std::string method;
        std::string argument;
        bool hasArgument = false;
    };
    struct FieldSet {
        const FieldInfo* field = nullptr;
        std::shared_ptr<void> value;  ///< read in advance, when it holds no links
        // Values with references or bindings are read again at each build,
        // with the links found while compiling, in reading order.
        bool linked = false;
        std::string text;
        pugi::xml_node element;
        std::vector<Link> links;
        void* scope = nullptr;  ///< where "@id" is looked up, while compiling
        XmlPlace place;
    };
    struct Component {
        const TypeInfo* type = nullptr;
        std::vector<FieldSet> fields;
        bool enabled = true;
        XmlPlace place;
    };
    struct Node {
        std::string name = "Object";
        int parent = -1;
        std::vector<int> children;
        bool active = true;
        std::string tag;  ///< empty: the default
        int layer = -1;   ///< -1: the default
        glm::vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 scale{1};
        std::vector<Component> components;
    };

    std::vector<Node> nodes;
    std::vector<std::shared_ptr<XmlDocument>> documents;  ///< kept for element-form values

    /// Builds every node; returns the roots. Hooks run when it returns. A copy
    /// of a template (`asCopy`) has "(Clone)" after its root's name.
    std::vector<SceneObject*> build(SceneObject* parent, const glm::vec3* position, const glm::quat* rotation,
                                    bool asCopy) const;
};

namespace content {

/// Compiles template `path` ("Kit/Dialog") or scene `file` ("scenes/Front.xml")
/// into `out`; every problem goes to `errors`.
void compileTemplate(std::string_view path, const Params& params, CompiledTemplate& out,
                     ContentErrors& errors);
void compileScene(std::string_view file, CompiledTemplate& out, ContentErrors& errors);

/// The text of `file`, relative to the content folder; false when unreadable.
bool readText(const std::string& file, std::string& text);
/// Relative, without "..", drive letters or backslashes.
bool safePath(std::string_view path);
bool assetExists(std::string_view path);
std::string nearestTemplate(std::string_view path);
std::string nearestAsset(std::string_view path);

}  // namespace content
