// One collectible shown as a 3D model on a panel's stage: a role, a pet, a
// weapon, hat or backpack (worn by a role), a ship or the treasure box. The
// stage takes a fresh model from the kind's model source, places it with its
// own placement for that kind, drives its select, touch and idle animations by
// named messages, plays the kind's sounds and fills the name, description and
// icon. The treasure box opens on request and reports when it is done.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/routine.h"
#include "engine/data/templates.h"
#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"
#include "foundation/items/item.h"

template <class T>
class Type;
template <class E>
class Enum;
class Text;
class UiImage;
class EventSender;
class UICompanionCard;
class GameEvent;
struct ItemUpgradeEvent;

enum class TypeModelShow : int {
    Default = 0,
    Special = 1,
    SpecielEquipment = 2,
    SpeciclPet = 3,
    SpeciclPetTrue = 4
};
void describe(Enum<TypeModelShow>& e);

class UIModelHelper : public Component {
public:
    static void describe(Type<UIModelHelper>& type);

    /// A kind's placement: uniform scale, local position, local Euler angles.
    struct PosInfo {
        static void describe(Type<PosInfo>& type);
        float size = 1;
        glm::vec3 pos{0};
        glm::vec3 rotate{0};
    };

    CallBack_Void m_callback;
    Ref<SceneObject> m_model;  ///< owned: destroyed when replaced or released
    Item m_item;               ///< id 0: none
    Item m_itemOld;
    Ref<SceneObject> m_modelParent;  ///< empty: this object
    TypeModelShow m_type = TypeModelShow::Default;
    bool m_isMusicUpgrade = true;
    bool m_isMusicModel = true;
    PosInfo rolePos, defaultRolePos, equipmentPos, defaultEquipmentPos, petPos, defaultPetPos, shipPos,
        defaultShipPos, packagePos;
    Ref<Text> m_labelDescription;
    Ref<Text> m_labelName;
    Ref<UiImage> m_spriteItem;
    Ref<UiImage> m_spriteGrade;        ///< may be empty
    Ref<UiImage> m_textureBackground;  ///< may be empty
    /// The background's sprite and local position for each kind.
    std::string m_backgroundRole, m_backgroundEquipment, m_backgroundHat, m_backgroundBackpack,
        m_backgroundPet, m_backgoundCompanion;
    glm::vec3 m_vec3Role{0}, m_vec3Equipment{0}, m_vec3Hat{0}, m_vec3Backpck{0}, m_vec3Pet{0},
        m_vec3Companion{0};
    /// Stands in for a model while a companion is shown; may be empty.
    Ref<UICompanionCard> m_companionCard;
    TemplateRef roleUpgradeEffect;  ///< may be empty
    PosInfo roleUpgradePosInfo;
    bool m_isTouch = false;
    int itemID_test = 0;
    int m_lastRoleItemID = 100;
    bool m_isStopTreasure = false;

    void init(int itemID, bool isTouch);
    /// An item of id 0 releases the stage.
    void init(const Item& item, bool isTouch);
    void Refresh();
    SceneObject* getModel() const { return m_model.get(); }
    void destroyModel();
    void RefreshAnimation(bool isTouch);
    void PlayTreasureAnimation(CallBack_Void callback, bool isStopAnimation, bool isParticle);
    void StopTreasureAnimation();
    void playUpgradeAnimation();
    void PlayEquipmentUpgradeEffect();
    void PlayRoleUpgradeEffect();
    void test_modelByItemID() { init(itemID_test, false); }

    /// The role behind a weapon, hat or backpack: the last role on a special stage, the current
    /// role on a default one, else 0 (which the role lookup takes as the first role).
    int getDefaultItemIDRole() const;

    /// The select text of a role model: "r_w_b_k".
    static std::string selectText(int role, int weapon, int backpack, int kind);

private:
    void onEnabled() override;
    void onDisabled() override;
    void chooseModel();
    void showRole(int roleItemId);
    void SetModelInfo(SceneObject* model, const PosInfo& posInfo);
    void refreshAnimation();
    void refreshTexts();
    void refreshBackground();
    void refreshGrade();
    void playSelectSound();
    void restBox();
    void getPackage();
    void onItemUpgrade(const EventSender& sender, const ItemUpgradeEvent& evt);
    Routine UpdateAnimation();
    bool hasItem() const { return m_item.itemId != 0; }
};
