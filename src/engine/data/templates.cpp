// Building copies of compiled templates: objects made, values assigned and
// references pointed at the new objects, all inside one hook batch.
#include "engine/data/templates.h"
#include "engine/data/scene_names.h"

#include <memory>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/data/content_errors.h"
#include "engine/data/method_binding.h"
#include "engine/data/template_compiler.h"
#include "engine/data/type.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

// ---------------------------------------------------------------- value codecs

namespace {

// Surrounding space is dropped first. An empty path is accepted and stored as empty, so a value
// can be cleared; a non-empty one that fails safePath returns false and leaves `out` as it was.
bool parsePath(std::string_view text, std::string& out) {
    text = text::trim(text);
    if (!text.empty() && !content::safePath(text)) return false;
    out = std::string(text);
    return true;
}

}  // namespace

// The descriptor is filled in once, on the first call, and the same object is returned from then
// on, so callers may keep its address.
const ValueType& ValueCodec<TemplateRef>::type() {
    static const ValueType type = [] {
        ValueType t;
        reflect::fillCommon<TemplateRef>(t);
        t.name = "template";
        t.word = true;
        t.path = PathKind::Template;
        // The path goes into a local first, so the stored reference is replaced only when the text
        // was accepted.
        t.parse = [](std::string_view text, void* out) {
            std::string path;
            if (!parsePath(text, path)) return false;
            *static_cast<TemplateRef*>(out) = TemplateRef(std::move(path));
            return true;
        };
        t.format = [](const void* v, std::string& out) { out = static_cast<const TemplateRef*>(v)->path(); };
        return t;
    }();
    return type;
}

const ValueType& ValueCodec<AssetPath>::type() {
    static const ValueType type = [] {
        ValueType t;
        reflect::fillCommon<AssetPath>(t);
        t.name = "asset";
        t.word = true;
        t.path = PathKind::Asset;
        // parsePath can write straight into the stored value because it touches its output only on
        // success.
        t.parse = [](std::string_view text, void* out) {
            return parsePath(text, static_cast<AssetPath*>(out)->path);
        };
        t.format = [](const void* v, std::string& out) { out = static_cast<const AssetPath*>(v)->path; };
        return t;
    }();
    return type;
}

namespace {

// Holds only templates compiled without parameters, keyed by path. Entries are shared pointers, so
// a build in progress keeps its template alive even if the cache is cleared meanwhile.
std::unordered_map<std::string, std::shared_ptr<const CompiledTemplate>>& cache() {
    static std::unordered_map<std::string, std::shared_ptr<const CompiledTemplate>> compiled;
    return compiled;
}

/// Points references and bindings at the objects just built.
class LinkApplier : public XmlValueReader {
public:
    // Keeps references to both tables, not copies, so they must outlive the applier. Both are
    // indexed by node, and the inner component list by the component's position in that node.
    LinkApplier(ContentErrors& errors, const std::vector<SceneObject*>& objects,
                const std::vector<std::vector<Component*>>& components)
        : XmlValueReader(errors, false), objects_(objects), components_(components) {}
    // Both must be set before each value is read: `links` to that field's list and `next` back to
    // 0.
    const std::vector<CompiledTemplate::Link>* links = nullptr;
    size_t next = 0;

protected:
    // The text is ignored, since targets were resolved while compiling. Each call takes the next
    // link, so this read must meet references and bindings in the same order as the compiler did.
    // In a list of three references, the second call uses links[1].
    bool readSpecial(const ValueType& type, std::string_view, void* out, XmlPlace,
                     std::string_view) override {
        const CompiledTemplate::Link& link = (*links)[next++];
        // An empty link has still used up its place in the list, so the links after it stay
        // matched to their values.
        if (link.node < 0) return true;
        // With component -1 a reference gets the object and a null component, while a binding is
        // left unset because it needs a component to call.
        Component* component = link.component >= 0 ? components_[link.node][link.component] : nullptr;
        if (type.kind == ValueKind::Reference) {
            type.setRef(out, objects_[link.node], component);
        } else if (component) {
            *static_cast<MethodBinding*>(out) = link.hasArgument
                                                    ? MethodBinding(*component, link.method, link.argument)
                                                    : MethodBinding(*component, link.method);
        }
        return true;
    }

private:
    const std::vector<SceneObject*>& objects_;
    const std::vector<std::vector<Component*>>& components_;
};

// Parameters change the compiled result, so a call with any neither reads nor fills the cache and
// compiles afresh. Errors throw before the store, so a failed template is never cached and the
// next call tries again.
std::shared_ptr<const CompiledTemplate> compiledTemplate(std::string_view path,
                                                         const content::Params& params) {
    if (params.empty()) {
        auto it = cache().find(std::string(path));
        if (it != cache().end()) return it->second;
    }
    auto compiled = std::make_shared<CompiledTemplate>();
    ContentErrors errors;
    content::compileTemplate(path, params, *compiled, errors);
    if (!errors.empty()) throw ContentError(std::move(errors));
    if (params.empty()) cache()[std::string(path)] = compiled;
    return compiled;
}

}  // namespace

