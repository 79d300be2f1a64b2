/*
 * Keeps one table of 32 layer names for the whole program, where a name's position is its bit in a
 * layer mask. Names enter through define at a chosen index, or through index and mask at the
 * lowest free one. Once set, a name is never changed or removed, so fixed indices have to be
 * defined before a lookup by name takes them.
 */
#include "engine/physics/physics_layers.h"

#include <array>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace layers {
namespace {

// Built on the first call, so static initialisers elsewhere can already use it.
std::array<std::string, kCount>& names() {
    static std::array<std::string, kCount> table{"Default"};
    return table;
}

void checkRange(int layer) {
    if (layer < 0 || layer >= kCount)
        throw std::out_of_range(fmt::format("layer {} is outside 0..{}", layer, kCount - 1));
}

}  // namespace

int find(std::string_view name) {
    const auto& table = names();
    for (int i = 0; i < kCount; ++i) {
        // Empty entries are the free ones; skipping them makes an empty name give -1.
        if (!table[size_t(i)].empty() && table[size_t(i)] == name) return i;
    }
    return -1;
}

int index(std::string_view name) {
    if (int found = find(name); found >= 0) return found;
    if (name.empty()) throw std::invalid_argument("a layer needs a name");
    auto& table = names();
    for (int i = 0; i < kCount; ++i) {
        if (table[size_t(i)].empty()) {
            table[size_t(i)] = std::string(name);
            return i;
        }
    }
    throw std::length_error(fmt::format("no room for layer \"{}\": all {} layers are named", name, kCount));
}

void define(int layer, std::string_view name) {
    checkRange(layer);
    if (name.empty()) throw std::invalid_argument("a layer needs a name");
    auto& table = names();
    const int existing = find(name);
    // Repeating a definition changes nothing and does not throw.
    if (existing == layer) return;
    if (existing >= 0 || !table[size_t(layer)].empty()) {
        throw std::logic_error(fmt::format("layer {} cannot be \"{}\": it is \"{}\" and \"{}\" is layer {}",
                                           layer, name, table[size_t(layer)], name, existing));
    }
    table[size_t(layer)] = std::string(name);
}

std::string_view name(int layer) {
    return layer >= 0 && layer < kCount ? std::string_view(names()[size_t(layer)]) : std::string_view();
}

// An unknown name claims a free index here, as in index.
LayerMask mask(std::initializer_list<std::string_view> names) {
    LayerMask result = 0;
    for (std::string_view n : names) result |= bit(index(n));
    return result;
}

}  // namespace layers
