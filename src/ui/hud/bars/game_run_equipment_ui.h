// The weapon bar of the run display: the switch button and a got-a-weapon tip.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class GameRunEquipmentSwitchingButton;
class Text;
class TweenPlayer;
template <class T>
class Type;

class GameRunEquipmentUI : public Component {
public:
    static void describe(Type<GameRunEquipmentUI>& type);

    Ref<GameRunEquipmentSwitchingButton> m_equipmentSwitchingButton;
    /// Item id of the weapon picked up in the run, -1 for none; cleared before each run.
    static inline int s_isShowStrenthID = -1;
    Ref<SceneObject> m_objectEquipmentTips;
    float m_FTimeTips = 2;  ///< seconds the tip stays
    std::string m_stringFormat = "恭喜你获得:{0}";
    Ref<Text> m_textEquipmentTips;
    /// Every tween under the tip, active or not, gathered on first use.
    const std::vector<Ref<TweenPlayer>>& m_listAnimation();

    void Show();
    void init();
    void Refresh() { RefreshSwitching(); }
    /// The button offers the owned weapons.
    void RefreshSwitching();
    /// The tip for weapon item `id`, when it is not owned.
    void ShowTips(int id);
    void invoke_hideTips();
    void Hide();

private:
    std::vector<Ref<TweenPlayer>> _listAnimation;
    bool animationsKnown_ = false;
};
