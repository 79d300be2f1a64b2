// The hurt looks of the fish: a tint per group of fish templates, shown for a
// moment when a fish survives a hit. The run scene holds one, on the object
// "FishHurtMaterialManager" under its fish-template holder.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class Material;

struct FishHurtMaterialInfo {
    static void describe(Type<FishHurtMaterialInfo>& type);
    glm::vec4 color{1, 0.35f, 0.3f, 1};  ///< the lit colour of the hurt look
    std::vector<std::string> fishName;   ///< the templates that use it
    std::shared_ptr<Material> material;  ///< made on first use
};

class FishHurtMaterialManager : public Component {
public:
    static void describe(Type<FishHurtMaterialManager>& type);
    /// Where a scene keeps it, found when no instance has been made yet.
    static constexpr std::string_view kScenePath = "FishTemplates/FishHurtMaterialManager";

    std::vector<FishHurtMaterialInfo> materialInfo;

    static FishHurtMaterialManager* instance();
    /// The material of the first entry naming `fishName`; null when none does.
    std::shared_ptr<Material> GetHurtMaterial(std::string_view fishName);

protected:
    void onCreated() override { instance_ = this; }
    void onDestroyed() override;

private:
    static inline Ref<FishHurtMaterialManager> instance_;
};
