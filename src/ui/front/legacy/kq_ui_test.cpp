/*
 * Hands out fresh copies of display models, turning a level or id into a position in a template
 * list; a position without a template logs a warning and gives null.
 */
#include "ui/front/legacy/kq_ui_test.h"

#include <fmt/core.h>

#include "engine/data/type.h"
#include "foundation/logs/log.h"

void KqUITest::describe(Type<KqUITest>& type) {
    type.field("Boats", &KqUITest::Boats);
    type.field("Pets", &KqUITest::Pets);
    type.field("Rides", &KqUITest::Rides);
    type.field("MaxLevelRole", &KqUITest::MaxLevelRole);
}
RIPPLE_TYPE(KqUITest);

void KqUITest::onDestroyed() {
    if (instance == this) instance = nullptr;
}

namespace {
SceneObject* copyAt(const std::vector<TemplateRef>& list, int index, const char* what, int asked) {
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<size_t>(index)]) {
        Log::w(fmt::format("KqUITest: no {} model for {}", what, asked));
        return nullptr;
    }
    return &list[static_cast<size_t>(index)].instantiate();
}
}  // namespace

SceneObject* KqUITest::GetMaxRoleModel() const {
    return MaxLevelRole ? &MaxLevelRole.instantiate() : nullptr;
}

// Levels start at 1 and the list at 0, so level 1 takes Boats[0] and level 0 gives null.
SceneObject* KqUITest::GetBoatModelByLevel(int level) const {
    return copyAt(Boats, level - 1, "boat", level);
}

// The wrap is subtracted once: id 30 takes Pets[30], id 31 takes Pets[0], and id 62 takes
// Pets[31].
SceneObject* KqUITest::GetPetModelByID(int id) const {
    return copyAt(Pets, id < kPetIdWrap ? id : id - kPetIdWrap, "pet", id);
}
