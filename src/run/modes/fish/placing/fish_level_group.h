// The fish of one obstacle group in the level editor: levels ("FishLevel1",
// "FishLevel2", …) of spawn points, and their record halves for the road's
// fish group file.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "run/modes/fish/placing/fish_group.h"

class FishLevelGroup : public Component {
public:
    static void describe(Type<FishLevelGroup>& type);

    int obstacleId = 0;
    std::vector<Ref<SceneObject>> fishGroup;  ///< the levels

    /// When the first level is "FishLevel" + `level`, places the fish of its spawn points.
    void ShowFish(int level);
    SceneObject& AddEmpty();
    FishLevelGroupData GetFishLevelGroupData() const;
    void SetFishLevelGroupData(const FishLevelGroupData& data);
    /// The editor's tidying: names, pose and the spawn point of every child.
    void EditorRefresh();
};
