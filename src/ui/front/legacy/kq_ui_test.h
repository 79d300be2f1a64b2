// A holder of display-model templates set in a scene: a boat for each level,
// pets and the top-level role. Each call makes a new copy; an index outside
// the lists gives none.
#pragma once

#include <vector>

#include "engine/data/templates.h"
#include "engine/scene/component.h"

template <class T>
class Type;

class KqUITest : public Component {
public:
    static void describe(Type<KqUITest>& type);

    static inline Ref<KqUITest> instance;
    /// Pet ids from this one count from the start of the list again.
    static constexpr int kPetIdWrap = 31;

    std::vector<TemplateRef> Boats;  ///< One for each level from 1.
    std::vector<TemplateRef> Pets;
    std::vector<TemplateRef> Rides;
    TemplateRef MaxLevelRole;

    /// Null when there is no template.
    SceneObject* GetMaxRoleModel() const;
    SceneObject* GetBoatModelByLevel(int level) const;
    SceneObject* GetPetModelByID(int id) const;

private:
    void onCreated() override { instance = this; }
    void onDestroyed() override;
};
