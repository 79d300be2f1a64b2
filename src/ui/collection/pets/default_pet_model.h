// A pet shown as a flat picture where no 3D pet model is used: on a screen
// (`DefaultPetUIModel`, an interface image) or in the 3D scene
// (`DefaultPetGameModel`, a quad centred on its object). A pet item id above
// 30 shows that pet; 30 or less shows the gift picture.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

template <class T>
class Type;
class UiImage;
class MeshRenderer;

class BasicDefaultPetModel : public Component {
public:
    static void describe(Type<BasicDefaultPetModel>& type);
    static constexpr int kLastGiftId = 30;  ///< ids up to here show the gift picture

    int petId = 0;  ///< the pet item id once bound
    Ref<SceneObject> rlLogo;

    virtual void BindPet(int id) { petId = id; }
};

class DefaultPetUIModel : public BasicDefaultPetModel {
public:
    static void describe(Type<DefaultPetUIModel>& type);
    static constexpr const char* kGiftSprite = "petGift";

    Ref<UiImage> spLogo;

    /// The pet item's own sprite (the gift for 30 or less), at its pixel size.
    void BindPet(int id) override;

private:
    void onCreated() override;
};

class DefaultPetGameModel : public BasicDefaultPetModel {
public:
    static void describe(Type<DefaultPetGameModel>& type);
    static constexpr float kPixelsPerUnit = 100;

    Ref<MeshRenderer> spLogo;

    /// "petegg/pet_" + (id − 30), or "petegg/petGift", as a quad centred on
    /// the object, one unit per hundred pixels.
    void BindPet(int id) override;
    static std::string pictureOf(int id);

private:
    void onCreated() override;
};
