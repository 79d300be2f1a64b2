// Surface type of a track chunk; stored by member name in chunk records.
#pragma once

#include <cstdint>

#include "road/format/data_enum.h"

enum class TrackMaterialType : int32_t {
    Snow = 0,  ///< the default
    Water = 1,
    River = 2,  ///< gets the river surface, the flat collider floor and the ground wave
    shibancaodi = 3,
    tiegui = 4,
};

template <class E>
class Enum;
void describe(Enum<TrackMaterialType>& e);

template <>
struct DataEnumNames<TrackMaterialType> {
    static constexpr DataEnumName<TrackMaterialType> names[] = {
        DATA_ENUM_NAME(TrackMaterialType, Snow),   DATA_ENUM_NAME(TrackMaterialType, Water),
        DATA_ENUM_NAME(TrackMaterialType, River),  DATA_ENUM_NAME(TrackMaterialType, shibancaodi),
        DATA_ENUM_NAME(TrackMaterialType, tiegui),
    };
};
