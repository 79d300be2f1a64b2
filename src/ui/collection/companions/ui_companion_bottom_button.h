// One carry slot of the companion screens: the carried companion's head on a
// filled background, or an empty background.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

template <class T>
class Type;
class Button;
class UiImage;
class CompanionConfig;

class UICompanionBottomButton : public Component {
public:
    static void describe(Type<UICompanionBottomButton>& type);

    Ref<UiImage> m_spriteItem;
    Ref<Button> m_button;  ///< the button on the same object, taken when created
    std::string m_spriteChoose = "kit/cell_chosen", m_spriteChooseNot = "kit/cell";
    std::shared_ptr<CompanionConfig> m_config;

    /// −1 empties the slot.
    void init(int itemID);
    void Refresh();

protected:
    void onCreated() override;
};
