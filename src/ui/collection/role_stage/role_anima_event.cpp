/*
 * Forwards animation events to whichever callbacks a screen has set; an event that arrives while
 * its callback is empty is dropped, so clips can play without a listener.
 */
#include "ui/collection/role_stage/role_anima_event.h"

#include "engine/data/type.h"

void RoleAnimaEvent::describe(Type<RoleAnimaEvent>& type) {
    type.method("CallBuildAniEvent", &RoleAnimaEvent::CallBuildAniEvent);
    type.method("CallCreateCZAniEvent", &RoleAnimaEvent::CallCreateCZAniEvent);
}
RIPPLE_TYPE(RoleAnimaEvent);

void RoleAnimaEvent::CallBuildAniEvent(int state) {
    if (buildAniEvent) buildAniEvent(state);
}

void RoleAnimaEvent::CallCreateCZAniEvent() {
    if (creatCZAniEvent) creatCZAniEvent();
}
