// The home scenes of the menu: rooms the player decorates by building items
// one after another. A scene is owned while its item is held; the first is
// owned from the start. Each scene has groups of build items, each group
// built strictly in order and each item paid in coins, diamonds or another
// item. Every build raises the lasting score bonus by 1. A scene whose every
// group is built grants a role and the next scene.
//
// The scenes come from the component's `sceneAttrs` when the scene sets them,
// else from the table "SceneAttrs". Settings (plain ints):
// "SceneDataSave{scene}_{group}_BuildIndex" the items built in a group,
// "Screen_CurScreenID" the current home, "ScoreAddRate" the score bonus.
//
// A component of the menu scene; the last created is `Instance`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "meta/collection/item_data.h"

/// One thing to build.
struct BuildData {
    static void describe(Type<BuildData>& type);

    int buildEnum = 0;  ///< not read
    ItemData buildCost;
    std::string _buildIcon;  ///< stem of the sprites; the building screen appends 1, 2 or 3
    std::string waitBuildIcon;
    std::string canBuildIcon;
    std::string hasBuildIcon;
};

/// One build group, built in order.
struct SceneBuildData {
    static void describe(Type<SceneBuildData>& type);

    std::vector<BuildData> buildDataList;
    int buildIndex = 0;  ///< items built, and the index of the next one

    bool complete() const { return buildIndex >= static_cast<int>(buildDataList.size()); }
};

/// One home scene.
struct SceneAttr {
    static void describe(Type<SceneAttr>& type);

    std::string sceneName;
    int sceneID = 0;          ///< also the scene's item id
    std::string roleIcon;     ///< the role shown while the scene is locked
    std::string screenIcon;   ///< the scene's picture
    int unlockTyRoleID = 0;   ///< role granted when the scene is fully built
    int unlockTySceneID = 0;  ///< scene granted then; the last scene names itself
    int LinkRoleID = 0;       ///< the role whose home unlocks this scene
    std::vector<SceneBuildData> sceneBuildList;

    bool complete() const;
    /// Whether every id lies within 0 … `kMostItemId` (the scene's own from 1) and no price is negative.
    bool inRange() const;
    static constexpr int kMostItemId = 999'999;
};

class SceneDataManager : public Component {
public:
    static void describe(Type<SceneDataManager>& type);

    static inline Ref<SceneDataManager> Instance;
    static constexpr std::string_view kTable = "SceneAttrs";
    static constexpr std::string_view kCurScreenKey = "Screen_CurScreenID";
    static constexpr std::string_view kScoreAddRateKey = "ScoreAddRate";
    /// The bonus read from the save lies within 0 … this: one a build, and no table holds this many.
    static constexpr int kMostScoreAddRate = 10'000;

    std::vector<SceneAttr> sceneAttrs;  ///< in menu order
    std::string hasBuildBGSprite;
    std::string canBuildingBGSprite;
    std::string waitBuildBGSprite;
    /// The scene unlocked by the last build; 0 for none.
    int unlockScreenID = 0;

    SceneAttr* GetScreenAttr(int id);
    int CurScreenID() const;
    void setCurScreenID(int id);
    /// The list position of the current home; 0 when none matches.
    int CurSceneIndex() const;
    /// The id of the current home's list entry: the first home until one is chosen; 0 without homes.
    int CurSceneID() const {
        return sceneAttrs.empty() ? 0 : sceneAttrs[static_cast<size_t>(CurSceneIndex())].sceneID;
    }
    /// List positions of the owned scenes, ascending.
    std::vector<int> GetUnlockSceneIDIndex() const;
    bool CheckHasScreen(int id) const;
    /// The list position counted from 1; 1 for a scene not listed.
    int GetSelectScene(int sceneID) const;
    void SelectScene(const SceneAttr& attr) { setCurScreenID(attr.sceneID); }
    void SelectScene(int sceneID) { setCurScreenID(sceneID); }
    /// Builds the next item of group `index` of the scene, paying its cost
    /// unless `beFree`. False for a built group or an unpaid cost.
    bool SetBuide(int sceneId, int index, int buildIndex, bool beFree);
    /// Grants the role and the next scene of every fully built scene.
    void UpdateSceneBulid();
    void ReadData();
    void SaveData();
    /// The stored bonus, held within 0 … `kMostScoreAddRate` (a damaged save may hold any int).
    static int ScoreAddRate();

protected:
    void onCreated() override;

private:
    static std::string buildKey(int sceneId, int group);
    void SaveSceneData(const SceneAttr& attr);
};
