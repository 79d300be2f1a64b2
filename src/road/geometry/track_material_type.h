// Surface type of a track chunk; stored by member name in chunk records.
#pragma once

#include <cstdint>

enum class TrackMaterialType : int32_t {
    Snow = 0,  ///< the default
    Water = 1,
    River = 2,  ///< gets the river surface, the flat collider floor and the ground wave
    shibancaodi = 3,
    tiegui = 4,
};
