// What the VIP purchase says before the daily reward it lists.
#pragma once

#include <string>

struct VIPPayManager {
    /// The opening of the reward message; empty, so the message is the list alone.
    static inline std::string m_vipInfoString;
};
