/*
 * Gives each object a table slot with a generation when it is built and takes the slot back when
 * it retires, so ids held elsewhere stop matching once their object is gone.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/ref.h"

namespace {
/// Slots given back by destroyed objects, reused with a new generation.
std::vector<uint32_t>& freeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
}  // namespace

constinit std::vector<Object::Slot> Object::slots_;

Object::Object() {
    auto& table = slots_;
    if (table.empty()) table.push_back({});  // slot 0 is never handed out
    auto& free = freeSlots();
    uint32_t slot;
    if (!free.empty()) {
        slot = free.back();
        free.pop_back();
    } else {
        slot = static_cast<uint32_t>(table.size());
        table.push_back({});
    }
    table[slot].object = this;
    id_ = {slot, table[slot].generation};
}

Object::~Object() { retire(); }

// May run ahead of the destructor, which then finds the slot no longer pointing here and returns;
// otherwise the slot would enter the free list twice.
void Object::retire() {
    auto& table = slots_;
    if (!id_ || table[id_.slot].object != this) return;
    table[id_.slot].object = nullptr;
    // An id with slot 5 and generation 0 now fails in `find`, as the slot's next owner gets
    // generation 1.
    ++table[id_.slot].generation;
    freeSlots().push_back(id_.slot);
}

void throwEmptyRef(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    throw std::logic_error("empty Ref<" + std::string(status == 0 ? name.get() : type.name()) +
                           ">: its target was never set or is destroyed");
}
