// The end of a failed level goal ("GameRetreatPanel"): it computes the level
// result and closes itself at once, handing over to the level result, or to
// the game-over panel for runs with a negative `Game_Level`. Its retreat
// offer (free uses by privilege, else a purchase without a price) is never on
// screen long enough to be used.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "foundation/items/pay_config_item.h"

template <class T>
class Type;
class Animator;
class ButtonPayConfig;
class Slider;
class Text;
class UiImage;
struct GameOverMessage;

class GameRetreatPanel : public Component {
public:
    static void describe(Type<GameRetreatPanel>& type);
    static constexpr const char* Name = "GameRetreatPanel";
    static constexpr const char* kSliderTween = "GameRetreatPanel_slider";
    static constexpr const char* kFreeKey = "game_layer_free_privilege_";
    static constexpr int kRetreatItem = 3003;
    static constexpr float kSliderSeconds = 2;
    static constexpr float kRetreatSeconds = 1;
    static inline Ref<GameRetreatPanel> instance;

    Ref<UiImage> m_imageIcon;
    Ref<Text> m_textInfo;
    Ref<SceneObject> m_objectCenter;
    Ref<Animator> m_animatorWihter;              ///< May be empty.
    std::shared_ptr<GameOverMessage> m_message;  ///< The level result; empty without a level manager.
    int m_privilegeFreeCount = 0;
    int m_level = 0;
    Ref<Slider> m_slider;
    Ref<ButtonPayConfig> m_buttonRetreat;
    int m_endlessType = 0;
    std::optional<PayConfigItem> mPrice;  ///< Never assigned: the retreat has no price.

    static void Show();
    void init();
    void Refresh();
    void RefreshIcon();
    void RefreshButton();
    void RefreshSlider();
    void OnClickClose();
    void OnClickRetreat();
    void DealRetreat();
    void DealRetreat1();
    void DealRetreat2();
    void Retreat();
    /// The level goal's progress, whole units.
    int m_point() const;
    /// The progress the slider shows: none below 0.
    int shownPoint() const;
    int m_privilegeFreeUseCount() const;
    void setPrivilegeFreeUseCount(int value);

private:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;
};
