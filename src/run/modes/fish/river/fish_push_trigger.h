// A fish-push zone of the road: entering an `Enter` zone turns the display's
// golden-fish time on (volleys are free) and holds the run's clock until an
// `Exit` zone; no prop phase can start in between. Stored in the road
// segments as a build group's `fishPush` record.
#pragma once

#include <memory>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

struct FishPushData;

class FishPushTrigger : public Component {
public:
    enum class FishPushType : int { Enter = 0, Exit = 1 };
    static void describe(Type<FishPushTrigger>& type);

    FishPushType type = FishPushType::Enter;

    std::shared_ptr<FishPushData> Serialize() const;
    /// Becomes a child of `parent` with the record's pose; a zone without a box
    /// collider gets the record's as a trigger on the layer "Obstacle".
    void Deserialize(const FishPushData& data, SceneObject& parent);

protected:
    void onTriggerEnter(Collider& other) override;
};
void describe(Enum<FishPushTrigger::FishPushType>& e);
