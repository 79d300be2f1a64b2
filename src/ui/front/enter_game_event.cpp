/*
 * Registers CallEnterEnd by name for animation data; the action stays set after running.
 */
#include "ui/front/enter_game_event.h"

#include "engine/data/type.h"

void EnterGameEvent::describe(Type<EnterGameEvent>& type) {
    type.method("CallEnterEnd", &EnterGameEvent::CallEnterEnd);
}
RIPPLE_TYPE(EnterGameEvent);

void EnterGameEvent::CallEnterEnd() {
    if (endAc) endAc();
}
