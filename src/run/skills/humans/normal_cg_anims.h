// A piece of cut-scene scenery that plays its two clips one after the other
// and then removes itself.
#pragma once

#include <string>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "run/skills/humans/humans_anims.h"

struct CGAnims2 {
    static void describe(Type<CGAnims2>& type);
    std::string CG1, CG2;
    animValue CG1Value, CG2Value;
};

class NormalCGAnims : public Component {
public:
    static void describe(Type<NormalCGAnims>& type);

    CGAnims2 CGAnim;
    int PlayID = 1;  ///< 1 the first clip, 2 the second
    Ref<Animation> Self;

private:
    void onStart() override;
    void onLateUpdate() override;
};
