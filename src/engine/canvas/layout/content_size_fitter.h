// Sizes its rectangle to its content: the text or picture of its graphic, or
// the block of its layout group's children.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;
template <class E>
class Enum;

enum class FitMode : uint8_t { Unconstrained, Preferred };
void describe(Enum<FitMode>& e);

class ContentSizeFitter : public Component {
public:
    static void describe(Type<ContentSizeFitter>& type);

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};
