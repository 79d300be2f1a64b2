// Faults: an exception that leaves a hook, routine, listener or callback ends
// that call only. It is logged (once per place and message) with the object's
// path and the component, and counted; the game goes on. Tests and the
// scripted player fail on a non-zero count.
#pragma once

#include <exception>
#include <string_view>

#include "engine/core/object.h"

class SceneObject;
class Component;

class Faults {
public:
    /// Logs and counts the exception `error`, which escaped `where` (a hook name
    /// such as "onUpdate", or a callback's name). Object and component may be null.
    static void report(std::exception_ptr error, std::string_view where, const SceneObject* object = nullptr,
                       const Component* component = nullptr);

    /// Runs `call`; an exception leaving it becomes a fault. True when it returned normally.
    template <class F>
    static bool guard(std::string_view where, const SceneObject* object, const Component* component,
                      F&& call) {
        try {
            call();
            return true;
        } catch (...) {
            report(std::current_exception(), where, object, component);
            return false;
        }
    }

    /// The same for a callback owned by the scene object or component `owner`
    /// (which may be gone or empty).
    static void report(std::exception_ptr error, std::string_view where, ObjectId owner);

    /// Faults since launch or the last `reset`.
    static int count();
    static void reset();
};
