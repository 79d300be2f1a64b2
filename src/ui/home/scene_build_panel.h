// The building screen of a home: one row per build group, one slot per item.
// The slot at a group's build index carries the build button and its price;
// built and later slots show their state. A build pays, slides the screen
// away while the room plays the role's build, flies the score effect to the
// bonus label and slides back, or opens the hub on a home the build unlocked.
//
// A pooled screen; rows and slots made for one home are kept and hidden when
// another home has fewer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;
class UiImage;
class AddScoreLabel;
class ShowCostLabel;
struct SceneAttr;
struct SceneBuildData;
struct BuildData;

/// Called with the item index and whether the build is free.
using BuildClick = std::function<void(int, bool)>;

/// One slot of a row.
class BuildShowUI : public Component {
public:
    static void describe(Type<BuildShowUI>& type);

    static constexpr int kSiteNull = 100;
    static constexpr int kSiteFreeBuild1 = 15;
    static constexpr int kSiteFreeBuild2 = 16;

    Ref<SceneObject> buildContext;  ///< where the teaching finger points
    Ref<UiImage> buildIcon;
    Ref<UiImage> buildBG;
    Ref<SceneObject> hasBuild;
    Ref<SceneObject> limitBuild;
    Ref<SceneObject> btnBuild;
    Ref<SceneObject> btnVideo;
    Ref<ShowCostLabel> buildCost;
    int buildIndex = 0;  ///< the group's current build index
    BuildClick clickAC;  ///< may be empty
    int _videoSite = kSiteNull;

    /// Shows slot `index` of a group whose next item is `groupBuildIndex`.
    void Refresh(const BuildData& data, int index, int groupBuildIndex, BuildClick click, int site);
    void OnClick();
    void OnClickToBuild();
    void OnClickToWatchVideo();
};

/// One row: a build group.
class BuildGroupShowUI : public Component {
public:
    static void describe(Type<BuildGroupShowUI>& type);

    std::vector<Ref<BuildShowUI>> buidlList;  ///< entry 0 is the template of further slots
    int sceneID = 0;
    int index = 0;

    void Refresh(int sceneID, int index, const SceneBuildData& dataList);
};

class SceneBuildPanel : public Component {
public:
    static void describe(Type<SceneBuildPanel>& type);

    static inline Ref<SceneBuildPanel> Instance;
    static constexpr const char* PanelName = "SceneBuildPanel_new";
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kTopSlide = 500;      ///< canvas units above
    static constexpr float kBottomSlide = 1000;  ///< canvas units below
    static constexpr int kTeachBuildCoins = 1000;

    Ref<SceneObject> m_objectTop;
    Ref<SceneObject> m_objectBottom;
    Ref<Text> hightScoreText;
    Ref<SceneObject> scoreLabel;  ///< shown during a build
    Ref<AddScoreLabel> scoreAddLabel;
    Ref<Text> buildName;                                ///< may be empty
    Ref<UiImage> buildNameImage;                        ///< may be empty
    std::vector<Ref<BuildGroupShowUI>> buildGroupList;  ///< entry 0 is the template of further rows

    int m_SceneId = 0;
    glm::vec3 initTopPos{0};
    glm::vec3 initBottomPos{0};

    static void Show(int sceneId);
    /// The shown home; null when the scene list lacks it.
    SceneAttr* m_SceneAttr() const;
    void Init();
    void Refresh();
    void SetInitAppear(bool appear);
    void SetStartBuild(int buildIndex, int buildItemIndex, bool beFree);
    /// `initPos` is a world point of the interface camera.
    void SetScoreAddChange(glm::vec3 initPos);
    void OnClose();
    void OnClickToClose();
    void OnUnlockSceneTip();

private:
    void onCreated() override;
    void onDestroyed() override;
    void appearEnded();
};
