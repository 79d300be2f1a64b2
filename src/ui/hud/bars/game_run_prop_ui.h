// The run's prop bar, used in the fishing run: a button per prop the template
// lists, one cool-down shared by all of them, and the countdown label of the
// prop that is running.
#pragma once

#include <vector>

#include "engine/scene/component.h"

struct EventSender;
class GameEvent;
struct ItemUpgradeEvent;
class GameRunPropButton;
class GameRunPropTipsUI;
template <class T>
class Type;

class GameRunPropUI : public Component {
public:
    static void describe(Type<GameRunPropUI>& type);
    /// The cool-down before the bonuses, seconds.
    static constexpr float kBaseCDTime = 15;
    /// The shared cool-down, seconds: the base until first computed.
    static inline float s_cdTime = kBaseCDTime;

    std::vector<Ref<GameRunPropButton>> m_listButton;
    Ref<GameRunPropTipsUI> m_propTips;

    void Show();
    void init();
    static void initCDTime();
    void Hide();

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    void onItemUpgrade(const EventSender& sender, const ItemUpgradeEvent& evt);
};
