/*
 * Runs the marker's life as one routine: init starts show, which sets the local position, waits
 * two spans in turn and ends by destroying the whole scene object.
 */
#include "ui/fish/fish_miss.h"

#include "engine/core/routine.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"

void FishMiss::describe(Type<FishMiss>& type) {
    type.field("m_vec3offsetBefore", &FishMiss::m_vec3offsetBefore);
}
RIPPLE_TYPE(FishMiss);

namespace {
constexpr float kShownSeconds = 1.5f;
constexpr float kFadeSeconds = 0.3f;
}  // namespace

void FishMiss::init(glm::vec3 pos) { start(show(pos)); }

Routine FishMiss::show(glm::vec3 pos) {
    object().setLocalPosition(pos + m_vec3offsetBefore);
    co_await seconds(kShownSeconds);
    co_await seconds(kFadeSeconds);
    destroy(object());
}
