// The older resurrect view. No panel of the game carries it; it acts when its
// object is shown: the run score, the upgrade hint for the current role and
// a guide between the resurrect and upgrade groups.
#pragma once

#include "engine/core/routine.h"
#include "engine/data/templates.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "foundation/events/game_event_dispatcher.h"

struct ItemUpgradeEvent;

template <class T>
class Type;
class Text;
class UiImage;

class ResurrectUI : public Component {
public:
    static void describe(Type<ResurrectUI>& type);
    static constexpr const char* kPlayCountKey = "PlayGameCount_reg";
    static constexpr float kGuideBeat = 0.35f;  ///< seconds, twice per repetition
    static constexpr int kUpgradeLevels = 5;
    static constexpr int kFirstRole = 100;

    Ref<Text> detailLabel, tipLabel;
    Ref<SceneObject> upgradeNumObj;  ///< With a child "num" text.
    Ref<SceneObject> upgradeMask, upgradeGroup, resurrentGroup, closeGroup, doudou;
    Ref<UiImage> missionType;
    Ref<Text> targetName, leftDistance, scoreLabel;
    Ref<SceneObject> randomMissionInfo;
    int flashNum = 100;
    int m_endless = 0;
    AssetPath scoreAudio;
    Curve aniCurve;

    void OnClose();
    void OnUpgrade();
    void OnResurrection();
    void SetDetail(const std::string& info);
    void updateBtnEffectAndTip(int type);
    void ShowBuyOrUpgradeButton();
    void UpdateMissionInfo();
    Routine ShowAniScore();
    int getPlayCount() const;

private:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;
    void onItemUpgrade(const EventSender& sender, const ItemUpgradeEvent& event);
    int roleLevel() const;
    Routine guide(Ref<SceneObject> group);
    static void scaleOne(const Ref<SceneObject>& o);
};
