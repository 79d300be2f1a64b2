// The older gift screen ("GifPanel"): its picture, a purchase button that
// sells nothing yet, and the way out.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;

class GifUI : public Component {
public:
    static void describe(Type<GifUI>& type);
    static constexpr const char* c_name = "GifPanel";

    void OnClose();
    void OnBuyGif() {}
};
