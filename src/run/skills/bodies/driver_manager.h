// The mounts' configuration table ("DriverConfig"): one record a mount, kept
// by the one `DriverManager` of the application, and the record a run holds
// for the carried mount's once-a-run carry-on after a death.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

template <class T>
class Type;

struct DriverConfigInfo {
    static void describe(Type<DriverConfigInfo>& type);
    /// The skill kind that lets the runner carry on after a death.
    static constexpr int kCarryOn = 5;

    int driverId = 0;
    int driverSkillType = 0;
    int skillCDTime = 10;    ///< seconds
    int skillDuration = 10;  ///< seconds
    std::string driverName = "-";
    std::string driverDescrption = "-";
    bool isCanUseSkill = true;  ///< the carry-on is not spent yet

    /// Yes once a run for a carry-on mount; the answer spends it.
    bool useCarryOn();
};

class DriverManager : public Component {
public:
    static void describe(Type<DriverManager>& type);
    static constexpr const char* kTable = "DriverConfig";

    static inline Ref<DriverManager> instance;
    std::vector<DriverConfigInfo> driverConfigList;

private:
    void onCreated() override;
    void onDestroyed() override;
};
