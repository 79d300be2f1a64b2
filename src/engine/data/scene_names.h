// The names of the scenes by index, as `content::setSceneList` was given them.
#pragma once

#include <string>

namespace content {
/// The name of scene index `index` ("Menu"); empty outside the list.
std::string sceneName(int index);
}  // namespace content
