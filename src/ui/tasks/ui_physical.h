// A stamina display: "x37" and the time to the next point, refreshed every
// second; once stamina is permanent, "无限" and the buy button.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

template <class T>
class Type;
class Text;

class UI_Physical : public Component {
public:
    static void describe(Type<UI_Physical>& type);

    static constexpr const char* PERMANENT_PHYSICAL = "无限";

    Ref<Text> physicalPoint;
    Ref<Text> remainTime;
    Ref<SceneObject> button;  ///< the buy button; may be empty

    void OnClickBuyPhysicalButton();
    /// The permanent display; the refresh stops.
    void stopUpdatePhysicalMessage();

private:
    void onEnabled() override;
    void onDisabled() override;
    Routine refresh();
};
