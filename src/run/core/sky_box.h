// The sky: its slow turn, its following the player, and its picture per scene.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class GroundManager;
class Material;
class Texture;
template <class T>
class Type;

/// Turns the sky material's "_Rotation" by a step each frame (so faster at higher frame rates).
class SkyBoxRotation : public Component {
public:
    static void describe(Type<SkyBoxRotation>& type);

    std::shared_ptr<Material> material;  ///< the sky material in use; nothing turns without it
    float originalRotate = 0;            ///< degrees
    bool enableRotate = true;
    float rotateSpeed = 0.05f;  ///< degrees per frame
    float val = 0;              ///< current rotation, degrees

private:
    void onStart() override;
    void onUpdate() override;
};

/// Keeps the sky object on the player.
class SkyboxCtrl : public Component {
public:
    static void describe(Type<SkyboxCtrl>& type);

private:
    void onLateUpdate() override;
};

/// Gives the sky material the picture of the current scene (ids 1 to 4).
class SkyBoxSet : public Component {
public:
    static void describe(Type<SkyBoxSet>& type);

    std::shared_ptr<Material> mat;
    std::vector<std::shared_ptr<Texture>> skyBoxs;  ///< one per scene id 1 to 4
    Ref<GroundManager> groundsManager;

private:
    void onLateUpdate() override;
};
