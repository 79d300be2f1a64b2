// The continue-fishing offer ("GameFishContinueUI"): when the shark of a
// fishing phase has caught up, the player has ten seconds to pay coins
// collected in this run to keep the chase going. The answer goes out as the
// event "GameContinueFish": true after a paid continue, false when the offer
// is closed or runs out. Each continue of a run costs the next price of
// `m_payCoins`, the last one repeating; the count starts again every run.
#pragma once

#include <vector>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class Text;

class GameFishContinueUI : public Component {
public:
    static void describe(Type<GameFishContinueUI>& type);
    static constexpr const char* c_name = "GameFishContinueUI";
    static constexpr int kSeconds = 10;
    static inline Ref<GameFishContinueUI> instance;
    /// Continues bought in the current run; the run-start reset puts it back to 0.
    static inline int s_time = 0;

    Ref<Text> m_textShow;  ///< seconds left
    int m_time = kSeconds;
    std::vector<Ref<SceneObject>> m_list0, m_list1, m_list2;  ///< decoration of offer types 0 to 2
    int m_type = 0;
    std::vector<int> m_payCoins{100};  ///< the price of the first, second, … continue of a run
    Ref<Text> m_textCoins;             ///< the price

    static void Show(int type);
    void init(int type);
    void Refresh();
    void RefreshTime();
    void RefreshButton();
    /// The price of the next continue; 0 without prices.
    int costNumber() const;
    void OnClickContinue();
    void OnClose();

private:
    void onCreated() override { instance = this; }
    void onDestroyed() override;
    void onDisabled() override;
    Routine countDown();
    void offerCoinPack();
    /// Hides the offer, gives the run its pause button back and sends the answer.
    void answer(bool isContinue);
};
