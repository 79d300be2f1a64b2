/*
 * Delivers events to the listeners registered under their tag, in registration order. All calls
 * share one State: add and remove edit its lists, and dispatcherEvent walks a copy of one list. A
 * removal asked for while the dispatching flag is set is queued and carried out at the end of a
 * dispatch. Listeners whose tracked object no longer exists are skipped and removed when their tag
 * is next dispatched.
 */
#include "foundation/events/game_event_dispatcher.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/fault.h"

namespace {

using Entry = std::shared_ptr<const GameEventListener>;

struct State {
    /// Listeners per tag, in registration order; a tag's list is never removed.
    std::map<std::string, std::vector<Entry>, std::less<>> events;
    /// Removals asked for during a dispatch, in order.
    std::vector<std::pair<std::string, Entry>> cacheRemove;
    bool isDispatching = false;
};

State& state() {
    static State s;
    return s;
}

// Matches by value, not by pointer, so a caller can remove with an equal listener. Erasing one
// match is enough because add refuses duplicates.
void eraseFrom(std::vector<Entry>& list, const GameEventListener& evt) {
    auto it = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return *e == evt; });
    if (it != list.end()) list.erase(it);
}

void applyPendingRemovals(State& s) {
    if (s.cacheRemove.empty()) return;
    // Works on a list moved out of the state, leaving the queue empty for new requests.
    auto pending = std::move(s.cacheRemove);
    s.cacheRemove.clear();
    for (auto& [tag, evt] : pending)
        if (auto it = s.events.find(tag); it != s.events.end()) eraseFrom(it->second, *evt);
}

// An empty id means the listener tracks no object, so it never counts as gone.
bool ownerGone(ObjectId tracked) { return tracked && !Object::find(tracked); }

}  // namespace

void GameEventDispatcher::add(std::string_view tag, GameEventListener evt) {
    State& s = state();
    // Cancels a queued removal of the same listener. Without this, one removed and added again
    // during a dispatch would be erased when the dispatch ends.
    std::erase_if(s.cacheRemove,
                  [&](const auto& pending) { return pending.first == tag && *pending.second == evt; });
    auto it = s.events.find(tag);
    if (it == s.events.end()) it = s.events.emplace(std::string(tag), std::vector<Entry>{}).first;
    auto& list = it->second;
    if (std::none_of(list.begin(), list.end(), [&](const Entry& e) { return *e == evt; }))
        list.push_back(std::make_shared<const GameEventListener>(std::move(evt)));
}

void GameEventDispatcher::remove(std::string_view tag, const GameEventListener& evt) {
    State& s = state();
    // The listener stays in its list for now, so if the current walk has not reached it yet, it is
    // still called once more.
    if (s.isDispatching) {
        s.cacheRemove.emplace_back(std::string(tag), std::make_shared<const GameEventListener>(evt));
        return;
    }
    if (auto it = s.events.find(tag); it != s.events.end()) eraseFrom(it->second, evt);
}

void GameEventDispatcher::dispatcherEvent(EventSender sender, GameEvent* evt) {
    if (!evt) return;
    State& s = state();
    s.isDispatching = true;
    if (auto it = s.events.find(evt->_TAG); it != s.events.end()) {
        // A copy: listeners may add, remove and dispatch again while we walk.
        const std::vector<Entry> listeners = it->second;
        // A listener added during this walk is not in the copy and first hears the next dispatch
        // of the tag.
        for (const Entry& entry : listeners) {
            if (ownerGone(entry->tracked_)) {
                remove(evt->_TAG, *entry);
                continue;
            }
            // A listener that throws is reported with its tag and owner, and the rest are still
            // called.
            try {
                entry->call_(sender, *evt);
            } catch (...) {
                Faults::report(std::current_exception(), "listener of " + evt->_TAG, entry->tracked_);
            }
        }
    }
    applyPendingRemovals(s);
    s.isDispatching = false;
}

int GameEventDispatcher::listenerCount(std::string_view tag) {
    State& s = state();
    auto it = s.events.find(tag);
    if (it == s.events.end()) return 0;
    return static_cast<int>(std::count_if(it->second.begin(), it->second.end(),
                                          [](const Entry& e) { return !ownerGone(e->tracked_); }));
}

// Counts stored entries, including those whose owner is gone but which no dispatch has cleared
// yet; listenerCount leaves these out.
int GameEventDispatcher::totalListenerCount() {
    int n = 0;
    for (const auto& [tag, list] : state().events) n += static_cast<int>(list.size());
    return n;
}

bool GameEventDispatcher::isDispatching() { return state().isDispatching; }
