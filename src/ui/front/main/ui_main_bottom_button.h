// A bottom-bar button that shows one collectible: its picture, and whether it
// is worn, not worn or can be upgraded. Its owner hands it a source of data
// through `init` and refreshes it when that changes.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "meta/game_helper_enums.h"

template <class T>
class Type;
template <class T>
class Enum;
class Button;
class IPayData;
class UiImage;

enum class UIMainBottomButtonType : int { Normal = 0, Equiped = 1, Unequiped = 2, Upgrade = 3 };
void describe(Enum<UIMainBottomButtonType>& e);

/// What one bottom button shows: its state and the collectible (of any kind; may be empty).
struct UIMainBottomButtonData {
    UIMainBottomButtonType type = UIMainBottomButtonType::Normal;
    std::shared_ptr<IPayData> item;
};

class UIMainBottomButton : public Component {
public:
    static void describe(Type<UIMainBottomButton>& type);

    Ref<UiImage> m_spriteItem;                               ///< the collectible's picture
    std::string m_spriteNameUnequiped, m_spriteNameEquiped;  ///< the button's face in each state
    Ref<Button> m_button;
    UIMainBottomButtonData m_data;
    Ref<SceneObject> m_objectNormalUpgrade, m_objectFlag, m_objectUpgrade;  ///< markers; each may be empty

    /// Takes its data from `source`, hides the worn flag and refreshes.
    void init(const std::function<UIMainBottomButtonData()>& source);
    void Refresh();
    void RefreshInfo();
    /// The upgrade marker shows exactly for an upgrade.
    void setFlags(DealReason type);
    const UIMainBottomButtonData& getData() const { return m_data; }
};
