#include "engine/physics/physics_layers.h"

#include <array>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace layers {
namespace {

struct Table {
    std::array<std::string, kCount> names{"Default"};
    int used = 1;
};

Table& table() {
    static Table instance;
    return instance;
}

}  // namespace

int find(std::string_view name) {
    Table& t = table();
    for (int i = 0; i < t.used; ++i) {
        if (t.names[size_t(i)] == name) return i;
    }
    return -1;
}

int index(std::string_view name) {
    if (int found = find(name); found >= 0) return found;
    Table& t = table();
    if (name.empty()) throw std::invalid_argument("a layer needs a name");
    if (t.used == kCount) {
        throw std::length_error(
            fmt::format("no room for layer \"{}\": all {} layers are named", name, kCount));
    }
    t.names[size_t(t.used)] = std::string(name);
    return t.used++;
}

std::string_view name(int layer) {
    Table& t = table();
    return layer >= 0 && layer < t.used ? std::string_view(t.names[size_t(layer)]) : std::string_view();
}

LayerMask mask(std::initializer_list<std::string_view> names) {
    LayerMask result = 0;
    for (std::string_view n : names) result |= bit(index(n));
    return result;
}

}  // namespace layers
