// The heads-up display of a run, the panel "GameRunPanel_new": score, coins,
// lives, pause button, the special skill's charge ring and the running-skill
// timers, and the sub-displays of the run (bars, goal counter, tips, box row).
// Which sub-displays show depends on the game mode. The run reaches it through
// `instance`; every sub-display reference may be empty, and the rest still shows.
//
// Several operations are only a log line: the run calls them and relies on
// nothing else.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"
enum class GameModel : int;

template <class T>
class Type;
class Text;
class UiImage;
class Button;
class GameEvent;
struct G_CollectionCoinEvent;
struct EventSender;
struct ItemUpgradeEvent;
struct PickUpPetEvent;
class Game_EquipmentProperty;
class GameRunCoinCollect;
class TreasureBoxRewardLabel;
class SkillAngerLabel;
class SkillCakeLabel;
class SkillUIContext;
class GameRunTargetUI;
class GameRunTipsUI;
class AddScoreLabel;
class UILevelStar;
class GameRunFishUI;
class Camera;

class GameRunUI : public Component {
public:
    static void describe(Type<GameRunUI>& type);
    static constexpr const char* c_name = "GameRunPanel_new";
    static inline Ref<GameRunUI> instance;
    /// The shared weapon statistics, made with the defaults on first use; never null.
    static Game_EquipmentProperty& s_equipmentProperty();
    /// The camera of the object "UICamera" (the display's own, framing the canvas's design
    /// space), found on first use and kept until that object goes; null while none is found.
    static Camera* UICamera();
    static inline Ref<Camera> _UICamera;
    /// A screen point (pixels from the bottom-left) at its place on the display, z 0: through
    /// `UICamera`, or the canvas's own mapping, the same, for a display shown without it.
    static glm::vec3 screenToDisplay(glm::vec3 screen);

    Ref<GameRunCoinCollect> _gameRunCoinCollect;
    Ref<SceneObject> _coinCollectAni;  ///< Where flying coins land; plays "RunTopCoin".
    Ref<TreasureBoxRewardLabel> boxRewardLadel;
    bool beTestUseSkill = false;  ///< Developer: the skill labels show as usable.
    Ref<SkillAngerLabel> skillAngerLabel;
    std::vector<int> _hideSkillAngerByGroundIds;  ///< Road scene ids without the charge ring.
    Ref<SceneObject> fingerSliderEffect;
    std::vector<Ref<SceneObject>> collectCoinEffects;  ///< Flying-coin pool; entry 0 is the model.
    float collectCoinsTime = 0.5f;                     ///< Seconds of a coin's flight.
    Ref<SkillCakeLabel> skillCakeLabel;
    Ref<SceneObject> sercueDirectionTF;  ///< The rescue arrow.
    Ref<SceneObject> rescueSuccessTip;
    Ref<SceneObject> rescueFailTip;
    Ref<SceneObject> sercueShadow;  ///< Plays "Appear" and "DisAppear".
    Ref<SkillUIContext> skillUIContext;
    Ref<SceneObject> getCardContext;
    // Sub-displays built elsewhere; this display only shows and hides them.
    Ref<SceneObject> m_equipmentUI;
    Ref<GameRunFishUI> m_fishUI;  ///< The fishing part.
    Ref<GameRunTargetUI> m_targetUI;
    Ref<GameRunTipsUI> m_tipsUI;
    Ref<SceneObject> m_propUI;
    Ref<SceneObject> m_skillUI;
    Ref<SceneObject> m_bossUI;
    Ref<SceneObject> m_enemyUI;
    Ref<SceneObject> m_objectUI;  ///< The main group.
    Ref<AddScoreLabel> addScoreLabel;
    Ref<Text> m_textScore;
    Ref<UILevelStar> m_bloods;  ///< The lives.
    GameModel m_type{};         ///< None until a run starts.
    Ref<SceneObject> m_objectPause;
    Ref<SceneObject> bufferBtn;  ///< the held race buff's button; hidden while none is held
    Ref<UiImage> bufferBtnIcon;  ///< its picture, the buff's sprite
    std::vector<Ref<SceneObject>> m_listObjectOther;  ///< Shown in the running modes only.
    Ref<SceneObject> m_animatorPet;                   ///< Pet relay animation.
    CallBack_Void m_callback;                         ///< Run at the end of the pet relay.

