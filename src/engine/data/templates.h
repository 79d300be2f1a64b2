// Templates and scenes: XML files under the content folder that describe
// objects, their components and their fields.
//
//     <Object name="PausePanel_new" use="Kit/Dialog" title="暂停">
//       <GamePausePanel scoreText="@score"/>
//       <Object id="score" use="Kit/BigNumber" at="0 120"/>
//       <Object use="Kit/GreenButton" at="0 -200" label="继续" click="OnClickResume"/>
//     </Object>
//
// An <Object> takes name, id, use, at ("x y" or "x y z", local position),
// rotation (Euler degrees), scale, active, tag and layer. Its child elements
// are objects and components; a component's attributes (and child elements,
// for lists and records) are its fields, and `enabled="false"` disables it.
// A binding "OnClickResume" calls the nearest component up the tree that has
// the method; "@id.Method(arg)" names the object and an argument. `use` builds another template in its
// place: the other attributes are that template's parameters, components
// already there take the new fields, and <Override path="Child/Path"> reaches
// inside it. A template declares its parameters with defaults on its root
// (`label="OK"`) and reads them as "$label" (or "${label}" within text).
// "@id" names an object with that id in the same file ("@id/Child" below it).
// Scenes are a <Scene> of objects. Paths never leave the content folder.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/data/type_fwd.h"

class SceneObject;
class ContentErrors;

namespace content {

/// The folder holding scenes/, templates/, tables/ and the assets. Default: the
/// environment's RIPPLE_CONTENT, else "content".
void setRoot(std::string folder);
const std::string& root();
/// Forgets every compiled template, after content changed on disk.
void clearCache();

/// Parameters given by code, as content would write them: {{"label", "OK"}}.
using Params = std::vector<std::pair<std::string, std::string>>;

/// Builds a copy of template `path` ("Kit/Dialog") under `parent` (a root when
/// null), named after the template with "(Clone)" after it.
/// Created and enabled hooks run once every field is set. Throws ContentError
/// naming file, line and the nearest valid name when the template is unsound.
SceneObject& instantiate(std::string_view path, SceneObject* parent = nullptr, const Params& params = {});
/// Builds scene file `path` ("scenes/Front.xml" or "Front") as roots of the current world.
void loadScene(std::string_view path);
/// Makes scene index i load `scenes[i]` ("Front" is scenes/Front.xml).
void setSceneList(std::vector<std::string> scenes);
/// Compiles template or scene `file` (relative to the root) and adds its problems to `errors`.
bool check(std::string_view file, ContentErrors& errors);
bool templateExists(std::string_view path);

}  // namespace content

/// A copy of a live subtree: components and described fields copied, references
/// and bindings into the subtree pointed at the copy, those outside kept, and
/// the root's name followed by "(Clone)". Without a parent the copy is a root
/// with the original's world pose; with one it keeps the original's local pose.
/// Hooks run once everything is copied.
SceneObject& clone(const SceneObject& original, SceneObject* parent = nullptr);

/// A template field: names a template, builds copies of it.
class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }
    explicit operator bool() const { return !path_.empty(); }
    /// The name of the template's root object, which copies have before
    /// "(Clone)". Throws, like `instantiate`, when the template is unsound.
    const std::string& name() const;
    /// A new copy under `parent`; throws when empty or unsound.
    SceneObject& instantiate(SceneObject* parent = nullptr) const;
    SceneObject& instantiate(const glm::vec3& position, const glm::quat& rotation,
                             SceneObject* parent = nullptr) const;
    bool operator==(const TemplateRef&) const = default;

private:
    std::string path_;
};

/// A file under the content folder: "sprites/hat.png". Checked when content loads.
struct AssetPath {
    std::string path;
    bool operator==(const AssetPath&) const = default;
};

template <>
struct ValueCodec<TemplateRef> {
    static const ValueType& type();
};
template <>
struct ValueCodec<AssetPath> {
    static const ValueType& type();
};
