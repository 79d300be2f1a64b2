// A map that walks its entries in the order they were first inserted, for
// tables and game state whose order shows on screen or in saves.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

/// Lookups are hashed; erasing moves later entries down, so it is O(n).
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    /// The value under `key`, inserted with its default at the end when missing.
    V& operator[](const K& key) {
        auto [it, fresh] = index_.try_emplace(key, entries_.size());
        if (fresh) entries_.emplace_back(key, V{});
        return entries_[it->second].second;
    }
    /// Sets `key` (keeping its place when present); returns true when it was new.
    bool set(const K& key, V value) {
        auto [it, fresh] = index_.try_emplace(key, entries_.size());
        if (fresh) {
            entries_.emplace_back(key, std::move(value));
        } else {
            entries_[it->second].second = std::move(value);
        }
        return fresh;
    }
    /// Null when missing.
    V* find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool contains(const K& key) const { return index_.count(key) != 0; }
    /// Returns true when something was removed.
    bool erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        std::size_t at = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [k, i] : index_)
            if (i > at) --i;
        return true;
    }
    void clear() {
        entries_.clear();
        index_.clear();
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const K& keyAt(std::size_t i) const { return entries_[i].first; }
    V& valueAt(std::size_t i) { return entries_[i].second; }
    const V& valueAt(std::size_t i) const { return entries_[i].second; }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    std::vector<value_type> entries_;
    std::unordered_map<K, std::size_t> index_;
};
