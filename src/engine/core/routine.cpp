/*
 * Destroys the coroutine frame a `Routine` still owns when it is overwritten or dropped.
 */
#include "engine/core/routine.h"

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.release();
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}
