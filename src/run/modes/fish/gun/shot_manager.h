// The fishing gun. Touches on the river become an aim point on the shot
// surface, and at each firing interval a volley of parallel shots leaves the
// player's gun toward it. A volley is paid with the run's coins unless the
// display's crazy or golden-fish state is on; the bullet type, count, speed
// and interval come from the display per ship level, or from the test
// settings (`ShotUITest`) when the manager's object has them.
//
// A volley whose bullet type has no configuration or no shot template is not
// tried, and nothing is paid for it; each such type is logged once.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/data/templates.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "run/modes/fish/gun/shot_base.h"

class ShotUITest;

/// The configuration of the next volley.
struct ShotConfigVO {
    ShotType type = ShotType::空;
    int count = 1;
    float speed = 0;
    float sendTime = 0;  ///< seconds between volleys
    ShotClass shotClass = ShotClass::空;
};

/// The shot template of one bullet type.
struct ShotObjectVO {
    static void describe(Type<ShotObjectVO>& type);
    ShotType type = ShotType::空;
    std::string templatePath;   ///< the trail's is this + "_Trail", when it exists
    TemplateRef template_;      ///< loaded on first use
    TemplateRef trailTemplate;  ///< loaded on first use; may stay empty
    bool loaded = false;
};

class ShotManager : public Component {
public:
    static void describe(Type<ShotManager>& type);
    static inline Ref<ShotManager> instance;
    /// Where a pooled shot waits, in the manager's space.
    static constexpr glm::vec3 kParked{128, 128, 0};

    Ref<SceneObject> trans;
    bool isWaitPay = false;
    std::vector<ShotObjectVO> templateList;
    float shotSharkInterval = 0.4f;
    std::vector<Ref<ShotBase>> poolList;
    std::vector<Ref<ShotBase>> activeList;
    Ref<SceneObject> poolParent;
    Ref<SceneObject> shotSurface;  ///< the collider over the river the touch ray meets
    std::optional<ShotConfigVO> configVO;
    int shotTypeInt = -1;
    float riverHalfWidth = 5;
    float riverHeight = 64;
    glm::vec3 playerGap{0, 1, 0};
    bool touchDown = false;
    glm::vec3 touchPos{0};  ///< screen pixels from the bottom-left
    float shotTime = 0;
    bool shotDown = false;
    glm::vec3 shotDownPos{0};  ///< on the shot surface, from the manager

    /// A touch on the river (screen pixels from the bottom-left).
    void SetTouchDown(glm::vec3 touchPosVal, int fingerId);
    void SetTouchUp();
    void HidePoolShot(ShotBase* shot);
    /// A shot left the river without a hit.
    void blowNone(glm::vec3 worldPosition);
    bool GetShotDown() const { return shotDown; }
    glm::vec3 GetShotDownPos() const { return shotDownPos; }
    void AddTestData();
    void RemoveTestData();

    /// Where a touch at `screen` (pixels from the bottom-left) meets the shot surface, in the
    /// world; none when it misses the river.
    std::optional<glm::vec3> surfacePoint(glm::vec3 screen) const;
    /// The launch point: the player's gun, from the manager.
    glm::vec3 launchPoint() const;

protected:
    void onCreated() override;
    void onDestroyed() override;
    void onUpdate() override;

private:
    void aim();
    void tryVolley();
    bool configure();
    ShotBase* takeShot(ShotType t);
    ShotObjectVO* entryOf(ShotType t);
    std::set<int> reported_;  ///< bullet types already logged as unusable
};
