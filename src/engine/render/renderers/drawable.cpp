#include "engine/render/renderers/drawable.h"

#include "engine/render/material.h"
#include "engine/render/render_scene.h"
#include "engine/render/world_bend.h"
#include "engine/scene/world.h"

namespace {

// Entries in the order the renderers were made; a freed one leaves a null, and the
// list closes up once half of it is empty.
struct MadeList {
    std::vector<Drawable*> entries;
    size_t empty = 0;
};

MadeList& madeList() {
    static MadeList* list = new MadeList;  // kept to the end: renderers of static worlds go last
    return *list;
}

// Those changed since the last take, the same way: a freed one leaves a null.
MadeList& changedList() {
    static MadeList* list = new MadeList;
    return *list;
}

}  // namespace

Drawable::Drawable() : madeIn_(World::currentOrNull()) {
    MadeList& list = madeList();
    madeAt_ = list.entries.size();
    list.entries.push_back(this);
    markChanged();
}

Drawable::~Drawable() {
    if (changedAt_ != kUnchanged) {
        MadeList& changed = changedList();
        changed.entries[changedAt_] = nullptr;
        if (++changed.empty * 2 > changed.entries.size()) {
            size_t kept = 0;
            for (Drawable* d : changed.entries) {
                if (!d) continue;
                d->changedAt_ = kept;
                changed.entries[kept++] = d;
            }
            changed.entries.resize(kept);
            changed.empty = 0;
        }
    }
    MadeList& list = madeList();
    list.entries[madeAt_] = nullptr;
    if (++list.empty * 2 <= list.entries.size()) return;
    size_t kept = 0;
    for (Drawable* d : list.entries) {
        if (!d) continue;
        d->madeAt_ = kept;
        list.entries[kept++] = d;
    }
    list.entries.resize(kept);
    list.empty = 0;
}

std::span<Drawable* const> Drawable::made() { return madeList().entries; }

void Drawable::markChanged() {
    if (changedAt_ != kUnchanged) return;
    MadeList& changed = changedList();
    changedAt_ = changed.entries.size();
    changed.entries.push_back(this);
}

std::vector<Drawable*> Drawable::takeChanged() {
    MadeList& changed = changedList();
    std::vector<Drawable*> out;
    out.reserve(changed.entries.size() - changed.empty);
    for (Drawable* d : changed.entries)
        if (d) {
            d->changedAt_ = kUnchanged;
            out.push_back(d);
        }
    changed.entries.clear();
    changed.empty = 0;
    return out;
}

Material* Drawable::material() {
    if (sharedMaterials.empty() || !sharedMaterials[0]) return nullptr;
    if (!ownMaterial_) {
        sharedMaterials[0] = sharedMaterials[0]->clone();
        ownMaterial_ = true;
        markChanged();
    }
    return sharedMaterials[0].get();
}

void Drawable::setSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::move(material));
    else
        sharedMaterials[0] = std::move(material);
    ownMaterial_ = false;
    markChanged();
}

WorldBend Drawable::bend() const {
    if (sharedMaterials.empty() || !sharedMaterials[0]) return {};
    return sharedMaterials[0]->bend();
}

void Drawable::onEnabled() { RenderScene::add(*this); }

void Drawable::onDisabled() { RenderScene::remove(*this); }

void Drawable::onDestroyed() {
    RenderScene::remove(*this);
    // Another renderer of the object may now be its first.
    for (Drawable* other : object().getComponents<Drawable>())
        if (other != this) other->markChanged();
}
