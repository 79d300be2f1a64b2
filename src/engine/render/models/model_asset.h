// A loaded model file made ready to place: its meshes and materials, shared by
// every copy placed in the scene. `instantiate` builds the node tree as scene
// objects with mesh and skinned mesh renderers.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/models/model_data.h"

class Mesh;
class Material;
class SceneObject;

class ModelAsset {
public:
    explicit ModelAsset(ModelData data);

    /// Loads a model by asset name ("models/otter.glb") from the content folder
    /// (`content::root()`), once per name while any copy lives. Throws
    /// std::runtime_error naming the file.
    static std::shared_ptr<ModelAsset> load(std::string_view assetName);
    /// The model `load` would give while a copy of it lives, else null; never reads a file.
    static std::shared_ptr<ModelAsset> loaded(std::string_view assetName);

    /// The file's nodes, skins, materials and animations; its meshes are `meshes()`.
    const ModelData& data() const { return data_; }
    const std::vector<std::shared_ptr<Mesh>>& meshes() const { return meshes_; }
    /// One per model material, then a plain lit one for parts without.
    const std::vector<std::shared_ptr<Material>>& materials() const { return materials_; }

    /// A new object named after the model, holding one object per node; the
    /// model's +z faces the parent's +z.
    SceneObject& instantiate(SceneObject* parent = nullptr) const;

private:
    ModelData data_;
    std::vector<std::shared_ptr<Mesh>> meshes_;
    std::vector<std::shared_ptr<Material>> materials_;
};
