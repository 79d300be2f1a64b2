// Fuzz target of the road segment reader: any bytes must decode or fail
// cleanly, without a crash, a hang or a large allocation. What decodes must
// encode again, and the encoding must decode to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "road/format/byte_stream.h"
#include "road/format/data_object.h"
#include "road/format/data_serializer.h"
#include "road/format/data_serializer_pool.h"
#include "road/format/records/build_group_data.h"
#include "road/format/records/obstacle_group_data.h"
#include "road/format/road_log.h"
#include "road/geometry/chunks/segment.h"

namespace {

const IDataSerializableFactory& factoryFor(uint8_t selector) {
    switch (selector % 3) {
        case 0:
            return SegmentFactory::Instance();
        case 1:
            return DefaultDataSerializableFactory<ObstacleGroupData>::Instance();
        default:
            return DefaultDataSerializableFactory<BuildGroupData>::Instance();
    }
}

void check(bool ok) {
    if (!ok) std::abort();
}

/// The tree's own codec: decode, encode, decode again.
void fuzzTree(std::span<const uint8_t> bytes) {
    try {
        DataObjectRef root = DataObject::FromBytes(bytes);
        if (root) {
            auto again = DataObject::ToBytes(root.get());
            check(again.has_value());
            if (!again->empty()) {
                DataSerializerPool::ReturnAllAllocatedObjects();
                DataObjectRef reread = DataObject::FromBytes(*again);
                check(reread != nullptr);
                check(DataObject::ToBytes(reread.get()) == again);
            }
        }
    } catch (const DataReadError&) {
    }
    DataSerializerPool::ReturnAllAllocatedObjects();
}

/// The serialiser with a record factory: whatever reads must write and read.
void fuzzRecords(std::span<const uint8_t> bytes, const IDataSerializableFactory& factory) {
    auto record = DataSerializer::Deserialize(bytes, factory);
    if (!record) return;
    auto written = DataSerializer::Serialize(*record, factory);
    check(written.has_value());
    if (written->empty()) return;
    auto reread = DataSerializer::Deserialize(*written, factory);
    check(reread != nullptr);
    check(DataSerializer::Serialize(*reread, factory) == written);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    road_log::setSink([](road_log::Level, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::span<const uint8_t> bytes(data + 1, size - 1);
    fuzzTree(bytes);
    fuzzRecords(bytes, factoryFor(data[0]));
    // Reading in place into a record that already holds values.
    SegmentSequence sequence;
    sequence.useSpline = true;
    DataSerializer::Deserialize(sequence, bytes);
    return 0;
}
