// The state of every menu teaching step: which are done (kept in the settings
// store under "TeachControSave_{step}"), the death counter the resurrect
// decision keeps, two one-time reward flags, and a free-standing pointing
// finger that `TeachContext` places on screen elements.
//
// Every step the screens ask about needs an entry in `teachControlList`; a
// step without one is never done. Without a manager nothing is taught: the
// static `isOver` answers true, so no screen waits for a teacher.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/data/templates.h"
#include "engine/scene/component.h"

template <class T>
class Type;
template <class E>
class Enum;

enum class TeachType : int {
    建造开启 = 0,
    第一次建造 = 1,
    宝箱开启剧情 = 2,
    宝箱开启 = 3,
    普通宝箱打开 = 4,
    普通宝箱加速 = 5,
    普通宝箱获得 = 6,  ///< never used
    角色属性开启 = 7,
    角色属性剧情 = 8,
    角色属性_角色 = 9,
    头盔升级 = 10,
    报告开启 = 11,
    报告开启_首次 = 12,
    报告开启_循环 = 13,
    报告按钮教学 = 14,
    建造成功分数加倍 = 15,
};
void describe(Enum<TeachType>& e);

/// One teaching step as the scene sets it up.
struct TeachControl {
    static void describe(Type<TeachControl>& type);
    std::string _teachtype;  ///< A label for people reading the scene.
    TeachType teachType = TeachType::建造开启;
    bool hasFinger = false;
    glm::vec3 fingerLocalPos{0};       ///< Design units inside the overlay.
    glm::vec3 fingerlocalAnglePos{0};  ///< Euler degrees.
    bool hasDialog = false;
    std::vector<std::string> dialogStrList;  ///< Shown one after another; may be empty.
    bool beShowShadow = true;
    bool beLoop = false;    ///< Never marked done: shown each time it is asked for.
    bool hasTeach = false;  ///< Done; read from and written to the settings store.
};

class TeachManager : public Component {
public:
    static void describe(Type<TeachManager>& type);
    static inline Ref<TeachManager> Instance;
    static constexpr const char* TeachControSave = "TeachControSave_{0}";
    static constexpr const char* kDieTimeKey = "Teach_DieTime";
    static constexpr const char* kRewardBuildCoinKey = "Teach_HasRewardBuildCoin";
    static constexpr const char* kRewardTreasureBoxKey = "Teach_HasRewardTreasureBox";

    bool beCancleTeach = false;  ///< Every step counts as done.
    TemplateRef teachFinger;     ///< May be empty: then no finger is shown.
    std::vector<TeachControl> teachControlList;
    Ref<SceneObject> teachFingerTF;  ///< The finger made from `teachFinger`, owned by this object.

    bool GetTeachOver(TeachType type) const;
    /// Marks the step done and saves every entry, unless its entry loops.
    void SetTeachOver(TeachType type);
    /// The first entry of that step; null when there is none.
    TeachControl* GetTeachControl(TeachType type);
    /// Puts the finger under `parent` at `localPos` turned by `localAngle`
    /// (Euler degrees); a null parent takes it back and hides it.
    void SetTeachFinger(SceneObject* parent, glm::vec3 localPos, glm::vec3 localAngle);
    bool CheckHasTeaching() const;
    void ReadData();
    void SaveData() const;

    int GetDieTime() const;
    void SetDieTime(int value);
    bool HasRewardBuildCoin() const;
    void SetHasRewardBuildCoin(bool value);
    bool HasRewardTreasureBox() const;
    void SetHasRewardTreasureBox(bool value);
    /// The normal box's speed-up is free until step 5 is done.
    bool HasFreeQuickTreasureBox() const { return !GetTeachOver(TeachType::普通宝箱加速); }

    /// Whether `type` is done; true without a manager (nothing to teach).
    static bool isOver(TeachType type);

private:
    void onCreated() override;
    void onDestroyed() override;
};
