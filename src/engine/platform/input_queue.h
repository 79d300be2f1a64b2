// Events gathered between two steps. The platform pushes; the step's input
// phase drains. Nothing is ever dropped or merged, so a swipe made in a long
// frame still acts, once, in the next step.
#pragma once

#include <vector>

#include "engine/platform/input_event.h"

class InputQueue {
public:
    void push(const InputEvent& event) { pending_.push_back(event); }

    /// Hands over everything queued so far, oldest first, and empties the queue.
    std::vector<InputEvent> drain() {
        std::vector<InputEvent> out;
        out.swap(pending_);
        return out;
    }

    bool empty() const { return pending_.empty(); }
    size_t size() const { return pending_.size(); }

private:
    std::vector<InputEvent> pending_;
};
