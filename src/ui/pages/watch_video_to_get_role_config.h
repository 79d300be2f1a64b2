// Videos watched toward a free role: a record per role with the videos needed
// and those watched, kept under the plain keys
// "WatchVideoToGetRole_{role item id}_WatchTimes" (default 0).
#pragma once

#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;

class WatchVideoToGetRoleConfig : public Component {
public:
    struct VideoConfig {
        static void describe(Type<VideoConfig>& type);
        int itemIDCustom = 0;  ///< the role's item id
        int MaxWatchVideo = 0;
        int saveWatchVideoTimes = 0;
        int roleId() const { return itemIDCustom; }
    };

    static void describe(Type<WatchVideoToGetRoleConfig>& type);
    static inline Ref<WatchVideoToGetRoleConfig> Instance;

    std::vector<VideoConfig> videoConfigs;

    /// Counts a video; true when the role's target is reached.
    bool SetWatchVideo(int roleId);
    /// Needed (`max`) or watched videos of the role's first record; −1 without one.
    int GetWatchVideoTimes(int roleId, bool max) const;
    void ReadData();
    void SaveData() const;

private:
    void onCreated() override;
    void onDestroyed() override;
};
