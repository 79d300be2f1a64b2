/*
 * Serves record nodes and short arrays from pools shared by the whole process. Each getter routes
 * a request by length to the matching pool, or makes a new list when no pool has that length. A
 * pool is a vector with an index: objects below the index are handed out, the rest are free.
 * Handing back resets the index but keeps the objects, so a list or node taken earlier must not be
 * used afterwards, as a later request gets the same one.
 */
#include "road/format/data_serializer_pool.h"

#include <string>

#include <fmt/core.h>

#include "road/format/data_object.h"
#include "road/format/road_log.h"

DataObjectPool::DataObjectPool(int startingSize) {
    allocated.reserve(size_t(startingSize));
    for (int i = 0; i < startingSize; ++i) allocated.push_back(std::make_shared<DataObject>());
}

std::shared_ptr<DataObject> DataObjectPool::GetNew() {
    // The index equals the size only when no free node is left, and the appended node then lands
    // exactly at the index. With 1024 nodes made at the start, the 1025th call adds slot 1024 and
    // returns it.
    if (allocatedIndex == int(allocated.size())) allocated.push_back(std::make_shared<DataObject>());
    return allocated[size_t(allocatedIndex++)];
}

void DataObjectPool::ReturnAllAllocatedObjects() {
    // Only handed-out slots need emptying: after three GetNew calls this clears slots 2, 1 and 0.
    for (int i = allocatedIndex - 1; i >= 0; --i) allocated[size_t(i)]->Clear();
    allocatedIndex = 0;
}

void DataObjectPool::Clear() {
    allocated.clear();
    // The index must fall with the size. Left at 5 over an empty vector, GetNew would see 5 != 0,
    // add nothing and read past the end.
    allocatedIndex = 0;
}

namespace {

struct Pools {
    DataObjectPool nodes{1024};
    GenericDataSerializerArrayPool<float> float2{256, 2};
    GenericDataSerializerArrayPool<float> float3{2048, 3};
    GenericDataSerializerArrayPool<float> float4{1024, 4};
    GenericDataSerializerArrayPool<int32_t> int4{128, 4};
};

Pools& pools() {
    static Pools p;
    return p;
}

}  // namespace

DataObjectPool& DataSerializerPool::dataObjectPool() { return pools().nodes; }
GenericDataSerializerArrayPool<float>& DataSerializerPool::float2Pool() { return pools().float2; }
GenericDataSerializerArrayPool<float>& DataSerializerPool::float3Pool() { return pools().float3; }
GenericDataSerializerArrayPool<float>& DataSerializerPool::float4Pool() { return pools().float4; }
GenericDataSerializerArrayPool<int32_t>& DataSerializerPool::int4Pool() { return pools().int4; }

std::shared_ptr<DataObject> DataSerializerPool::GetDataObject() { return pools().nodes.GetNew(); }

DataList<int32_t> DataSerializerPool::GetIntArray(int size) {
    // The length must match exactly, because a pool uses the requested length only when it grows.
    // A pooled array may hold numbers from its last use, so the caller has to write all four.
    if (size == 4) return pools().int4.GetNew(4);
    return makeDataList<int32_t>(size_t(size));
}

DataList<float> DataSerializerPool::GetFloatArray(int size) {
    switch (size) {
        case 2:
            return pools().float2.GetNew(2);
        case 3:
            return pools().float3.GetNew(3);
        case 4:
            return pools().float4.GetNew(4);
        default:
            return makeDataList<float>(size_t(size));
    }
}

DataList<std::string> DataSerializerPool::GetStringArray(int size) {
    return makeDataList<std::string>(size_t(size));
}

DataList<std::shared_ptr<DataObject>> DataSerializerPool::GetDataObjectArray(int size) {
    return makeDataList<std::shared_ptr<DataObject>>(size_t(size));
}

void DataSerializerPool::ReturnAllAllocatedObjects() {
    Pools& p = pools();
    p.nodes.ReturnAllAllocatedObjects();
    p.float2.ReturnAllAllocatedObjects();
    p.float3.ReturnAllAllocatedObjects();
    p.float4.ReturnAllAllocatedObjects();
    p.int4.ReturnAllAllocatedObjects();
}

void DataSerializerPool::EmptyAllPools() {
    // Emptied pools stay usable: they grow again from nothing, one object per request.
    Pools& p = pools();
    p.nodes.Clear();
    p.float2.Clear();
    p.float3.Clear();
    p.float4.Clear();
    p.int4.Clear();
}

void DataSerializerPool::LogStats() {
    Pools& p = pools();
    road_log::info(fmt::format("Allocated DataObject: {}", p.nodes.AllocatedCount()));
    road_log::info(fmt::format("Allocated float[2]: {}", p.float2.AllocatedCount()));
    road_log::info(fmt::format("Allocated float[3]: {}", p.float3.AllocatedCount()));
    road_log::info(fmt::format("Allocated float[4]: {}", p.float4.AllocatedCount()));
    road_log::info(fmt::format("Allocated int[4]: {}", p.int4.AllocatedCount()));
}
