// Small components the screens and scenes carry: keep an object across scene
// loads, switch the two logs, print a position for developers, and placeholder
// models of a role and a rider that show a picture instead of a model.
#pragma once

#include <string>

#include "engine/scene/component.h"

template <class T>
class Type;
class UiImage;

/// Its object survives scene loads (a root only).
class DontDestroyObject : public Component {
public:
    static void describe(Type<DontDestroyObject>& type);

private:
    void onCreated() override;
};

/// Opens or closes the in-house logger and the filtered log each time it is enabled.
class DebugLogClose : public Component {
public:
    static void describe(Type<DebugLogClose>& type);
    bool showLog = false;
    bool ShowSDKLog = false;

private:
    void onEnabled() override;
};

/// Writes "localposition: " and its local position to the error log when enabled.
class PositionTest : public Component {
public:
    static void describe(Type<PositionTest>& type);

private:
    void onEnabled() override;
};

/// A role shown as a picture: "petegg/role_" + (id - 99) and the skin index
/// written after it, or "petegg/roleGift" for ids up to 99.
class DefaultRoleModel : public Component {
public:
    static void describe(Type<DefaultRoleModel>& type);
    Ref<SceneObject> rlLogo;
    Ref<UiImage> spLogo;
    int roleId = 0;

    void BindRole(int roleId, int skinIndex);
    static std::string pictureOf(int roleId, int skinIndex);

private:
    void onCreated() override;
};

/// A rider shown as a picture: "petegg/rider_" + (id - 929), or "petegg/riderGift".
class DefaultRiderModel : public Component {
public:
    static void describe(Type<DefaultRiderModel>& type);
    Ref<SceneObject> rlLogo;
    Ref<UiImage> spLogo;
    int riderId = 0;

    void BindPet(int riderId);
    static std::string pictureOf(int riderId);

private:
    void onCreated() override;
};