void content::clearCache() { cache().clear(); }

// ---------------------------------------------------------------- building

std::vector<SceneObject*> CompiledTemplate::build(SceneObject* parent, const glm::vec3* position,
                                                  const glm::quat* rotation, bool asCopy) const {
    // Declared first so that it is destroyed last: the batch stays open until fields, links,
    // placement and active states are all set.
    World::HookBatch batch;
    std::vector<SceneObject*> objects(nodes.size());
    std::vector<std::vector<::Component*>> components(nodes.size());
    std::vector<SceneObject*> roots;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node& n = nodes[i];
        // Parents precede their children in `nodes`, so objects[n.parent] is already filled in.
        // Only nodes with parent -1 go under the caller's parent.
        SceneObject* under = n.parent >= 0 ? objects[n.parent] : parent;
        SceneObject& object =
            SceneObject::create(asCopy && n.parent < 0 ? n.name + "(Clone)" : n.name, under);
        objects[i] = &object;
        if (n.parent < 0) roots.push_back(&object);
        object.setLocalPosition(n.position);
        object.setLocalRotation(n.rotation);
        object.setLocalScale(n.scale);
        if (!n.tag.empty()) object.setTag(n.tag);
        if (n.layer >= 0) object.setLayer(n.layer);
        for (const Component& c : n.components) {
            ::Component* made = object.addComponent(c.type->name);
            // A null result is stored too, because links and the second pass find components by
            // position: if component 0 is missing, component 1 must still be at index 1.
            components[i].push_back(made);
            if (!made) continue;
            void* self = c.type->cast(*made);
            for (const FieldSet& set : c.fields) {
                // Linked fields wait for the second pass, as their targets may not exist yet.
                if (set.linked || !set.value) continue;
                set.field->type->assign(c.type->address(self, *set.field), set.value.get());
            }
            if (!c.enabled) made->setEnabled(false);
        }
    }
    ContentErrors errors;
    // A second pass over the finished tables lets a reference in node 0 point to node 5, or to a
    // component added later on its own object.
    LinkApplier applier(errors, objects, components);
    for (size_t i = 0; i < nodes.size(); ++i) {
        for (size_t k = 0; k < nodes[i].components.size(); ++k) {
            const Component& c = nodes[i].components[k];
            ::Component* made = components[i][k];
            if (!made) continue;
            void* self = c.type->cast(*made);
            for (const FieldSet& set : c.fields) {
                if (!set.linked) continue;
                applier.links = &set.links;
                applier.next = 0;
                void* field = c.type->address(self, *set.field);
                if (set.element) {
                    applier.readElement(*set.field->type, *set.place.document, set.element, field,
                                        set.field->name);
                } else {
                    applier.readText(*set.field->type, set.text, field, set.place, set.field->name);
                }
            }
        }
    }
    // A given position or rotation replaces what the first root got from its node; other roots
    // keep theirs.
    if (!roots.empty()) {
        if (position) roots[0]->setPosition(*position);
        if (rotation) roots[0]->setRotation(*rotation);
    }
    // Switched off last, after components are added and links applied.
    for (size_t i = 0; i < nodes.size(); ++i)
        if (!nodes[i].active) objects[i]->setActive(false);
    return roots;
}

