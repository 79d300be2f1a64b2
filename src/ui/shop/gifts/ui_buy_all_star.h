// The offer that unlocks every role at once ("UIBuyAllStar"). No purchase is
// connected: its buy button only notes how many of each role the player
// holds, for a result handler to tell which roles a purchase unlocked.
#pragma once

#include <vector>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"

class UIBuyAllStar : public Component {
public:
    static void describe(Type<UIBuyAllStar>& type);
    static constexpr const char* c_name = "UIBuyAllStar";
    static constexpr int kFirstRole = 100;
    static constexpr float kDepthZ = -1000;
    static inline Ref<UIBuyAllStar> instance;

    std::vector<int> m_allStarCount;  ///< role items held, in role order, as the buy button found them
    CallBack_Void_B m_callback;       ///< cleared on every opening; nothing sets it

    static void Show();
    void init();
    void onClickBuy();
    void OnBuyResult(bool result, int param1, int param2);
    void OnClose();
    void OnClose1();

private:
    void onCreated() override { instance = this; }
    void onDestroyed() override;
};
