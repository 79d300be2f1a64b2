/*
 * Moves a group of an award map between its plain record and a holder object in the scene, and
 * draws the holder's mark while editing.
 */
#include "run/modes/fish/awards/fish_award_single.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "road/editing/editing.h"

void FishAwardSingle::describe(Type<FishAwardSingle>& type) {
    type.field("showGapTime", &FishAwardSingle::showGapTime);
    type.field("fishData", &FishAwardSingle::fishData);
}
RIPPLE_TYPE(FishAwardSingle);

// The record's position is not applied here: whoever fills the holder must place its object, since
// GetData reads the position from there.
void FishAwardSingle::SetData(const FishAwardSingleData& data) {
    showGapTime = data.showGapTime;
    fishData = data.fishData;
}

FishAwardSingleData FishAwardSingle::GetData() const {
    FishAwardSingleData data;
    data.showGapTime = showGapTime;
    data.fishData = fishData;
    data.pos = object().position();
    return data;
}

void FishAwardSingle::MarkStep() const {
    if (editing::playing()) return;
    editing::Gizmos::matrix = glm::mat4(1);
    editing::Gizmos::color = editing::colors::red;
    editing::Gizmos::DrawCube(object().position(), glm::vec3(1));
}
