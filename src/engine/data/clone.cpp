// Copies a live subtree through the described fields of its components.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace {

/// Originals and their copies, sorted by original once the tree is copied.
class Remap {
public:
    void add(const Object* original, Object* copy) { pairs_.emplace_back(original, copy); }
    // Has to run after the last add and before the first find, which searches by halves and needs
    // the order.
    void seal() { std::sort(pairs_.begin(), pairs_.end()); }
    /// The copy of `original`, or null when it lies outside the subtree.
    Object* find(const Object* original) const {
        // The null copy sorts ahead of a real one, so the search lands on the pair for this
        // original if there is one.
        auto it = std::lower_bound(pairs_.begin(), pairs_.end(),
                                   std::pair<const Object*, Object*>(original, nullptr));
        return it != pairs_.end() && it->first == original ? it->second : nullptr;
    }
    void reserve(std::size_t n) { pairs_.reserve(n); }

private:
    std::vector<std::pair<const Object*, Object*>> pairs_;
};

// Tells whether a value of this type can contain a reference or binding, looking through lists,
// map values and record fields. Answers are remembered per type, so the walk is not repeated for
// each copied value.
bool holdsLinks(const ValueType& type) {
    static std::unordered_map<const ValueType*, bool> known;
    if (auto it = known.find(&type); it != known.end()) return it->second;
    known[&type] = false;  // a record that holds itself holds no links through that path
    bool links = false;
    switch (type.kind) {
        case ValueKind::Reference:
        case ValueKind::Binding:
            links = true;
            break;
        case ValueKind::List:
        case ValueKind::Map:
            links = holdsLinks(type.element());
            break;
        case ValueKind::Record:
            for (const FieldInfo* f : type.record().allFields()) links = links || holdsLinks(*f->type);
            break;
        default:
            break;
    }
    known[&type] = links;
    return links;
}

// Copies one value and redirects links that point into the copied subtree to the matching copies.
// Containers and records recurse until they reach a link or a part without links, which is
// assigned whole. The remap must already be sealed.
void copyValue(const ValueType& type, void* dst, const void* src, const Remap& remap) {
    if (!holdsLinks(type)) {
        type.assign(dst, src);
        return;
    }
    switch (type.kind) {
        case ValueKind::Reference:
        case ValueKind::Binding: {
            SceneObject* object = nullptr;
            Component* component = nullptr;
            type.getRef(src, object, component);
            const Object* target = object ? static_cast<const Object*>(object) : component;
            // Assigned first so that a null link or one leading outside the subtree is already
            // complete when the function returns below. Only a link with a copy is then
            // overwritten.
            type.assign(dst, src);
            Object* copy = target ? remap.find(target) : nullptr;
            if (!copy) return;  // outside the subtree: kept
            if (object) {
                // The cast back is sound because add pairs scene objects with scene objects and
                // components with components.
                type.setRef(dst, static_cast<SceneObject*>(copy), nullptr);
            } else {
                type.setRef(dst, nullptr, static_cast<Component*>(copy));
            }
            return;
        }
        case ValueKind::List: {
            std::size_t n = type.size(src);
            type.resize(dst, n);
            for (std::size_t i = 0; i < n; ++i)
                copyValue(type.element(), type.at(dst, i), type.at(const_cast<void*>(src), i), remap);
            return;
        }
        case ValueKind::Map: {
            // Emptied first so that entries the new component already had do not survive beside
            // the copied ones. Keys are passed on unchanged; only the values are remapped.
            type.resize(dst, 0);
            std::size_t n = type.size(src);
            for (std::size_t i = 0; i < n; ++i)
                copyValue(type.element(), type.insert(dst, type.keyAt(src, i)),
                          type.at(const_cast<void*>(src), i), remap);
            return;
        }
        case ValueKind::Record: {
            const TypeInfo& info = type.record();
            // Settles the fields without links in one go; the loop then redoes just those that
            // hold some.
            type.assign(dst, src);
            for (const FieldInfo* f : info.allFields())
                if (holdsLinks(*f->type))
                    copyValue(*f->type, info.address(dst, *f), info.address(const_cast<void*>(src), *f),
                              remap);
            return;
        }
        default:
            type.assign(dst, src);
    }
}

