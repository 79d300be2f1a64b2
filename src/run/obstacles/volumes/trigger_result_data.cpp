/*
 * Registers the parameters of an obstacle's contact result by name, so that templates and road
 * data can fill them; there is no other logic here.
 */
#include "run/obstacles/volumes/trigger_result_data.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"

void TriggerResultData::describe(Type<TriggerResultData>& type) {
    // Each string is the key its member is filled by, so renaming one cuts existing data off.
    type.field("newPrefab", &TriggerResultData::newPrefab);
    type.field("triggerAnimClip", &TriggerResultData::triggerAnimClip);
    type.field("upSpeed", &TriggerResultData::upSpeed);
    type.field("flySpeed", &TriggerResultData::flySpeed);
    type.field("gravity", &TriggerResultData::gravity);
    type.field("bounceTarget", &TriggerResultData::bounceTarget);
    type.field("bounceStart", &TriggerResultData::bounceStart);
    type.field("openMechanism1", &TriggerResultData::openMechanism1);
    type.field("openMechanism2", &TriggerResultData::openMechanism2);
    type.field("openMechanism3", &TriggerResultData::openMechanism3);
    type.field("openMechanism4", &TriggerResultData::openMechanism4);
    // A bit mask despite its name: 5, binary 101, shows mechanisms 1 and 3.
    type.field("mechanismCount", &TriggerResultData::mechanismCount);
    type.field("isCanShift", &TriggerResultData::isCanShift);
    type.field("accTime", &TriggerResultData::accTime);
    type.field("pickupTrigger", &TriggerResultData::pickupTrigger);
}
RIPPLE_TYPE(TriggerResultData);