    // ---- lifecycle and state
    /// Opens the panel and prepares it for a run.
    static void Show();
    static void Hide();
    /// Opens the panel while the run loads (when there is a panel manager) and fills the tips' pools.
    static void initBufferPool();
    /// Empties the object pools of the popups, coins and nets the run made: the hub shows none, and
    /// the next run makes its own again.
    static void releaseBufferPool();
    void init();
    void Refresh() { RefreshBloods(-1); }
    /// -1 shows the game value `Health_Max`.
    void RefreshBloods(int number);
    void OnPlayerHurt(int tcurLife);
    /// Shows or hides the pause button.
    void SetState(bool isCouldPause);
    void SetPauseBtnEnable(bool enable);
    /// Pauses the run when the pause button shows and the run agrees, then calls `callback`.
    void Pause(CallBack_Void callback);
    /// The pause button and the back key.
    void OnClose();
    void ShowTargetPanel(bool isShow);
    void HideAllUI();
    void hideSkillRings();
    void setObjectUI(bool isActive);
    GameModel getType() const { return m_type; }

    // ---- run effects
    void UpdateSkillCD(float cur, float max);
    /// `id` an item id (153 magnet, 150 shield, 152 double coins); `cur` -1 hides it.
    void UpdateSkillTime(int id, float cur, float max);
    void OnClickToSkill(int index);
    void ShowGetTreasure();
    void ShowGetSeaCard();
    void SetScoreAddChange(int addRate, glm::vec3 initPos);
    void ShowSkillDropEffect(int id);
    void ShowRescue(bool success, glm::vec3 pos);
    /// `dir`: 0 up, 1 down, 2 left, 3 right, 4 middle, anything else hides the arrow.
    void ShowRescueDirection(int dir);
    void HideRescueDirection();
    void ShowRescueShadow(bool beShow);
    /// `pos` a screen point.
    void ShowFingerSliderEffect(bool show, glm::vec3 pos);
    /// Flies one coin from the world point `pos` to the coin counter.
    void ShowCoinEffect(glm::vec3 pos);
    void game_showPetRelay(CallBack_Void callback);
    void callback_petRelay();
    void callback_petRelay1();
    /// Phone-credit amounts to scatter on a death; empty once 70 have been placed in the run.
    std::optional<std::vector<int>> fromUI_getDropCalls();
    static int getPassiveSkillID() { return -1; }
    /// A white flash: hides the display for `time` game seconds, then shows again what was visible.
    void ShowBlankView(float time);
    void PlayBingGanAni(const std::string& temp);
    void ShowGold50(SceneObject* obj);
    void RefreshCollectCoin();
    void objectShow(SceneObject* obj);
    void objectHide(SceneObject* obj);
    void test();

    // ---- only a log line
    void ShowCombo(int type, int rewardType, int comboTime, int num);
    void HideCombo();
    void switchRole();
    void ShowWaterAnima(float time);
    void ShowTargetEnemy(glm::vec3 position, int distance);
    void ShowTargetEnemy(int distance);
    void ShowRandomMissionAward(int type);
    void ShowBlackView(float time);
    void SetTrail(glm::vec3 position, int trailId);
    void PlayBoxAni();
    void SetPropInfo(const std::string& spriteName);
    void SetEnemyShow(bool isShow);
    void HideProp(bool hide);
    void CreateClick(glm::vec3 createPosition, int id, float time);
    void ClickTheItem(int id);
    void showEndlessTargetRed(int num);
    void syncEndlessRed();
    void showEndlessTargetCalls(int num);
    void ShowEndlessTarget();
    void ShowUsePetSkill();
    void showUIPoint(int point);
    void ShowBrokenSmoke(glm::vec3 objPosition);
    void SetSkillBtnvisiable(bool visiable);
    void SetBufferBtnVisiable(bool visiable);
    /// The buff button: the run uses the held buff.
    void OnClickBuffer();
    void refreshRedPaper() {}
    void callback_firstTime() {}

    /// Raises "GameDataChangeEvent", on which the player re-reads its weapon.
    static void raiseGameDataChange();
    /// The carried weapon changed during the run (its game value already saved): the player re-reads
    /// its weapon and dresses its role in it.
    static void raiseWeaponChange();

private:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;
    void onDisabled() override;
    void onLateUpdate() override;

    void initUI();
    void resetParts();
    void showModeParts();
    void refreshChargeRing();
    void developerKeys();
    void onItemUpgrade(const EventSender& sender, const ItemUpgradeEvent& evt);
    void onPickUpPet(const EventSender& sender, const PickUpPetEvent& evt);
    void onCollectionCoin(const EventSender& sender, const G_CollectionCoinEvent& evt);
    Routine hideSliderLater();
    Routine hideShadowLater();
    Routine restoreAfterBlank(float seconds);

    /// What a white flash hid, to show again when it ends.
    struct BlankSnapshot {
        std::vector<Ref<SceneObject>> visible;
        bool targetTips = false;
        bool targetTop = false;
    };
    std::optional<BlankSnapshot> blank_;
    double blankEnd_ = 0;  ///< Game time the flash ends.
    int hideSerial_ = 0;   ///< Counts `Hide` calls, so a flash never re-shows a hidden display.
    int blankSerial_ = 0;  ///< `hideSerial_` when the flash began.
    bool sliderDisable = false;
};
