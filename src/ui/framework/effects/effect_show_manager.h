// Shows each effect of a panel its own delay (game seconds) after `SetInit(true)`.
// An effect hidden by other code after its delay is shown again next frame.
#pragma once

#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;

struct EffectShow {
    static void describe(Type<EffectShow>& type);
    Ref<SceneObject> effObj;
    float delayShowTime = 0;  ///< Seconds.
    float curDelay = 0;       ///< Seconds left.
};

class EffectShowManager : public Component {
public:
    static void describe(Type<EffectShowManager>& type);
    std::vector<EffectShow> m_effectShowList;

    /// Hides every effect when `beAni` (shows them otherwise) and reloads the delays.
    void SetInit(bool beAni);

private:
    void onUpdate() override;
};
