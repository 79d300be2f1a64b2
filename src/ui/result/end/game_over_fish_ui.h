// The fishing run's page of the game-over panel: coins, fish caught, time.
// While shown it keeps the run's coins with the ship manager on every change
// of the inventory, so they come back if the game stops on this page.
#pragma once

#include "engine/scene/component.h"
#include "foundation/events/game_event_dispatcher.h"

template <class T>
class Type;
class Text;
class TweenPop;

class GameOverFishUI : public Component {
public:
    static void describe(Type<GameOverFishUI>& type);

    int m_IFishCount = 0;
    Ref<Text> m_textCoin, m_textFish, m_textTime;
    /// Says how much of the coins is the stake the run set out with; may be empty.
    Ref<Text> m_textStake;
    Ref<TweenPop> m_tweenPop;  ///< May be empty.

    void Show();
    void init();
    void Refresh();
    void Hide() { object().setActive(false); }

private:
    void onCreated() override;
    void onDestroyed() override;
    void onItemCountChange(const EventSender& sender, const ItemCountChangeEvent& event);
};
