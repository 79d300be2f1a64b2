/*
 * Loads the named model when the component is created, places a copy under the component's object
 * and keeps the asset for as long as the component holds it.
 */
#include "engine/render/models/model_renderer.h"

#include "engine/data/type.h"
#include "engine/render/material.h"
#include "engine/render/models/model_asset.h"
#include "engine/render/renderers/drawable.h"

void ModelRenderer::describe(Type<ModelRenderer>& type) {
    type.field("model", &ModelRenderer::model).required();
    type.field("fogReach", &ModelRenderer::fogReach);
}
RIPPLE_TYPE(ModelRenderer);

void ModelRenderer::onCreated() {
    if (model.path.empty()) return;
    asset_ = ModelAsset::load(model.path);  // a missing file throws: a fault naming it
    instance_ = &asset_->instantiate(&object());
    // At the default of 1, no part's material is touched.
    if (fogReach != 1)
        for (Drawable* part : instance_->getComponentsInChildren<Drawable>(Inactive::Include))
            if (Material* own = part->material()) own->setFloat("_FogReach", fogReach);
}