SceneObject& content::instantiate(std::string_view path, SceneObject* parent, const Params& params) {
    // The temporary shared pointer lives until the whole expression ends, so the template outlasts
    // its build. The compiled template must have at least one root for front().
    return *compiledTemplate(path, params)->build(parent, nullptr, nullptr, true).front();
}

void content::loadScene(std::string_view path) {
    std::string file(path);
    // "Front" becomes "scenes/Front.xml", while a name already ending in ".xml" is taken as
    // relative to the content folder. The path check follows, so it sees the final name.
    if (!file.ends_with(".xml")) file = "scenes/" + file + ".xml";
    if (!safePath(file))
        throw ContentError([&] {
            ContentErrors e;
            e.add(file, 0, "scene path leaves the content folder");
            return e;
        }());
    // Scenes are compiled on each load and not cached. Errors throw before build, so a faulty
    // scene creates no objects.
    CompiledTemplate compiled;
    ContentErrors errors;
    compileScene(file, compiled, errors);
    if (!errors.empty()) throw ContentError(std::move(errors));
    compiled.build(nullptr, nullptr, nullptr, false);
}

bool content::check(std::string_view file, ContentErrors& errors) {
    CompiledTemplate compiled;
    // The caller's list may already hold problems from other files, so success means that none
    // were added here.
    size_t before = errors.size();
    std::string name(file);
    if (name.starts_with("templates/") && name.ends_with(".xml")) {
        // Cuts the 10 characters of "templates/" and the 4 of ".xml": "templates/Kit/Dialog.xml"
        // has 24, leaving the 10 of "Kit/Dialog". Both matches together need at least 14
        // characters, so the length cannot go below zero.
        compileTemplate(name.substr(10, name.size() - 14), {}, compiled, errors);
    } else {
        compileScene(name, compiled, errors);
    }
    return errors.size() == before;
}

SceneObject& TemplateRef::instantiate(SceneObject* parent) const {
    return content::instantiate(path_, parent);
}

SceneObject& TemplateRef::instantiate(const glm::vec3& position, const glm::quat& rotation,
                                      SceneObject* parent) const {
    return *compiledTemplate(path_, {})->build(parent, &position, &rotation, true).front();
}

// Gives the first node's name without "(Clone)", compiling the template if needed, which can
// throw. The string belongs to the cached template, so don't keep the reference past clearCache.
const std::string& TemplateRef::name() const { return compiledTemplate(path_, {})->nodes.front().name; }

namespace {
std::vector<std::string>& sceneList() {
    static std::vector<std::string> list;
    return list;
}
}  // namespace

std::string content::sceneName(int index) {
    const std::vector<std::string>& list = sceneList();
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)]
                                                               : std::string();
}

void content::setSceneList(std::vector<std::string> scenes) {
    // Copied before the move below empties `scenes`. sceneName reads this list, while the loader
    // keeps its own copy.
    sceneList() = scenes;
    Scenes::setLoader([scenes = std::move(scenes)](int index) {
        // With three scenes the valid indexes are 0 to 2, so 3 throws "no scene 3: the list has
        // 3", whereas sceneName returns an empty string for it.
        if (index < 0 || index >= static_cast<int>(scenes.size())) {
            ContentErrors errors;
            errors.add({}, 0, fmt::format("no scene {}: the list has {}", index, scenes.size()));
            throw ContentError(std::move(errors));
        }
        loadScene(scenes[static_cast<size_t>(index)]);
    });
}
