// Marks a call into a part of the game that is not built yet.
#pragma once

#include <string_view>

/// Logs "pending: Class::method" the first time each name is seen; does nothing else.
void pending(std::string_view classAndMethod);
