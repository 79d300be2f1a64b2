// The components that get one per-frame hook, sorted by class order then
// creation order. Components join between passes and leave by a flag, so a
// pass may enable, disable or destroy anything without disturbing it.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/component.h"

class HookList {
public:
    explicit HookList(uint8_t bit) : bit_(bit) {}

    /// Include `c` from the next pass on.
    void want(Component& c) {
        c.wanted_ |= bit_;
        if (!(c.listed_ & bit_)) {
            c.listed_ |= bit_;
            joining_.push_back(&c);
        }
    }
    void unwant(Component& c) {
        if (c.wanted_ & bit_) {
            c.wanted_ &= ~bit_;
            dirty_ = true;
        }
    }
    bool wants(const Component& c) const { return c.wanted_ & bit_; }

    /// Drops those no longer wanted and merges those that joined, in order.
    void settle() {
        auto leave = [this](Component* c) {
            if (c->wanted_ & bit_) return false;
            c->listed_ &= ~bit_;
            return true;
        };
        if (dirty_) {
            std::erase_if(entries_, leave);
            dirty_ = false;
        }
        if (joining_.empty()) return;
        std::erase_if(joining_, leave);
        std::sort(joining_.begin(), joining_.end(), before);
        const auto middle = static_cast<std::ptrdiff_t>(entries_.size());
        entries_.insert(entries_.end(), joining_.begin(), joining_.end());
        std::inplace_merge(entries_.begin(), entries_.begin() + middle, entries_.end(), before);
        joining_.clear();
    }

    /// Class order, then creation order.
    static bool before(const Component* a, const Component* b) {
        return a->order_ != b->order_ ? a->order_ < b->order_ : a->serial_ < b->serial_;
    }

    const std::vector<Component*>& entries() const { return entries_; }

private:
    uint8_t bit_;
    bool dirty_ = false;
    std::vector<Component*> entries_;
    std::vector<Component*> joining_;
};
