// Pools of record nodes and small arrays, reused by every top-level read and
// write of the record serialiser, which hands everything back at its end.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "road/format/data_list.h"

class DataObject;

/// Owns record nodes and hands them out in order until all are returned.
class DataObjectPool {
public:
    explicit DataObjectPool(int startingSize);

    /// The next node; makes one more when every node is handed out.
    std::shared_ptr<DataObject> GetNew();
    /// Empties every handed-out node (last first) and starts again from the first.
    void ReturnAllAllocatedObjects();
    /// Forgets every node.
    void Clear();
    int AllocatedCount() const { return int(allocated.size()); }

private:
    std::vector<std::shared_ptr<DataObject>> allocated;
    int allocatedIndex = 0;
};

/// Owns arrays of one length. Returned arrays keep their old numbers.
template <class T>
class GenericDataSerializerArrayPool {
public:
    GenericDataSerializerArrayPool() = default;
    GenericDataSerializerArrayPool(int startingSize, int arraySize) {
        allocated.reserve(size_t(startingSize));
        for (int i = 0; i < startingSize; ++i) allocated.push_back(makeDataList<T>(size_t(arraySize)));
    }

    /// The next array; makes one more of `n` elements when all are handed out.
    /// Callers ask only for the pool's own length.
    DataList<T> GetNew(int n) {
        if (allocatedIndex == int(allocated.size())) allocated.push_back(makeDataList<T>(size_t(n)));
        return allocated[size_t(allocatedIndex++)];
    }
    void ReturnAllAllocatedObjects() { allocatedIndex = 0; }
    void Clear() {
        allocated.clear();
        allocatedIndex = 0;
    }
    int AllocatedCount() const { return int(allocated.size()); }

private:
    std::vector<DataList<T>> allocated;
    int allocatedIndex = 0;
};

/// The process-wide pools, made when first used: 1024 nodes; 256, 2048 and
/// 1024 float arrays of 2, 3 and 4; 128 int arrays of 4. Main thread only.
class DataSerializerPool {
public:
    static std::shared_ptr<DataObject> GetDataObject();
    /// Pooled for 4 elements, else new.
    static DataList<int32_t> GetIntArray(int size);
    /// Pooled for 2, 3 or 4 elements, else new.
    static DataList<float> GetFloatArray(int size);
    static DataList<std::string> GetStringArray(int size);
    static DataList<std::shared_ptr<DataObject>> GetDataObjectArray(int size);

    /// Nodes first, then the float pools of 2, 3 and 4, then the int pool.
    static void ReturnAllAllocatedObjects();
    static void EmptyAllPools();
    /// Logs how many objects each pool owns.
    static void LogStats();

    static DataObjectPool& dataObjectPool();
    static GenericDataSerializerArrayPool<float>& float2Pool();
    static GenericDataSerializerArrayPool<float>& float3Pool();
    static GenericDataSerializerArrayPool<float>& float4Pool();
    static GenericDataSerializerArrayPool<int32_t>& int4Pool();
};
