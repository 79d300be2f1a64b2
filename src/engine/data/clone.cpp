// Copies a live subtree through the described fields of its components.
#include <unordered_map>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace {

using Remap = std::unordered_map<const Object*, Object*>;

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
            type.assign(dst, src);
            auto it = target ? remap.find(target) : remap.end();
            if (it == remap.end()) return;  // outside the subtree: kept
            if (object) {
                type.setRef(dst, static_cast<SceneObject*>(it->second), nullptr);
            } else {
                type.setRef(dst, nullptr, static_cast<Component*>(it->second));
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
            type.resize(dst, 0);
            std::size_t n = type.size(src);
            for (std::size_t i = 0; i < n; ++i)
                copyValue(type.element(), type.insert(dst, type.keyAt(src, i)),
                          type.at(const_cast<void*>(src), i), remap);
            return;
        }
        case ValueKind::Record: {
            const TypeInfo& info = type.record();
            type.assign(dst, src);
            for (const FieldInfo* f : info.allFields())
                if (holdsLinks(*f->type))
                    copyValue(*f->type, f->in(info.upcast(dst, *f->owner)),
                              f->in(info.upcast(const_cast<void*>(src), *f->owner)), remap);
            return;
        }
        default:
            type.assign(dst, src);
    }
}

struct Copied {
    const TypeInfo* type;
    const Component* original;
    Component* copy;
};

void copyTree(const SceneObject& original, SceneObject& copy, Remap& remap, std::vector<Copied>& components,
              std::vector<std::pair<const SceneObject*, SceneObject*>>& objects) {
    remap[&original] = &copy;
    objects.emplace_back(&original, &copy);
    copy.setTag(original.tag());
    copy.setLayer(original.layer());
    for (Component* c : original.components()) {
        if (c->destroying()) continue;
        const TypeInfo* type = TypeRegistry::find(typeid(*c));
        if (!type || !type->create) {
            if (Console::once("clone:" + c->typeName()))
                Console::warning("{} is not registered, so copies of {} lack it", c->typeName(),
                                 original.path());
            continue;
        }
        Component* made = copy.addComponent(type->name);
        if (!made) continue;
        remap[c] = made;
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

SceneObject& clone(const SceneObject& original, SceneObject* parent) {
    World::HookBatch batch;
    SceneObject& root = SceneObject::create(original.name() + "(Clone)", parent);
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
    for (const Copied& c : components) {
        void* to = c.type->cast(*c.copy);
        const void* from = c.type->cast(const_cast<Component&>(*c.original));
        for (const FieldInfo* f : c.type->allFields()) {
            if (f->holdsLinks < 0) f->holdsLinks = holdsLinks(*f->type);
            void* dst = f->in(c.type->upcast(to, *f->owner));
            const void* src = f->in(c.type->upcast(const_cast<void*>(from), *f->owner));
            if (f->holdsLinks) {
                copyValue(*f->type, dst, src, remap);
            } else {
                f->type->assign(dst, src);
            }
        }
        if (!c.original->enabled()) c.copy->setEnabled(false);
    }
    for (auto& [from, to] : objects)
        if (!from->activeSelf()) to->setActive(false);
    return root;
}
