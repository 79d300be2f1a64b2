// Shows a model file in a template: `<ModelRenderer model="models/otter.glb"/>`
// builds the model's node tree under this object when created; `fogReach="3"` lets a
// far landmark show through the fog.
#pragma once

#include <memory>

#include "engine/data/templates.h"
#include "engine/scene/component.h"

class ModelAsset;
template <class T>
class Type;

class ModelRenderer : public Component {
public:
    static void describe(Type<ModelRenderer>& type);

    AssetPath model;  ///< A .glb under the content folder.
    /// How many times farther off the fog stands for this model: a landmark on the horizon
    /// shows through the haze that hides the road beyond it. 1 fogs it as everything else.
    float fogReach = 1;

    /// The placed model's top object; null before creation or when the file failed.
    SceneObject* instance() const { return instance_.get(); }

private:
    void onCreated() override;

    std::shared_ptr<ModelAsset> asset_;
    Ref<SceneObject> instance_;
};
