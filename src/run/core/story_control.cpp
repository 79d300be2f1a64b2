/*
 * Filters trigger entries down to the player's object and finds the road piece around the volume
 * by searching its parents.
 */
#include "run/core/story_control.h"

#include "engine/core/pending.h"
#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "run/track/ground.h"

void StoryControl::describe(Type<StoryControl>& type) { type.field("storyID", &StoryControl::storyID); }
RIPPLE_TYPE(StoryControl);

void StoryControl::onTriggerEnter(Collider& other) {
    SceneObject& who = other.object();
    if (who.name() != "Player" || !who.hasTag("Player")) return;
    // The dialogue of `storyID`, without a callback, under `storyKey()`.
    pending("UISpeak::Show");
}

std::string StoryControl::storyKey() const {
    // Inactive parents count too, so a switched-off road piece still gives its key.
    Ground* ground = object().getComponentInParent<Ground>(Inactive::Include);
    return ground ? ground->key : std::string();
}
