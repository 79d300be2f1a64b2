// The skill bar's pet button: the carried pet's skill (pet item 31).
#pragma once

#include <memory>

#include "ui/hud/bars/game_run_skill_button.h"

struct ItemUpgradeEvent;

class PetAttribute;

class GameRunSkilPetButton : public GameRunSkillButton {
public:
    static void describe(Type<GameRunSkilPetButton>& type);
    // Set by init; null without a pet manager or a matching pet. isGet is then false, the icon
    // stays as it is and upgrade events are ignored.
    std::shared_ptr<PetAttribute> m_petAttri;

    void init(int itemID) override;
    bool isGet() override;
    void RefreshIcon() override;
    void RefreshProgressCD() override;
    void OnClickSkill() override;
    void onLevelEvent(const EventSender& sender, const ItemUpgradeEvent& evt) override;
};
