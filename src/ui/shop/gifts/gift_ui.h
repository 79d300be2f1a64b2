// The hub's gift page: one picture per kind of gift and one button. Its
// purchase is not wired; a successful answer (no caller yet) would hand out
// every role, rider or pet of the page at least at its first level.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"

template <class T>
class Type;
template <class E>
class Enum;
class Text;
class Texture;
class UiImage;

enum class GiftType : int { Pet = 0, Role = 1, Rider = 2, Prop = 3, ZJGift = 4 };
void describe(Enum<GiftType>& e);

class GiftUI : public Component {
public:
    static void describe(Type<GiftUI>& type);
    static constexpr std::string_view Name = "GiftUI";
    static inline Ref<GiftUI> instance;

    GiftType mType = GiftType::ZJGift;
    Ref<UiImage> texture;       ///< may be empty
    CallBack_Void_B callback;   ///< may be empty
    Ref<SceneObject> rlClose;   ///< may be empty
    Ref<SceneObject> rlFinger;  ///< may be empty
    Ref<Text> labBtn;           ///< may be empty
    std::map<int, int> m_coutZJ;

    static void Show(GiftType giftType, CallBack_Void_B callback, bool finger);
    void ShowPage(GiftType type, CallBack_Void_B callback, bool finger);
    void RefreshPage();
    void FillTexture(const std::string& textureName);
    /// The picture is kept: the template's stays.
    void OnLoadResResult(std::shared_ptr<Texture> ret, bool isNewVerResDirty) {}
    void OnBuy() {}
    void OnBuyResult(bool result, int param1, int param2);
    void OnClose();
    void ShowCloseBtn();
    /// The page picture's name of each kind.
    static const char* textureName(GiftType type);

private:
    void onCreated() override;
    void onDestroyed() override;
};
