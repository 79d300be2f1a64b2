// The push panel's entry points as the run's death path and the resurrection
// use them: its resurrect page is the resurrect offer itself. The panel's own
// pages of offers come with the push offers.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;

/// Kind of the offered item.
enum class PushType : int {
    Random = 1,
    Role = 2,
    Skin = 3,
    Pet = 4,
    Rider = 5,
    RoleGift = 6,
    PetGift = 7,
    RiderGift = 8,
    Prop = 9,
    Equip = 10,
    Backpack = 11,
    Hat = 12,
    Ship = 13,
};

enum class PushPageType : int { Normal = 0, Resurrect = 1 };

class PushUI : public Component {
public:
    static void describe(Type<PushUI>& type);
    static constexpr const char* c_name = "PushPanel";

    /// The resurrect page hands on to the resurrect offer; `type`, `itemID` and `depth` are not used.
    static void Show(PushPageType pageType, PushType type, int itemID, bool isWin, int depth);
    static void Hide(bool destroy);
};
