// Clears a pooled object's old trail when it is shown again: for two steps
// after it comes back, its trail lives 0.01 s, so the streak from where it was
// put away never shows.
#pragma once

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class TrailRenderer;

class TrailRendererClear : public Component {
public:
    static void describe(Type<TrailRendererClear>& type);

    Ref<TrailRenderer> rend;  ///< The object's trail; the component switches off without one.
    float time = 0;           ///< The trail's own duration, game seconds.
    bool isUpdate = false;    ///< The trail is shortened and waits to be restored.
    float hideTime = 0;       ///< Game seconds when it was hidden (shifted while restoring).

private:
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate() override;
};
