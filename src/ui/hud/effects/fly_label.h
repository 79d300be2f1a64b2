// A scrolling label that shows one of a fixed list of players' comments,
// drawn anew when it first shows and at each pass of its animation.
#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;

class FlyLabel : public Component {
public:
    static void describe(Type<FlyLabel>& type);
    static constexpr int kComments = 16;

    std::array<std::string, kComments> m_string;  ///< Filled when constructed.
    Ref<Text> m_label;

    FlyLabel();
    /// Called by the label's animation.
    void playFly();

private:
    void onStart() override;
};
