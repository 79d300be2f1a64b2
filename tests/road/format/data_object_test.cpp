/*
 * Pins the binary form of DataObject trees from both sides. Writer tests compare output with bytes
 * worked out by hand, reader tests feed hand-made layouts, and round trips join the two. Keys and
 * texts are stored once in a table and referred to by index, except in the older layout, which
 * holds them inline. Decoded nodes come from a shared pool and the table is static, so a test
 * finishes with one decoded tree before it starts the next.
 */
#include <gtest/gtest.h>

#include "road/format/byte_stream.h"
#include "road/format/data_object.h"
#include "road/format/data_serializer_pool.h"
#include "road_log_capture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using DataType = DataObject::DataType;

// A missing result is recorded as a failure but turned into empty bytes, so the calling test
// carries on and its own comparison fails too.
Bytes write(const DataObject& root) {
    auto bytes = DataObject::ToBytes(&root);
    EXPECT_TRUE(bytes);
    return bytes.value_or(Bytes{});
}

/// Decodes and hands the pooled nodes back when the test is done with them.
struct Decoded {
    DataObjectRef root;
    explicit Decoded(const Bytes& bytes) : root(DataObject::FromBytes(bytes)) {}
    // Returns every node the pool has handed out, not just this tree's. Keep one Decoded alive at
    // a time and read nothing from its root afterwards.
    ~Decoded() { DataSerializerPool::ReturnAllAllocatedObjects(); }
};

