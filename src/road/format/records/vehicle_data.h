// The ride of a ridable prop. The prop hands this very record (not a copy)
// to the rider, so the ride in progress and the prop share it.
#pragma once

#include "road/format/data_serializer.h"

template <class T>
class Type;
template <class E>
class Enum;

enum class VehicleType { 无 = 0, 电梯 = 1 };
void describe(Enum<VehicleType>& e);

template <>
struct DataEnumNames<VehicleType> {
    static constexpr DataEnumName<VehicleType> names[] = {DATA_ENUM_NAME(VehicleType, 无),
                                                          DATA_ENUM_NAME(VehicleType, 电梯)};
};

struct VehicleData : IDataSerializable {
    VehicleType type = VehicleType::无;
    bool start = true;             ///< true: taking the prop begins the ride; false: ends it
    int32_t currentDeepLevel = 0;  ///< 0 to maxLevel - 1
    int32_t maxLevel = 3;
    float perLevelHeight = 2.5f;  ///< the rider flies at perLevelHeight x currentDeepLevel
    bool isVehicling = false;
    float tmpGravity = 0;  ///< not stored

    /// The settings a template gives a vehicle prop's elevator; the working flags are not among them.
    static void describe(Type<VehicleData>& type);
    void Serialize(DataSerializer& s) override;
    void StartVehicle() { isVehicling = true; }
    void EndVehicle() { isVehicling = false; }
};

class VehicleDataFactory : public DefaultDataSerializableFactory<VehicleData> {};
