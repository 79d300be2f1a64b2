// A small reader of two XML resources of the run module, "data/roles" and
// "data/store" (content's data/roles.xml and data/store.xml), into plain
// records, and the records of the players' seats on a boat. Each resource is
//
//     <itemslist><items><role id="1" name="..." .../></items></itemslist>
//
// with every listed attribute on every entry (any element name); one entry
// that lacks one, or whose id is no decimal integer, fails the whole read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

template <class T>
class Type;

namespace run_core {

/// A role as the run module's list gives it (not the screens' role record).
struct RoleModel {
    int ID = 0;
    std::string name, price, skill, description;
    std::string attr1, attr2, attr3, attr4, attr5;
};

/// A store entry as the run module's list gives it (not the shop's table row).
struct StoreItemModel {
    int ID = 0;
    std::string bigspriteName, smallspriteName, price, title, description, buttonspriteName;
};

class ParserUtil {
public:
    /// In document order, repeated ids included; nothing when the resource is missing or an entry is broken.
    std::optional<std::vector<RoleModel>> parserRoles() const;
    std::optional<std::vector<StoreItemModel>> parserStoreItems() const;
};

}  // namespace run_core

/// Where players one, two and three sit on a boat.
struct BoatPoses {
    static void describe(Type<BoatPoses>& type);
    Ref<SceneObject> Pos_Player_I, Pos_Player_II, Pos_Player_III;
};

class BoatDates : public Component {
public:
    static void describe(Type<BoatDates>& type);
    BoatPoses boatPoses;
};
