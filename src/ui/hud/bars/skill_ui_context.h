// A strip of icons with timer fills for the running magnet, shield and
// double-coins effects.
#pragma once

#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;
class UiImage;

/// One icon of the strip.
struct SkillUI {
    static void describe(Type<SkillUI>& type);
    int skillID = 0;  ///< Item id of the effect.
    Ref<SceneObject> skill;
    Ref<UiImage> skillCD;  ///< Its fill is the share left.
};

class SkillUIContext : public Component {
public:
    static void describe(Type<SkillUIContext>& type);

    std::vector<SkillUI> skillUIList;

    /// Hides every icon.
    void Init();
    /// `cur` -1 hides the icon of `id`; otherwise shows it filled `cur` / `max`.
    void UpdateSkillTime(int id, float cur, float max);
};