/// Little-endian bytes written by hand for layouts the writer never makes.
struct Raw {
    Bytes b;
    Raw& i16(int v) {
        b.push_back(uint8_t(v & 0xFF));
        b.push_back(uint8_t((v >> 8) & 0xFF));
        return *this;
    }
    // The 64-bit parameter accepts table sizes and bit patterns such as 0x3F800000 without a
    // narrowing conversion; only the low four bytes are written.
    Raw& i32(int64_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t((uint64_t(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    Raw& str(std::string_view s) {
        b.push_back(uint8_t(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    /// Header of a current file with the given string table.
    static Raw file(std::initializer_list<std::string_view> table) {
        Raw r;
        // The table size is written as a 32-bit count ahead of the texts, and a key's position in
        // the list is the index that later fields use.
        r.i32(4097).i32(int64_t(table.size()));
        for (auto s : table) r.str(s);
        return r;
    }
};

}  // namespace

TEST(DataObject, WritesTheWorkedExampleByteForByte) {
    DataObject root;
    root.type = 1;
    root.SetInt("a", 5);
    root.SetString("b", "x");
    // Keys and string values share the table, so the value "x" is stored as index 2, right after
    // the two keys.
    Bytes expected{0x01, 0x10, 0, 0, 3, 0, 0, 0, 1, 'a', 1, 'b', 1, 'x',  // version, table a b x
                   1,    0,                                               // type 1
                   0,    0,    0, 0, 5, 0, 0, 0,                          // Int a = 5
                   2,    0,    1, 0, 2, 0,                                // String b = "x"
                   0xE7, 3};                                              // end
    EXPECT_EQ(write(root), expected);

    root.data[0].iValue = 1;  // compact form: tag 101 and the key only
    Bytes compact = expected;
    // The header takes 14 bytes and the type 2, so the Int field fills bytes 16 to 23: tag, key
    // and four bytes of value. Four bytes replace those eight.
    compact.erase(compact.begin() + 16, compact.begin() + 24);
    compact.insert(compact.begin() + 16, {101, 0, 0, 0});
    EXPECT_EQ(write(root), compact);

    Decoded back(expected);
    ASSERT_TRUE(back.root);
    EXPECT_EQ(back.root->type, 1);
    EXPECT_EQ(back.root->GetInt("a", 0), 5);
    EXPECT_EQ(back.root->GetString("b", std::nullopt), "x");
}

TEST(DataObject, EmptyRootIsTwelveBytes) {
    DataObject root;
    // Four bytes of version, four of table count, two of type and two of end mark make twelve.
    EXPECT_EQ(write(root), (Bytes{0x01, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0xE7, 0x03}));
    // A null root gives no result at all. The cast is needed because ToBytes also takes a writer
    // pointer, and a bare nullptr would fit both.
    EXPECT_FALSE(DataObject::ToBytes(static_cast<const DataObject*>(nullptr)));
}

TEST(DataObject, SmallIntsUseCompactTags) {
    struct Row {
        int32_t value;
        int tag;
        size_t payload;
    };
    // Only 0, 1 and -1 have tags of their own, 100 to 102. The value 2 sits just outside that
    // range, and -70000 would not fit in 16 bits, so both take tag 0 and four bytes.
    for (Row row : {Row{0, 100, 0}, Row{1, 101, 0}, Row{-1, 102, 0}, Row{2, 0, 4}, Row{-70000, 0, 4}}) {
        DataObject root;
        root.SetInt("k", row.value);
        Bytes bytes = write(root);
        // version, table of one "k", type: the value's tag starts at byte 12.
        ASSERT_EQ(bytes.size(), 12 + 4 + row.payload + 2) << row.value;
        // The tag is put together from its low and high byte; the shift binds tighter than the or.
        EXPECT_EQ(bytes[12] | bytes[13] << 8, row.tag) << row.value;
        Decoded back(bytes);
        const DataObject::DataValue* v = back.root->Find("k");
        ASSERT_TRUE(v);
        // The compact tag exists only in the bytes. After reading, the entry is an ordinary Int
        // with its value filled in.
        EXPECT_EQ(v->type, DataType::Int);
        EXPECT_EQ(v->iValue, row.value);
    }
}

TEST(DataObject, NullPayloadsAreLeftOutButTheirKeysAreEntered) {
    DataObject root;
    root.SetString("gone", std::nullopt);
    root.SetIntArray("alsoGone", nullptr);
    root.SetDataObject("none", nullptr);
    // An empty list is not a null one: it is written with count 0 and must come back as a list,
    // while the three null values above vanish.
    root.SetIntArray("empty", makeDataList<int32_t>());
    root.SetDataObjectArray("noRecords", makeDataList<DataObjectRef>());
    Bytes bytes = write(root);
    Decoded back(bytes);
    // The static table still holds the texts of the file just handled, in the order the keys were
    // set, including those whose values were left out.
    EXPECT_EQ(DataObject::StringTable(),
              (std::vector<std::string>{"gone", "alsoGone", "none", "empty", "noRecords"}));
    EXPECT_FALSE(back.root->Find("gone"));
    EXPECT_FALSE(back.root->Find("none"));
    ASSERT_TRUE(back.root->GetIntArray("empty", nullptr));
    EXPECT_TRUE(back.root->GetIntArray("empty", nullptr)->empty());
    ASSERT_TRUE(back.root->GetDataObjectArray("noRecords", nullptr));
    EXPECT_TRUE(back.root->GetDataObjectArray("noRecords", nullptr)->empty());
}

TEST(DataObject, EveryKindSurvivesAWriteAndARead) {
    auto child = std::make_shared<DataObject>();
    child->type = 7;
    child->SetFloat("f", 2.5f);
    auto grandChild = std::make_shared<DataObject>();
    grandChild->SetString("s", "深");
    DataObject root;
    // A negative type checks that the 16-bit field is read back with its sign.
    root.type = -3;
    // The floats in this test are exact binary fractions, so they can be compared for equality
    // without a tolerance.
    root.SetFloat("float", -0.125f);
    root.SetString("text", "浪花");
    root.SetDataObject("object", child);
    root.SetIntArray("ints", makeDataList<int32_t>({1, -2, 300000, 4}));
    root.SetFloatArray("floats", makeDataList<float>({0.5f, 1.5f, 2.5f}));
    // The empty text in the middle must keep its place, and the last one checks that multi-byte
    // characters pass through.
    root.SetStringArray("texts", makeDataList<std::string>({"a", "", "浪花"}));
    root.SetDataObjectArray("objects", makeDataList<DataObjectRef>({child, grandChild}));
    // Rows of one, zero and two records: the empty row has to be kept, or the last row would move
    // to index 1. The child also appears under other keys, so its contents must be complete
    // wherever it is written.
    root.SetDataObjectArray2("rows",
                             std::make_shared<std::vector<std::vector<DataObjectRef>>>(
                                 std::vector<std::vector<DataObjectRef>>{{child}, {}, {grandChild, child}}));
    Bytes bytes = write(root);
    Decoded back(bytes);
    const DataObject& r = *back.root;
    EXPECT_EQ(r.type, -3);
    EXPECT_EQ(r.GetFloat("float", 0), -0.125f);
    EXPECT_EQ(r.GetString("text", std::nullopt), "浪花");
    ASSERT_TRUE(r.GetDataObject("object", nullptr));
    EXPECT_EQ(r.GetDataObject("object", nullptr)->type, 7);
    EXPECT_EQ(*r.GetIntArray("ints", nullptr), (std::vector<int32_t>{1, -2, 300000, 4}));
    EXPECT_EQ(*r.GetFloatArray("floats", nullptr), (std::vector<float>{0.5f, 1.5f, 2.5f}));
    EXPECT_EQ(*r.GetStringArray("texts", nullptr), (std::vector<std::string>{"a", "", "浪花"}));
    ASSERT_EQ(r.GetDataObjectArray("objects", nullptr)->size(), 2u);
    EXPECT_EQ((*r.GetDataObjectArray("objects", nullptr))[1]->GetString("s", std::nullopt), "深");
    auto rows = r.GetDataObjectArray2("rows", nullptr);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[0].size(), 1u);
    EXPECT_EQ((*rows)[1].size(), 0u);
    EXPECT_EQ((*rows)[2][1]->GetFloat("f", 0), 2.5f);
    // Writing what was read gives the same bytes.
    EXPECT_EQ(write(r), bytes);
}

TEST(DataObject, TheStringTableHoldsAtMostTenThousandTexts) {
    RoadLogCapture log;
    DataObject root;
    auto texts = makeDataList<std::string>();
    // The numbers 0 to 9998 are all different and none equals the key "k", so each takes its own
    // table entry and the total is exactly 10,000.
    for (int i = 0; i < 9999; ++i) texts->push_back(std::to_string(i));
    root.SetStringArray("k", texts);  // 9,999 texts and one key
    EXPECT_FALSE(write(root).empty());
    // The record shares this list, so the extra text reaches it without being set again and raises
    // the count to 10,001.
    texts->push_back("one too many");
    auto bytes = DataObject::ToBytes(&root);
    // Too many texts give a result that is present but empty, unlike a null root, which gives
    // none.
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->empty());
    EXPECT_TRUE(log.hasError("TOO MANY KEYS!!!! 10001"));
}

TEST(DataObject, NewerVersionsGiveNoTree) {
    Bytes bytes = Raw::file({}).i16(0).i16(999).b;
    // Changing the lowest byte from 01 to 02 raises the version by one. The rest is a complete
    // empty record, so the version alone decides the outcome, which is an empty root and not an
    // exception.
    bytes[0] = 0x02;  // 4098
    Decoded back(bytes);
    EXPECT_FALSE(back.root);
}

TEST(DataObject, ReadsTheOlderLayout) {
    // Version 4096: 32-bit type and tags, keys and texts inline, no table.
    Raw r;
    r.i32(4096).i32(5);              // version, type 5
    // Compact tags exist in this layout too: the key follows directly and no value is stored.
    r.i32(101).str("one");           // Int 1
    r.i32(0).str("big").i32(1234);   // Int 1234
    r.i32(2).str("name").str("桥");  // String
    r.i32(6).str("list").i32(2).str("a").str("b");
    // The 999 at the end closes only the child. 0x3F800000 is the bit pattern of 1.0f.
    r.i32(3).str("child").i32(9).i32(1).str("f").i32(0x3F800000).i32(999);  // nested record, Float 1
    // The root needs its own end mark after the child's.
    r.i32(999);
    Decoded back(r.b);
    ASSERT_TRUE(back.root);
    EXPECT_EQ(back.root->type, 5);
    EXPECT_EQ(back.root->GetInt("one", 0), 1);
    EXPECT_EQ(back.root->GetInt("big", 0), 1234);
    EXPECT_EQ(back.root->GetString("name", std::nullopt), "桥");
    EXPECT_EQ(*back.root->GetStringArray("list", nullptr), (std::vector<std::string>{"a", "b"}));
    auto child = back.root->GetDataObject("child", nullptr);
    ASSERT_TRUE(child);
    EXPECT_EQ(child->type, 9);
    EXPECT_EQ(child->GetFloat("f", 0), 1.0f);
}

TEST(DataObject, ChunksStoredAsAPlainArrayReadAsOneRow) {
    auto chunk = std::make_shared<DataObject>();
    chunk->SetInt("n", 3);
    DataObject root;
    // The key name "chunks" makes the difference: its plain array comes back as rows, while the
    // same kind of array under "other" stays as it is.
    root.SetDataObjectArray("chunks", makeDataList<DataObjectRef>({chunk, chunk}));
    root.SetDataObjectArray("other", makeDataList<DataObjectRef>({chunk}));
    Decoded back(write(root));
    auto rows = back.root->GetDataObjectArray2("chunks", nullptr);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0].size(), 2u);
    // Once read as rows, the field no longer answers to the plain array lookup.
    EXPECT_FALSE(back.root->GetDataObjectArray("chunks", nullptr));
    EXPECT_TRUE(back.root->GetDataObjectArray("other", nullptr));
}

TEST(DataObject, UnknownTagsAreSkippedWithoutAPayload) {
    for (int tag : {998, 50, -4, 1000}) {
        // The unknown tag is followed at once by a valid field, tag 101 with key 0. Had the reader
        // taken a key or payload for the unknown tag, it would have swallowed the start of that
        // field and "a" would not read as 1.
        Bytes bytes = Raw::file({"a"}).i16(0).i16(tag).i16(101).i16(0).i16(999).b;
        Decoded back(bytes);
        ASSERT_TRUE(back.root) << tag;
        EXPECT_EQ(back.root->GetInt("a", 0), 1) << tag;
        EXPECT_EQ(back.root->data.size(), 1u) << tag;
    }
}

TEST(DataObject, DuplicatedKeysAreLoggedAndTheFirstWins) {
    RoadLogCapture log;
    // Two full Int fields use key index 0, with values 7 and 8. Both stay in data, and the lookup
    // returns the earlier one.
    Bytes bytes = Raw::file({"a"}).i16(0).i16(0).i16(0).i32(7).i16(0).i16(0).i32(8).i16(999).b;
    Decoded back(bytes);
    EXPECT_TRUE(log.hasError("Duplicated key: a"));
    EXPECT_EQ(back.root->data.size(), 2u);
    EXPECT_EQ(back.root->GetInt("a", 0), 7);
}

TEST(DataObject, LookupsNeverConvertBetweenKinds) {
    DataObject o;
    o.SetInt("i", 3);
    o.SetFloat("f", 2);
    // Whole numbers are used throughout, so a conversion would lose nothing and is still refused:
    // the caller gets its default.
    o.SetFloatArray("fa", makeDataList<float>({1, 2, 3, 4}));
    EXPECT_EQ(o.GetFloat("i", -1), -1);
    EXPECT_EQ(o.GetInt("f", -1), -1);
    EXPECT_FALSE(o.GetIntArray("fa", nullptr));
    EXPECT_EQ(o.GetInt("missing", 9), 9);
    DataObject::DataValue v;
    // The missing key is tried while v is still fresh, which shows that a failed search leaves it
    // at its defaults before the next call fills it.
    EXPECT_FALSE(o.FindValue("missing", v));
    EXPECT_EQ(v.iValue, 0);
    EXPECT_TRUE(v.key.empty());
    EXPECT_TRUE(o.FindValue("f", v));
    EXPECT_EQ(v.fValue, 2);
}

TEST(DataObject, NoWriterLogsAndWritesNothing) {
    RoadLogCapture log;
    DataObject o;
    // The cast selects the overload that writes to a given stream; without one it logs and returns
    // instead of crashing.
    o.ToBytes(static_cast<BinaryWriter*>(nullptr));
    EXPECT_TRUE(log.hasError("BW is Null"));
}

TEST(DataObject, NullRecordsInArraysStillTakeOneRecordEach) {
    DataObject root;
    // The null entry comes first, so dropping it would shift the real record to index 0 and shrink
    // the array to one.
    root.SetDataObjectArray("a", makeDataList<DataObjectRef>({nullptr, std::make_shared<DataObject>()}));
    Decoded back(write(root));
    ASSERT_TRUE(back.root);
    EXPECT_EQ(back.root->GetDataObjectArray("a", nullptr)->size(), 2u);
}

TEST(DataObject, NestingDeeperThanSixtyFourLevelsFails) {
    auto chain = [](int levels) {
        Raw r = Raw::file({"c"});
        // The loop opens all levels but the innermost, whose type is written after it, so
        // chain(64) has 63 nested fields and 64 end marks.
        for (int i = 1; i < levels; ++i) r.i16(0).i16(3).i16(0);  // type, Object under "c"
        r.i16(0);
        for (int i = 0; i < levels; ++i) r.i16(999);
        return r.b;
    };
    {
        // Kept in its own block so that its nodes return to the pool before the failing input is
        // decoded.
        Decoded ok(chain(64));
        EXPECT_TRUE(ok.root);
    }
    EXPECT_THROW(Decoded(chain(65)), DataReadError);
    // The constructor threw, so no destructor ran for that object, and the nodes taken before the
    // failure must be returned by hand.
    DataSerializerPool::ReturnAllAllocatedObjects();
}
