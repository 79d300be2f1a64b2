// The skill table "skillConfig", keyed by skill id. Loaded by the start-up
// order before the roles; an update replaces it in place. An empty or
// unreadable table keeps the rows already held.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/data/ordered_map.h"

class SkillV2;

class SkillConfigManager {
public:
    static constexpr std::string_view CFG_NAME = "skillConfig";

    static void Initialize();
    /// The row of `skillId`; null when the table has none. Shared: a reader
    /// that changes it for bonuses works on `Clone()`.
    static std::shared_ptr<SkillV2> getSkill(int skillId);
    static void OnCfgUpdateResult(const std::string& cfgName);

    static const OrderedMap<int, std::shared_ptr<SkillV2>>& skills() { return skills_; }

private:
    static inline OrderedMap<int, std::shared_ptr<SkillV2>> skills_;
};
