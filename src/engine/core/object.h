// Identity of everything that lives in a scene: scene objects and components.
// A slot in one process-wide table plus a generation, so a weak `Ref` can tell
// that its target is gone even after the slot is reused.
#pragma once

#include <cstdint>
#include <vector>

/// Names one `Object` for as long as it lives; never reused for another.
struct ObjectId {
    uint32_t slot = 0;  ///< 0 is never used: an empty id.
    uint32_t generation = 0;

    explicit operator bool() const { return slot != 0; }
    bool operator==(const ObjectId&) const = default;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId id() const { return id_; }
    /// Destruction was asked for and takes effect at the end of the step; until
    /// then the object gets no updates and searches skip it.
    bool destroying() const { return destroying_; }

    /// The live object with that id, or null.
    static Object* find(ObjectId id) {
        if (id.slot >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.slot];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

protected:
    Object();

private:
    friend class World;
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 0;
    };
    /// Slot 0 stays empty. Set up before any other static, so that it is there for
    /// objects made at start-up and outlives those destroyed at exit; read inline, as
    /// every `Ref` looks here.
    static constinit std::vector<Slot> slots_;
    /// Makes every `Ref` to this object test false; the memory stays until freed.
    void retire();

    ObjectId id_;
    bool destroying_ = false;
};
