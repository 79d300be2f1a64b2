// The fish market ("UIFish"), opened from the ship screen: one row per fish
// kind with its price and the weight held, centred in a column, and the
// count-down to the next price draw. Prices are drawn anew when the screen is
// made and every `m_second` seconds while it is open; any change of a weight
// held lays the list out again.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class Text;
class UIButtonFish;

class UIFish : public Component {
public:
    static void describe(Type<UIFish>& type);
    static constexpr const char* c_name = "UIFish";
    static inline Ref<UIFish> s_instance;

    std::vector<Ref<UIButtonFish>> m_buttonfish;  ///< rows; the first is the template of more
    std::vector<int> m_fish;                      ///< the kinds shown, by item id
    float m_buttonInterval = 130;
    int64_t m_time = 0;  ///< local calendar second of the next price draw
    Ref<Text> m_labelTime;
    float m_second = 300;

    static void Show();
    void init();
    void Refresh() { init(); }
    void RefreshSrollView() {}
    void iniFish();
    void RefreshFishList();
    void OnClose();

    /// "00:04:59" for 299 seconds.
    static std::string timeText(int64_t seconds);

private:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;
    void onDisabled() override;
    void drawPrices();
    Routine priceTimer();
    int listener_ = 0;
};
