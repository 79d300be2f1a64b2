// A pet-egg picture: the whole texture "petegg/" + name, centred, on its logo.
#pragma once

#include <string>

#include "engine/scene/component.h"

template <class T>
class Type;
class UiImage;

class GiftController : public Component {
public:
    static void describe(Type<GiftController>& type);
    static constexpr const char* kFolder = "petegg/";

    Ref<UiImage> spLogo;  ///< may be empty

    void SetSprite(const std::string& name);
};
