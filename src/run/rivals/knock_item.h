// The coin a seeker missile knocks off its victim in a red-packet race: it
// flies to the racer who fired, faster the longer it flies (and five times
// faster while behind it), and credits it with the amount on arrival. It
// moves only while the run is Running.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class CharacterControl;
template <class T>
class Type;

class KnockItem : public Component {
public:
    static void describe(Type<KnockItem>& type);

    /// The coin arrives within this of the point above its receiver, units.
    static constexpr float kArrival = 1;

    float curTime = 0;
    int recieveID = 0;  ///< the receiver's money key
    Ref<CharacterControl> reciever;
    std::string money;  ///< the amount, scrambled

    void Init(CharacterControl* reciever, int recieveID, int money);
    bool IsBehindPlayer() const;

protected:
    void onUpdate() override;
};
