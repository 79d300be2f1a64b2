/*
 * Passes the player's entry on to the dialogue, with the road piece's key looked up at that
 * moment.
 */
#include "run/core/shows/story_control.h"

#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "run/track/ground/ground.h"
#include "ui/front/kq_ui_interface.h"

void StoryControl::describe(Type<StoryControl>& type) { type.field("storyID", &StoryControl::storyID); }
RIPPLE_TYPE(StoryControl);

void StoryControl::onTriggerEnter(Collider& other) {
    SceneObject& who = other.object();
    // Name and tag must both match; no flag is kept, so each new entry asks again.
    if (who.name() != "Player" || !who.hasTag("Player")) return;
    KqUIInterface::ShowSpeak(storyID, nullptr, storyKey());
}

std::string StoryControl::storyKey() const {
    Ground* ground = object().getComponentInParent<Ground>(Inactive::Include);
    return ground ? ground->key : std::string();
}
