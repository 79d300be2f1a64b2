// Asks whether to buy a currency the player lacks; the answer goes to a
// confirmation listener. Nothing in the game opens it yet.
#pragma once

#include <memory>

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;
class UiImage;
class OnConfirmPaymentListener;

class PayConfirmDialog : public Component {
public:
    static void describe(Type<PayConfirmDialog>& type);
    static constexpr const char* Name = "PayConfirmDialog";
    static constexpr int kAboveTop = 500;
    static inline Ref<PayConfirmDialog> instance;

    Ref<UiImage> spLogo;
    Ref<Text> labMessage;
    int itemId = 0;
    int nums = 0;
    std::shared_ptr<OnConfirmPaymentListener> callback;  ///< May be empty.

    static void Show(int itemId, int nums, std::shared_ptr<OnConfirmPaymentListener> callback);
    void ShowPage(int item, int count, std::shared_ptr<OnConfirmPaymentListener> listener);
    void OnConfirm();
    void OnClose();

private:
    void onCreated() override;
    void onDestroyed() override;
};
