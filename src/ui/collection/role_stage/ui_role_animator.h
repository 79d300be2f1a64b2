// Drives a role figure in screens: turns a small set of animation states into
// the triggers and variant numbers of the role's stage controller, and falls
// back to the plain idle once a change-role idle or a selection has played
// through. Sits on every role figure shown in screens.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"

template <class T>
class Type;
template <class E>
class Enum;
class Animator;
class RoleAnimaEvent;
class BuildEffect;

/// Animation states of a role figure.
enum class AniState : int {
    Idle = 0,
    IdleSpecial = 5,
    Walk = 10,
    RunLeft = 11,
    RunRight = 12,
    ChangeSpecialIdle = 15,
    SelectRole = 20,
    Appear = 22,
    Relive = 25,
    Success = 26,
    Build = 27,
    KaiChang = 28,
};
void describe(Enum<AniState>& e);

class UIRoleAnimator : public Component {
public:
    static void describe(Type<UIRoleAnimator>& type);

    // The figure's triggers.
    static constexpr const char* AniIdle = "Idle";
    static constexpr const char* AniIdleSpecial = "IdleSpecial";
    static constexpr const char* AniWalk = "Walk";
    static constexpr const char* AniChangeSpecialIdle = "ChangeSpecialIdle";
    static constexpr const char* AniSelectRole = "SelectRole";
    static constexpr const char* AniRelive = "Relive";
    static constexpr const char* AniSuccess = "Success";
    static constexpr const char* AniRunRight = "RunRight";
    static constexpr const char* AniRunLeft = "RunLeft";
    static constexpr const char* AniBuild = "Build";
    static constexpr const char* AniAppear = "Appear";
    static constexpr const char* KaiChang = "KaiChang";

    Ref<Animator> myAnimator;
    Ref<RoleAnimaEvent> animaEvent;  ///< when set, the first receiver on the figure is taken
    Ref<SceneObject> upLVAni;        ///< the level-up effect; may be empty
    Ref<BuildEffect> buildEffect;    ///< the hammer strikes; may be empty
    Ref<SceneObject> objChuiZi;      ///< the hammer held while building; may be empty
    /// Variant numbers of the special idle for variants 0, 1 and 2.
    std::vector<int> IdleSpecial1{0}, IdleSpecial2{1}, IdleSpecial3{2};
    std::vector<int> ChangeSpecialIdleList{1, 2};
    std::vector<int> SelectList{1, 2};
    Ref<Animator> pfAani;  ///< an attached part's animator, given the same; may be empty
    int idleType = 0;
    /// The list position of the last change-role idle, shared by all figures.
    static inline int changeRoleSpecialAniIndex = 0;

    void RefreshAnima(AniState aniState, int type);
    void SetShowChuiZi(bool show);
    void SetShowUpLVAni(bool show);
    /// Hands the build clip's steps to `callBack` and clears earlier strikes.
    void SetBuildAnimaCallBack(CallBack_Void_I callBack);
    /// The next change-role idle's list position: random, never the last one twice.
    static int nextChangeIndex(int count);

private:
    void onCreated() override;
    void onEnabled() override;
    void onUpdate() override;
    void trigger(const char* name);
    void integer(const char* name, int value);
    static int pick(const std::vector<int>& list);
};
