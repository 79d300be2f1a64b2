// The current role's skills as the run display reads them: the seconds its
// special skill and its speed-up last. Empty when the role or the skill has
// no row, or the row gives no positive duration.
#pragma once

#include <optional>

namespace role_skills {
/// The special skill (the charge ring's button) at level 0.
std::optional<float> specialSkillSeconds();
/// The speed-up (the role's skill entry 2) at that entry's level.
std::optional<float> speedUpSeconds();
}  // namespace role_skills
