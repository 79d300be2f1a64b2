// The screens' own pet row: an item, its pay points, the model to show and
// the per-level ids, "," separated in `petLevelIdStrs`. No table fills it yet.
#pragma once

#include <string>
#include <vector>

#include "engine/data/type_fwd.h"

class Pet {
public:
    static void describe(Type<Pet>& type);

    int itemId = 31;
    int unlockPayItemId = 20;
    int quickPayItemId = 21;
    std::string prefabName = "Players/Driver/Driver_1";
    std::string petLevelIdStrs;
    std::vector<int> petLevelIds;
    int skillItemId = 0;
    int maxLevel = 5;

    /// Appends each whole number of `petLevelIdStrs` to `petLevelIds`; other parts are skipped.
    void Init();
    void Save() {}
};