// A component whose fields still have to be copied once the whole tree exists.
struct Copied {
    const TypeInfo* type;
    const Component* original;
    Component* copy;
};

// Builds the objects and empty components of the copy, parents before children, and notes each
// pair. Field values wait for clone, because a component here may refer to one further down that
// has no copy yet. The root's own transform is also left to clone.
void copyTree(const SceneObject& original, SceneObject& copy, Remap& remap, std::vector<Copied>& components,
              std::vector<std::pair<const SceneObject*, SceneObject*>>& objects) {
    remap.add(&original, &copy);
    objects.emplace_back(&original, &copy);
    copy.setTag(original.tag());
    copy.setLayer(original.layer());
    for (Component* c : original.components()) {
        // Whatever is skipped here gets no entry in the remap, so links to it from copied
        // components keep pointing at the original.
        if (c->destroying()) continue;
        const TypeInfo* type = TypeRegistry::find(typeid(*c));
        if (!type || !type->create) {
            // Warned about once per component type, however many objects carry it.
            if (Console::once("clone:" + c->typeName()))
                Console::warning("{} is not registered, so copies of {} lack it", c->typeName(),
                                 original.path());
            continue;
        }
        Component* made = copy.addComponent(type->name);
        if (!made) continue;
        remap.add(c, made);
        components.push_back({type, c, made});
    }
    for (SceneObject* child : original.children()) {
        if (child->destroying()) continue;
        SceneObject& childCopy = SceneObject::create(child->name(), &copy);
        childCopy.setLocalPosition(child->localPosition());
        childCopy.setLocalRotation(child->localRotation());
        childCopy.setLocalScale(child->localScale());
        copyTree(*child, childCopy, remap, components, objects);
    }
}

}  // namespace

// Works in passes: create the tree, seal the remap, copy fields, then apply the active flags. Only
// the root's name changes, so "Ball" becomes "Ball(Clone)" while its children keep theirs.
SceneObject& clone(const SceneObject& original, SceneObject* parent) {
    // Declared first so that its scope spans creation, field copying and the final switches.
    World::HookBatch batch;
    SceneObject& root = SceneObject::create(original.name() + "(Clone)", parent);
    // Under a parent the local pose is reused: an original at local (1,0,0) is again at (1,0,0)
    // relative to the new parent. Without one, the copy takes the original's world position and
    // rotation.
    if (parent) {
        root.setLocalPosition(original.localPosition());
        root.setLocalRotation(original.localRotation());
    } else {
        root.setPosition(original.position());
        root.setRotation(original.rotation());
    }
    root.setLocalScale(original.localScale());
    Remap remap;
    remap.reserve(256);
    std::vector<Copied> components;
    components.reserve(64);
    std::vector<std::pair<const SceneObject*, SceneObject*>> objects;
    objects.reserve(64);
    copyTree(original, root, remap, components, objects);
    remap.seal();
    for (const Copied& c : components) {
        void* to = c.type->cast(*c.copy);
        const void* from = c.type->cast(const_cast<Component&>(*c.original));
        for (const FieldInfo* f : c.type->allFields()) {
            // Negative means not worked out yet; the answer stays on the field description for
            // later clones.
            if (f->holdsLinks < 0) f->holdsLinks = holdsLinks(*f->type);
            void* dst = c.type->address(to, *f);
            const void* src = c.type->address(const_cast<void*>(from), *f);
            if (f->holdsLinks) {
                copyValue(*f->type, dst, src, remap);
            } else {
                f->type->assign(dst, src);
            }
        }
        if (!c.original->enabled()) c.copy->setEnabled(false);
    }
    // Copies are only ever switched off here, never on, and only after all fields have their
    // values.
    for (auto& [from, to] : objects)
        if (!from->activeSelf()) to->setActive(false);
    return root;
}
