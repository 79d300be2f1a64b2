/*
 * Counts every reported exception and logs each distinct message once. A report by owner id finds
 * the object and passes on to the main overload, which builds the text from the place, class, path
 * and error.
 */
#include "engine/core/fault.h"

#include <set>
#include <string>
#include <tuple>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace {
int faultCount = 0;

// Rethrowing is the only standard way to read an `exception_ptr`. A null one gives "no exception",
// and a thrown value not derived from std::exception gives "unknown exception".
std::string describe(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
    return "no exception";
}
}  // namespace

void Faults::report(std::exception_ptr error, std::string_view where, const SceneObject* object,
                    const Component* component) {
    ++faultCount;
    // The object given wins over the component's own, and with neither the path is left out.
    std::string path = object ? object->path() : component ? component->object().path() : std::string();
    std::string type = component ? component->typeName() : std::string();
    std::string what = describe(error);
    std::string text = fmt::format("fault in {}", where);
    if (!type.empty()) text += fmt::format(" of {}", type);
    if (!path.empty()) text += fmt::format(" on \"{}\"", path);
    text += ": " + what;
    // The same fault every step would drown the log: say it once, count them all.
    Console::writeOnce(LogLevel::Error, text, text);
}

void Faults::report(std::exception_ptr error, std::string_view where, ObjectId owner) {
    Object* object = Object::find(owner);
    // At most one cast is expected to succeed; if the owner is gone both give null and the report
    // names only the place.
    report(error, where, dynamic_cast<SceneObject*>(object), dynamic_cast<Component*>(object));
}

int Faults::count() { return faultCount; }
// Only the count restarts; messages already logged are not cleared here.
void Faults::reset() { faultCount = 0; }
