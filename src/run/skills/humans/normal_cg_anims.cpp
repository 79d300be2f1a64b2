/*
 * Plays two clips in sequence and destroys the object after the second. onStart resolves the
 * Animation and applies each clip's settings; onLateUpdate then requests the clip PlayID stands
 * for and checks its progress. The helpers for settings and progress are shared with HumansAnims.
 */
#include "run/skills/humans/normal_cg_anims.h"

#include "engine/animation/animation.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"

void CGAnims2::describe(Type<CGAnims2>& type) {
    type.field("CG1", &CGAnims2::CG1);
    type.field("CG1Value", &CGAnims2::CG1Value);
    type.field("CG2", &CGAnims2::CG2);
    type.field("CG2Value", &CGAnims2::CG2Value);
}
RIPPLE_TYPE(CGAnims2);

void NormalCGAnims::describe(Type<NormalCGAnims>& type) {
    type.field("CGAnim", &NormalCGAnims::CGAnim);
    type.field("PlayID", &NormalCGAnims::PlayID);
    type.field("Self", &NormalCGAnims::Self);
}
RIPPLE_TYPE(NormalCGAnims);

void NormalCGAnims::onStart() {
    if (!Self) Self = getComponent<Animation>();
    if (Animation* anim = Self.get()) {
        applyAnimValue(*anim, CGAnim.CG1, CGAnim.CG1Value);
        applyAnimValue(*anim, CGAnim.CG2, CGAnim.CG2Value);
    }
}

void NormalCGAnims::onLateUpdate() {
    Animation* anim = Self.get();
    if (!anim) return;
    if (PlayID == 1) {
        if (CGAnim.CG1.empty()) return;
        anim->crossFade(CGAnim.CG1, 0.4f);
        if (clipProgress(*anim, CGAnim.CG1) <= 1) return;
        // There is no return here, so the second clip's fade begins in the same update in which
        // the first passes 1.
        PlayID = 2;
    }
    if (PlayID == 2 && !CGAnim.CG2.empty()) {
        anim->crossFade(CGAnim.CG2, 0.2f);
        if (clipProgress(*anim, CGAnim.CG2) > 1) destroy(object());
    }
}
