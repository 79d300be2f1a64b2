// The run's skill bar: a button for each companion the level lists and one for
// the pet's skill. Skill values come from the skill table with the player's
// bonuses; every five seconds one button of a companion not yet owned pops to
// draw the eye.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

class Animator;
class GameRunSkillButton;
class GameRunSkilPetButton;
class SkillV2;
class UIModelHelper;
class UiImage;
template <class T>
class Type;

class GameRunSkillUI : public Component {
public:
    static void describe(Type<GameRunSkillUI>& type);
    /// The pet whose button the bar shows.
    static constexpr int kPetItem = 31;
    /// Seconds between two pops of a not-owned companion's button.
    static constexpr float kReminderSeconds = 5;

    /// The skills of the level's companions, one per listed id (none where it has no skill).
    static std::vector<std::shared_ptr<SkillV2>>& s_listSkill();
    static std::shared_ptr<SkillV2>& s_skillPet();

    std::vector<Ref<GameRunSkillButton>> m_listSkillButton;
    Ref<GameRunSkilPetButton> m_skillButtonPet;
    Ref<UIModelHelper> m_modelPet;
    Ref<SceneObject> m_animatorSkill;  ///< the skill banner
    Ref<UiImage> m_imageSkill, m_imageSkillName;

    void Show();
    void init();
    void Refresh() { RefreshButton(); }
    void Hide();
    static void initSkill();
    static void initPetSkill();
    void RefreshButton();
    void showSkill(const std::string& spriteName, const std::string& skillName);
    void hideSkill(SceneObject* obj);

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    Routine callback_checkNoBuy();
    void onItemUpgrade(const struct EventSender& sender, const struct ItemUpgradeEvent& evt);
    bool reminding_ = false;
};
