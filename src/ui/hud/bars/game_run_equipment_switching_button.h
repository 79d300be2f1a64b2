// The weapon bar's one button: it shows the other weapon the player can
// switch to in the middle of a run, and switches on a tap; a weapon not owned
// yet pauses the run and is offered instead.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

class IPayData;
class UiImage;
template <class T>
class Type;

class GameRunEquipmentSwitchingButton : public Component {
public:
    static void describe(Type<GameRunEquipmentSwitchingButton>& type);

    /// The weapons the button offers; none hides it.
    std::optional<std::vector<std::shared_ptr<IPayData>>> m_listUnlock;
    Ref<UiImage> m_imageNext;
    std::shared_ptr<IPayData> m_payDataNext;  ///< the weapon a tap switches to; none for none

    void Show(std::optional<std::vector<std::shared_ptr<IPayData>>> listUnlock);
    void init();
    void RefreshImage();
    void Refresh() { RefreshImage(); }
    void OnClickSwicthing();
    void buy();
    void callback_close();
    void callback_close1();
    /// A weapon picked up on the road: used for the rest of the run, the collection's choice kept.
    void game_Hide(int id);
};
