// How many objects of a class are alive, for a class that keeps one as a member. A
// lookup that would search the whole scene for such an object, and finds none most
// steps, asks this first and is spared the search while none exists.
#pragma once

#include <atomic>

template <class T>
class LiveCount {
public:
    LiveCount() { ++count_; }
    LiveCount(const LiveCount&) { ++count_; }
    LiveCount& operator=(const LiveCount&) { return *this; }
    ~LiveCount() { --count_; }

    /// Objects of `T` constructed and not yet destroyed.
    static int count() { return count_.load(std::memory_order_relaxed); }

private:
    static inline std::atomic<int> count_{0};
};
