// Named collision layers, shared by every physics world of the program.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

/// One bit per layer.
using LayerMask = uint32_t;

namespace layers {

constexpr int kCount = 32;
constexpr int kDefault = 0;  ///< "Default", the layer of a new collider.
constexpr LayerMask kAll = ~LayerMask(0);

/// Names a layer at a fixed index, as the game's layer table does at launch so
/// that content giving layers by number agrees with code giving them by name.
/// Throws when the index or the name is taken otherwise.
void define(int layer, std::string_view name);
/// The index of a named layer. A name no one defined gets the lowest free
/// index; throws once all 32 are used.
int index(std::string_view name);
/// The index of a named layer, or -1 when no one has named it yet.
int find(std::string_view name);
/// The name of a layer; empty for an unused index.
std::string_view name(int layer);
/// The mask of several named layers, e.g. `layers::mask({"Enemy", "Ground"})`.
LayerMask mask(std::initializer_list<std::string_view> names);
constexpr LayerMask bit(int layer) { return LayerMask(1) << layer; }

}  // namespace layers
