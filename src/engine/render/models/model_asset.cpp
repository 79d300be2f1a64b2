/*
 * Loads model files into shared meshes and materials and builds scene objects from them. load()
 * returns a live cached asset or reads the file, and the constructor splits the data into meshes_
 * and materials_. instantiate() then creates the objects for the nodes first and attaches
 * renderers in a second pass. Placed copies share the asset's meshes and materials, so editing one
 * of these changes every copy.
 */
#include "engine/render/models/model_asset.h"

#include <map>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/data/templates.h"
#include "engine/render/material.h"
#include "engine/render/models/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/asset_resolver.h"

namespace {

// Weak pointers let an asset die with its last owner. Its expired entry stays in the map until
// load() replaces it.
std::map<std::string, std::weak_ptr<ModelAsset>, std::less<>>& cache() {
    static std::map<std::string, std::weak_ptr<ModelAsset>, std::less<>> loaded;
    return loaded;
}

// Keyed by folder too: tests and tools switch content folders.
std::string cacheKey(std::string_view assetName) { return content::root() + "|" + std::string(assetName); }

}  // namespace

ModelAsset::ModelAsset(ModelData data) : data_(std::move(data)) {
    // The meshes' data lives on in `meshes_` alone: a copy kept here too would hold every
    // placed model's vertices twice.
    for (auto& m : data_.meshes) meshes_.push_back(std::make_shared<Mesh>(std::move(m)));
    // From here on, mesh indices must be checked against meshes_, since data_.meshes is empty.
    data_.meshes.clear();
    data_.meshes.shrink_to_fit();
    for (const auto& mm : data_.materials) {
        auto material = std::make_shared<Material>(mm.transparent ? "Lit Transparent" : "Lit");
        material->name = mm.name;
        material->setColor("_Color", mm.baseColor);
        if (mm.doubleSided) material->setFloat("_Cull", 0);
        materials_.push_back(std::move(material));
    }
    // The fallback has to stay last: instantiate() finds it with back() and counts the model's own
    // materials as size() - 1.
    materials_.push_back(std::make_shared<Material>("Lit"));
}

std::shared_ptr<ModelAsset> ModelAsset::loaded(std::string_view assetName) {
    auto it = cache().find(cacheKey(assetName));
    return it == cache().end() ? nullptr : it->second.lock();
}

std::shared_ptr<ModelAsset> ModelAsset::load(std::string_view assetName) {
    const std::string key = cacheKey(assetName);
    if (auto asset = loaded(assetName)) return asset;
    AssetResolver resolver(content::root());
    auto file = resolver.resolve(assetName);
    if (!file) throw std::runtime_error(fmt::format("{}: no such model in {}", assetName, content::root()));
    auto asset = std::make_shared<ModelAsset>(loadModel(*file));
    // Stored only after loading succeeds, so a failed load adds no entry and the next call tries
    // again.
    cache()[key] = asset;
    return asset;
}

SceneObject& ModelAsset::instantiate(SceneObject* parent) const {
    SceneObject& top = SceneObject::create(data_.name.empty() ? "Model" : data_.name, parent);
    std::vector<SceneObject*> objects(data_.nodes.size(), nullptr);
    // Parents come before children when walked from the roots.
    std::vector<int> order = data_.roots;
    // The list grows while it is walked, so the loop goes by index; push_back would invalidate
    // iterators. Roots {0} with children {2, 1} give 0, 2, 1. The child links must form a tree: a
    // cycle would never end.
    for (size_t i = 0; i < order.size(); ++i)
        for (int c : data_.nodes[size_t(order[i])].children) order.push_back(c);
    for (int index : order) {
        const ModelNode& n = data_.nodes[size_t(index)];
        SceneObject* under = n.parent >= 0 ? objects[size_t(n.parent)] : &top;
        SceneObject& o = SceneObject::create(n.name.empty() ? "Node" : n.name, under);
        o.setLocalPosition(n.position);
        o.setLocalRotation(n.rotation);
        o.setLocalScale(n.scale);
        // Nodes that no root reaches keep a null entry here and get no renderer below.
        objects[size_t(index)] = &o;
    }
    auto materialsOf = [&](int mesh) {
        std::vector<std::shared_ptr<Material>> out;
        // With two materials of its own, the model has three in materials_: slots 0 and 1 pick
        // theirs, and -1 or anything higher picks the fallback. A mesh without slots still gets
        // one material.
        for (int m : data_.meshMaterials[size_t(mesh)])
            out.push_back(m >= 0 && m < int(materials_.size()) - 1 ? materials_[size_t(m)]
                                                                   : materials_.back());
        if (out.empty()) out.push_back(materials_.back());
        return out;
    };
    // Runs after all objects are made, because a skin may name joints that come later in the node
    // list.
    for (size_t i = 0; i < data_.nodes.size(); ++i) {
        const ModelNode& n = data_.nodes[i];
        if (n.mesh < 0 || n.mesh >= int(meshes_.size()) || !objects[i]) continue;
        const auto& mesh = meshes_[size_t(n.mesh)];
        // Skinning needs both a valid skin and per-vertex weights; a mesh lacking either is drawn
        // as a plain one.
        if (n.skin >= 0 && n.skin < int(data_.skins.size()) && !mesh->data().skin.empty()) {
            const ModelSkin& skin = data_.skins[size_t(n.skin)];
            auto& r = objects[i]->addComponent<SkinnedMeshRenderer>();
            r.mesh = mesh;
            r.sharedMaterials = materialsOf(n.mesh);
            // An invalid joint adds a null bone instead of being skipped, which keeps bones and
            // bindPoses matched by index.
            for (int joint : skin.joints)
                r.bones.emplace_back(joint >= 0 && joint < int(objects.size()) ? objects[size_t(joint)]
                                                                               : nullptr);
            // glTF's bind poses take the model's space to each bone's; the
            // renderer wants them from the top object's space, which is the same.
            r.bindPoses = skin.inverseBind;
        } else {
            auto& r = objects[i]->addComponent<MeshRenderer>();
            r.mesh = mesh;
            r.sharedMaterials = materialsOf(n.mesh);
        }
    }
    return top;
}
