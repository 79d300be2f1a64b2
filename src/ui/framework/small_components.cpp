/*
 * Holds small components that work independently of each other: one keeps its object across scene
 * loads, one sets the logging switches when enabled, one logs its local position, and two pick a
 * picture for a role or a rider. The picture components follow one pattern, in which binding
 * stores the id and sets a sprite whose name is built from it.
 */
#include "ui/framework/small_components.h"

#include <fmt/core.h>

#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/log.h"
#include "engine/data/type.h"
#include "foundation/logs/log.h"
#include "foundation/sorvik/sorvik_log.h"

namespace {
constexpr int kFirstRoleId = 100;
constexpr int kFirstRiderId = 930;
}  // namespace

void DontDestroyObject::describe(Type<DontDestroyObject>&) {}
RIPPLE_TYPE(DontDestroyObject);

void DontDestroyObject::onCreated() {
    // An object with a parent is left alone, since it lives and dies with that parent.
    if (!object().parent()) object().keepAcrossLoads();
}

void DebugLogClose::describe(Type<DebugLogClose>& type) {
    type.field("showLog", &DebugLogClose::showLog);
    type.field("ShowSDKLog", &DebugLogClose::ShowSDKLog);
}
RIPPLE_TYPE(DebugLogClose);

void DebugLogClose::onEnabled() {
    if (showLog)
        SorvikLog::Open();
    else
        SorvikLog::Close();
    Log::SetPrintLogTypes(ShowSDKLog ? PrintLogLevel::ALL : PrintLogLevel::NONE);
}

void PositionTest::describe(Type<PositionTest>&) {}
RIPPLE_TYPE(PositionTest);

void PositionTest::onEnabled() {
    glm::vec3 p = object().localPosition();
    Console::error("localposition: ({:.1f}, {:.1f}, {:.1f})", p.x, p.y, p.z);
}

void DefaultRoleModel::describe(Type<DefaultRoleModel>& type) {
    type.field("spLogo", &DefaultRoleModel::spLogo);
    type.field("roleId", &DefaultRoleModel::roleId);
}
RIPPLE_TYPE(DefaultRoleModel);

void DefaultRoleModel::onCreated() {
    if (UiImage* logo = spLogo.get()) rlLogo = logo->object();
}

std::string DefaultRoleModel::pictureOf(int id, int skinIndex) {
    if (id < kFirstRoleId) return "petegg/roleGift";
    // Numbering starts at 1 and the skin index follows without a separator: id 105 with skin 2
    // gives "petegg/role_62". Id 99 still gets the gift picture.
    return fmt::format("petegg/role_{}{}", id - (kFirstRoleId - 1), skinIndex);
}

void DefaultRoleModel::BindRole(int id, int skinIndex) {
    // The id is stored even when no logo is set.
    roleId = id;
    if (UiImage* logo = spLogo.get()) logo->setSprite(pictureOf(id, skinIndex));
}

void DefaultRiderModel::describe(Type<DefaultRiderModel>& type) {
    type.field("spLogo", &DefaultRiderModel::spLogo);
    type.field("riderId", &DefaultRiderModel::riderId);
    type.method("BindPet", &DefaultRiderModel::BindPet);
}
RIPPLE_TYPE(DefaultRiderModel);

void DefaultRiderModel::onCreated() {
    if (UiImage* logo = spLogo.get()) rlLogo = logo->object();
}

std::string DefaultRiderModel::pictureOf(int id) {
    if (id < kFirstRiderId) return "petegg/riderGift";
    // Id 930 gives "petegg/rider_1", while 929 falls under the limit and gets the gift picture.
    return fmt::format("petegg/rider_{}", id - (kFirstRiderId - 1));
}

void DefaultRiderModel::BindPet(int id) {
    riderId = id;
    if (UiImage* logo = spLogo.get()) logo->setSprite(pictureOf(id));
}
