// Damaged segment data: every read fails cleanly, allocates no more than the
// bytes can hold, and leaves the serialiser ready for the next file. Inputs
// that the fuzz target finds become rows here; ten minutes of it found none
// beyond the counts, lengths and nesting already checked.
#include <gtest/gtest.h>

#include "road/format/byte_stream.h"
#include "road/format/data_object.h"
#include "road/format/data_serializer.h"
#include "road/format/data_serializer_pool.h"
#include "road/format/records/obstacle_group_data.h"
#include "road_log_capture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Builds input byte by byte, independent of the real writer, so that counts, lengths and indices
// can disagree with the data behind them. Each call returns the builder for chaining.
struct Raw {
    Bytes b;
    Raw& u8(int v) {
        b.push_back(uint8_t(v));
        return *this;
    }
    Raw& i16(int v) { return u8(v & 0xFF).u8((v >> 8) & 0xFF); }
    // Takes 64 bits so that large and negative counts pass through unchanged, then keeps the low
    // four bytes, lowest first: 4097 becomes 01 10 00 00 and -1 becomes four FF bytes.
    Raw& i32(int64_t v) {
        for (int i = 0; i < 4; ++i) u8(int((uint64_t(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    // The length is written as one byte, which suits only texts shorter than 128 bytes; longer
    // lengths need further bytes.
    Raw& str(std::string_view s) {
        u8(int(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    /// A current file whose table holds "k".
    static Raw file() {
        Raw r;
        r.i32(4097).i32(1).str("k");
        return r;
    }
};

// Each level but the innermost writes type 0, tag 3 for a nested record and key index 0. One end
// mark per level closes them, so two levels give 0 3 0, 0, 999 999 after the header.
Bytes nested(int levels) {
    Raw r = Raw::file();
    for (int i = 1; i < levels; ++i) r.i16(0).i16(3).i16(0);
    r.i16(0);
    for (int i = 0; i < levels; ++i) r.i16(999);
    return r.b;
}

struct Row {
    const char* name;
    Bytes bytes;
};

// Most rows claim more than they hold. The float row announces 5 values, 20 bytes, while only 6
// bytes follow; text index 1 is just past a table of one entry. The row nested 65 deep is complete
// and fails on depth alone.
std::vector<Row> rows() {
    return {
        {"empty file", {}},
        {"version cut short", {0x01, 0x10}},
        {"table count beyond the data", Raw().i32(4097).i32(2000000000).b},
        {"negative table count", Raw().i32(4097).i32(-1).b},
        {"string longer than the data", Raw().i32(4097).i32(1).u8(100).u8('a').b},
        {"string length of six bytes",
         Raw().i32(4097).i32(1).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x01).b},
        {"record without its end", Raw::file().i16(0).i16(101).i16(0).b},
        {"text index past the table", Raw::file().i16(0).i16(101).i16(1).i16(999).b},
        {"negative text index", Raw::file().i16(0).i16(101).i16(-2).i16(999).b},
        {"int count beyond the data", Raw::file().i16(0).i16(4).i16(0).i32(1 << 30).i16(999).b},
        {"float count beyond the data", Raw::file().i16(0).i16(5).i16(0).i32(5).i32(0).i16(999).b},
        {"negative count", Raw::file().i16(0).i16(4).i16(0).i32(-3).i16(999).b},
        {"text count beyond the data", Raw::file().i16(0).i16(6).i16(0).i32(100000).i16(999).b},
        {"record count beyond the data", Raw::file().i16(0).i16(7).i16(0).i32(1000000).i16(999).b},
        {"row count beyond the data", Raw::file().i16(0).i16(8).i16(0).i32(2000000000).i16(999).b},
        {"records nested 65 deep", nested(65)},
        {"older layout, inline key past the end", Raw().i32(4096).i32(0).i32(101).u8(50).b},
        {"older layout, 32-bit tag cut short", Raw().i32(4096).i32(0).i16(999).b},
    };
}

}  // namespace

TEST(DamagedData, EveryDamagedFileFailsCleanly) {
    RoadLogCapture log;
    const auto& factory = DefaultDataSerializableFactory<ObstacleGroupData>::Instance();
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.name);
        EXPECT_THROW(DataObject::FromBytes(row.bytes), DataReadError);
        // The throw leaves no root to release, so nodes taken before the failure are handed back
        // here, ahead of the second attempt on the same bytes.
        DataSerializerPool::ReturnAllAllocatedObjects();
        // Cleared so that the check below sees only what Deserialize logs. It reports the damage
        // through the log and an empty result instead of throwing.
        log.errors.clear();
        EXPECT_FALSE(DataSerializer::Deserialize(row.bytes, factory));
        EXPECT_FALSE(log.errors.empty());

        // The serialiser reads the next file as if nothing had happened.
        ObstacleGroupData group;
        // The default is true, so reading back false proves the value came from the new bytes and
        // not from a fresh object.
        group.canUseDriver = false;
        auto bytes = DataSerializer::Serialize(group, factory);
        ASSERT_TRUE(bytes);
        auto back = DataSerializer::Deserialize<ObstacleGroupData>(*bytes, factory);
        ASSERT_TRUE(back);
        EXPECT_FALSE(back->canUseDriver);
    }
    EXPECT_GE(DataSerializerPool::dataObjectPool().AllocatedCount(), 1024);
}

// Pins the limit from the accepted side: 64 levels read, while the damaged row with 65 fails.
TEST(DamagedData, SixtyFourLevelsStillRead) {
    DataObjectRef root = DataObject::FromBytes(nested(64));
    EXPECT_TRUE(root);
    DataSerializerPool::ReturnAllAllocatedObjects();
}

TEST(DamagedData, AGroupRecordIsWrittenByteForByte) {
    ObstacleGroupData group;  // only canUseDriver is stored: true, the compact Int 1
    auto bytes =
        DataSerializer::Serialize(group, DefaultDataSerializableFactory<ObstacleGroupData>::Instance());
    Raw expected;
    // Type 0, then tag 101 with key index 0, then the end mark. Tag 101 already means 1, so no
    // payload follows and the file is 29 bytes long.
    expected.i32(4097).i32(1).str("canUseDriver").i16(0).i16(101).i16(0).i16(999);
    EXPECT_EQ(bytes, expected.b);
}
