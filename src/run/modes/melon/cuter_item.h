// The melon a station throws: it flies at the runner, tilted up, slowing time
// as it comes within reach; while time is slowed a held finger passing over it
// cuts it. Its clean-up always gives time and control back, also when its
// object is put away before the game ended.
#pragma once

#include <memory>
#include <vector>

#include "engine/data/templates.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "run/modes/melon/cut_melon_control.h"

class CuterItem : public Component {
public:
    static void describe(Type<CuterItem>& type);
    ~CuterItem() override {
        if (thrown_) --thrownCount_;
    }
    /// How many melons were thrown (`init`) and are not yet freed: only a thrown melon can be cut,
    /// so while there is none no search for one needs to look.
    static int thrown() { return thrownCount_; }
    static constexpr float kHitDistance = 2;
    static constexpr float kCutSeconds = 10;
    static constexpr float kSlowFloor = 0.03f;
    /// Seconds of game time a cut's effect lasts.
    static constexpr float kCutEffectSeconds = 1.2f;

    int curCutCount = 0;
    bool isPress = false;
    Ref<CutMelonControl> target;
    Ref<SceneObject> player;
    bool isCanMove = false;
    bool isCanCut = false;
    CuterProperty cuterProperty;
    /// The coins dropped so far; none before `init` and after the clean-up.
    std::unique_ptr<std::vector<Ref<SceneObject>>> coinList;
    bool isShowToturial = false;
    float fixTime = 0;  ///< s of cutting time
    /// Made where the melon is at every cut (juice and seeds); may be empty.
    TemplateRef cutEffect;

    void init(CutMelonControl& station, const CuterProperty& property);
    void onCut();
    void collectAllCoin();
    /// The clean-up: control and time back, the coins to the runner, the melon gone.
    void destroyThis();

private:
    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;
    void onUpdate() override;
    Routine flight();
    void dropCoins();
    static void setControl(bool on);
    bool cleaned_ = false;
    bool pointerOver_ = false;
    bool thrown_ = false;
    inline static int thrownCount_ = 0;
};
