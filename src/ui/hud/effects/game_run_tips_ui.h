// Short-lived feedback over the running game: damage and critical numbers
// over enemies, a tap effect, a boss-not-damaged mark, "+N" texts, a tip for
// the rewards of a special pickup, and a treasure-box opening for the rewards
// of a road runner or a boss treasure (which are paid here). Positions are
// screen points; popups come from pools and go back when their animation ends.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/data/templates.h"
#include "engine/scene/component.h"

template <class T>
class Type;
class UIModelHelper;
enum class PickUpType : int;

class GameRunTipsUI : public Component {
public:
    static void describe(Type<GameRunTipsUI>& type);
    /// The boss boxes' reward counts, kept on the boss display.
    static std::vector<std::vector<std::pair<int, int>>>& m_bossCount();
    static constexpr int kPoolSize = 10;

    Ref<SceneObject> m_transformParent;  ///< Parent of every popup; empty: this object.
    Ref<UIModelHelper> m_model;          ///< the box opens here; empty: the rewards come at once
    TemplateRef m_textCoinAdd;           ///< Floating "+N".
    glm::vec3 m_coinAddVec3{0, 80, 0};   ///< Relative move of a "+N" before it goes back.
    float m_coinAddTime = 0.5f;          ///< Seconds.
    TemplateRef m_crit;                  ///< Critical-hit number.
    TemplateRef m_objectClick;           ///< Tap effect.
    float m_timeClick = -1;              ///< Seconds a tap effect lives; grows to its longest particles.
    TemplateRef m_enemyText;             ///< Enemy damage number.
    TemplateRef m_animatorBossNotDamage;
    float m_FTime = 1.5f;  ///< Seconds the special-pickup tip shows.
    glm::vec3 m_vec1{0, 100, 0};
    glm::vec3 m_vec2{0, 250, 0};
    glm::vec3 m_vec3{0, 400, 0};
    int type = 0, data = 0, num = 0;  ///< The last special-pickup text.

    void initBufferPoor();
    /// Destroys every popup waiting in the pools.
    void releaseBufferPoor();
    void ShowNumberEnemy(int showNumber, glm::vec3 position);
    void ShowNumberFlyingCrit(int showNumber, glm::vec3 position);
    void ShowNumberFlying(int showNumber, glm::vec3 position);
    void ShowClick(glm::vec3 position);
    void PlayBossNotDamage(glm::vec3 position);
    /// "type_data_num": shows the name of pickup `data` + "+" + `num` and adds `num` to game value `data`.
    Routine PlayBinGanAni1(std::string type_data_num);
    void PlayBinGanAni(const std::string& type_data_num) { startBinGan(type_data_num); }
    void startBinGan(const std::string& type_data_num);
    void PlayNPCBoxAnimation(const std::map<PickUpType, int>& dict);
    void PlayBossBoxAnimation();
    void PlayBossBoxAnimation(const std::map<int, int>& dict);
    void DestroyCritFlying(SceneObject* tf);
    void DestroyEnemy(SceneObject* tf);
    void DestroyBossNotDamage(SceneObject* obj);
    void DestroyCoinAdd(SceneObject* tf);

    /// "+{0}" from 0 up, "{0}" below.
    static std::string numberText(int number);
    /// The name a run pickup shows; empty for a number without one.
    static std::string pickUpName(int type);

private:
    SceneObject& spawn(const TemplateRef& popup, glm::vec3 screen);
    /// Opens the gift box and then calls `opened`.
    void openBox(std::function<void()> opened);
};
