// The things of one home's room, by build group and build order. Built things
// wear their normal materials, the next one the see-through "lock" look, and
// later ones stay hidden behind their placeholder.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

template <class T>
class Type;
class Material;
struct SceneAttr;

/// A material a room swaps in by name: the part of a renderer's material name
/// before its first blank picks the entry of the same name.
struct BuildMaterial {
    static void describe(Type<BuildMaterial>& type);

    std::string name;
    std::string shader = "Lit";
    glm::vec4 color{1, 1, 1, 1};

    /// The material itself, made once and shared by every renderer that wears it.
    const std::shared_ptr<Material>& material() const;

private:
    mutable std::shared_ptr<Material> made_;
};

/// One item of a group in a room.
struct BuildItemUI {
    static void describe(Type<BuildItemUI>& type);

    Ref<SceneObject> buildItem;
    Ref<SceneObject> shadeObj;      ///< placeholder while the item is not next; may be empty
    Ref<SceneObject> roleModelPos;  ///< unset: child 0 of the item (none: the role stands by it)
    Ref<SceneObject> cameraPos;     ///< unset: child 1 of the item (none: the camera keeps by the role)

    /// The role's and the camera's points; found once among the item's children when unset.
    SceneObject* rolePoint();
    SceneObject* cameraPoint();
};

/// The items of one build group in a room, in build order.
struct BuildRoomUI {
    static void describe(Type<BuildRoomUI>& type);

    std::vector<BuildItemUI> buildInfoList;
    std::vector<BuildMaterial> unlockMaterial;
    std::vector<BuildMaterial> lockMaterial;

    /// 2 built, 1 next, 0 later.
    static int itemState(int item, int buildIndex) {
        return item < buildIndex ? 2 : item == buildIndex ? 1 : 0;
    }
    void SetMetaral(const std::vector<BuildMaterial>& unlock, const std::vector<BuildMaterial>& lock);
    void Refresh(int buildIndex);
    /// The name up to its first blank ("lit (Instance)" is "lit").
    static std::string baseName(const std::string& materialName);
};

class FishModelControl;

/// A home's room.
class BuildRoomModel : public Component {
public:
    static void describe(Type<BuildRoomModel>& type);

    std::vector<BuildMaterial> unlockMaterial;
    std::vector<BuildMaterial> lockMaterial;
    std::vector<BuildRoomUI> buildShowList;  ///< one per build group, in group order
    /// The fish swimming in the room; the first one among the room's children when unset.
    Ref<FishModelControl> _fishModelControl;

    /// Shows the home's progress; nothing without a home.
    void RefreshModel(const SceneAttr* sceneAttr);
    /// The item, or null for an index outside the lists.
    BuildItemUI* item(int index, int itemIndex);
    SceneObject* GetBuildCamera(int index, int itemIndex);
    SceneObject* GetBuildRolePos(int index, int itemIndex);

private:
    void onCreated() override;
};
