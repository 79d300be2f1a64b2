// The lucky wheel's small effects: the rim lamps and their opening run, the
// flying star and the glow around the prize. The lamps follow the wheel
// screen's state and frame counter and take the wheel's lamp colours.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/ease.h"
#include "engine/core/routine.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class UiImage;

/// One rim lamp.
class UIBigWheelDeng : public Component {
public:
    static void describe(Type<UIBigWheelDeng>& type);
    static constexpr const char* altasname_unflash = "daxiao_paomadeng_zhuangtai2";
    static constexpr const char* altasname_flash = "daxiao_paomadeng_zhuangtai1";

    int mStartColorId = 0;
    bool mStartFlash = false;
    Ref<UiImage> point;
    int colorcount = 0;
    int curColorId = 0;
    bool curFlash = false;
    bool fromWheeled = false;
    glm::vec4 oriColor{1};

    bool getStartFlash() const { return mStartFlash; }
    void ChangeFlash(bool flash);
    /// One colour back, wrapping from the first to the last.
    void ChangeColor();
    void ResetColor();

private:
    void onCreated() override;
    void onStart() override;
    void onEnabled() override;
    void onUpdate() override;
    void tint(int colour);
    void blink();
};

/// A lamp of the ring, as the template lists it.
struct WheelDeng {
    static void describe(Type<WheelDeng>& type);
    Ref<SceneObject> BigWheelDengObj;
    Ref<UiImage> dengSprite;  ///< not read
};

/// The lamp ring's opening: lamp by lamp they light up; meanwhile the lamps stand still.
class UIBigWheelDengsBegin : public Component {
public:
    static void describe(Type<UIBigWheelDengsBegin>& type);
    static inline Ref<UIBigWheelDengsBegin> instance;

    bool doingBigWheelDengsBegin = true;
    float BeginSpeed = 0;  ///< s between two lamps
    float LightSpeed = 0;  ///< not read
    std::vector<WheelDeng> BigWheelDengList;

    static UIBigWheelDengsBegin* SharedBigWheelDengsBegin() { return instance.get(); }

private:
    void onCreated() override;
    void onDestroyed() override;
    void onStart() override;
    Routine DoBigWheelDengsBegin();
};

/// A star flying to a point, growing or shrinking on the way; it destroys itself on arrival.
class UIFlyStar : public Component {
public:
    static void describe(Type<UIFlyStar>& type);
    float delay = 0;  ///< s
    glm::vec3 targetposition{0};
    float movetime = 1;  ///< s
    Ease moveType = Ease::InCubic;
    glm::vec3 changescale{1};

    void SetParams(glm::vec3 postion, Ease type, float time, float delaySeconds, glm::vec3 Scale);
    void AnimationEnd();

private:
    void onEnabled() override;
};

/// The glow behind the prize and two sparkles that pop up at random places.
class UIBigWheelRewardEffect : public Component {
public:
    static void describe(Type<UIBigWheelRewardEffect>& type);
    Ref<SceneObject> bg_guang, flashlight1, flashlight2;
    bool isFlash = false;
    float minx = -120, maxx = -40, miny = -100, maxy = 100;

    void Play();
    void Stop();

private:
    void onUpdate() override;
    void sparkle(SceneObject* light, bool mirrored);
};
