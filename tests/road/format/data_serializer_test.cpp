/*
 * Checks how records travel through DataSerializer: a record's Serialize method pairs each key
 * with a field, and the same calls write the field or fill it, depending on the direction. Some
 * tests write a real record and read it back; others build a DataObject tree by hand, so that they
 * can store values a record would not write itself. Factories supply the type number on writing
 * and the new record on reading, with annotated defaults for value records. Top-level calls cannot
 * be nested, and two tests follow a failed read with a good one to show that the serialiser
 * recovers.
 */
#include <gtest/gtest.h>

#include "engine/render/models/mesh_data.h"
#include "road/format/byte_stream.h"
#include "road/format/data_serializer.h"
#include "road/format/data_serializer_pool.h"
#include "road_log_capture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Loud is missing from the name table below, which gives the tests an enumerator that C++ knows
// but the stored format does not.
enum class Mood { 平静 = 0, 开心 = 1, Loud = 5 };

}  // namespace

template <>
struct DataEnumNames<Mood> {
    // Only names in this table can be written or read. A value without an entry writes no key, and
    // a stored string without an entry fails the whole read.
    static constexpr DataEnumName<Mood> names[] = {DATA_ENUM_NAME(Mood, 平静), DATA_ENUM_NAME(Mood, 开心)};
};

namespace {

struct Leaf : IDataSerializable {
    // A default other than zero, so that a freshly built Leaf can be told from one whose n was
    // merely zeroed.
    int32_t n = 4;
    // Optional, so that a missing label and an empty one stay different.
    std::optional<std::string> label;
    void Serialize(DataSerializer& s) override {
        s.Serialize("n", n);
        s.Serialize("label", label);
    }
};

/// A value record with annotated defaults, as a road waypoint has.
struct Point : IDataSerializable {
    // The member initialisers are zeros on purpose: they differ from the annotated defaults below,
    // so a test can see whether a Point was made directly or by a factory.
    glm::vec3 position{0};
    glm::quat rotation{0, 0, 0, 0};
    float halfWidth = 0;
    int32_t count = 0;
    glm::vec2 offset{0};
    Color32 colour{0, 0, 0, 0};
    std::string tag;
    bool flag = false;

    // Lists the defaults a factory applies to a new Point. The rotation entry has std::monostate
    // in place of a member pointer, so its annotated 9 has nothing to be set on. The flag field is
    // not listed and keeps its own initialiser.
    static std::span<const DataField<Point>> DataFields() {
        // Static because the returned span only refers to the array and would dangle if the array
        // ended with the call.
        static const DataField<Point> fields[] = {
            {"position", &Point::position, {}},
            {"rotation", std::monostate{}, {.defaultValueFloat = 9}},
            {"halfWidth", &Point::halfWidth, {.editorName = "道路半宽", .defaultValueFloat = 5}},
            {"count", &Point::count, {.defaultValueInt = 3}},
            {"offset", &Point::offset, {.defaultValueV1 = 1, .defaultValueV2 = 2}},
            {"colour", &Point::colour, {.defaultValueInt = 7}},
            {"tag", &Point::tag, {.defaultValueString = "t"}},
        };
        return fields;
    }
    void Serialize(DataSerializer& s) override {
        s.Serialize("position", position);
        s.Serialize("rotation", rotation);
        s.Serialize("halfWidth", halfWidth);
        s.Serialize("count", count);
        s.Serialize("offset", offset);
        s.Serialize("colour", colour);
        s.Serialize("tag", tag);
        s.Serialize("flag", flag);
    }
};

/// One field of every kind the serialiser stores.
struct Everything : IDataSerializable {
    int32_t i = 0;
    bool b = false;
    float f = 0;
    std::string text;
    std::optional<std::string> maybe;
    DataList<int32_t> ints;
    DataList<std::string> texts;
    Mood mood = Mood::平静;
    glm::vec2 v2{0};
    glm::vec3 v3{0};
    glm::vec4 v4{0};
    glm::quat q = kZeroRotation;
    glm::vec4 colour{0};
    Color32 c32{0, 0, 0, 0};
    DataList<glm::vec3> v3s;
    DataList<glm::quat> qs;
    StoredTransform pose;
    std::shared_ptr<Leaf> leaf;
    DataList<std::shared_ptr<Leaf>> leaves;
    DataList<std::vector<std::shared_ptr<Leaf>>> rows;
    Point point;
    DataList<Point> points;

    // Runs for both writing and reading, so a key changed here changes both sides together. Tests
    // that build trees by hand repeat these keys as strings and must be changed with them.
    void Serialize(DataSerializer& s) override {
        s.Serialize("i", i);
        s.Serialize("b", b);
        s.Serialize("f", f);
        s.Serialize("text", text);
        s.Serialize("maybe", maybe);
        s.Serialize("ints", ints);
        s.Serialize("texts", texts);
        s.Serialize("mood", mood);
        s.Serialize("v2", v2);
        s.Serialize("v3", v3);
        s.Serialize("v4", v4);
        s.Serialize("q", q);
        s.Serialize("colour", colour);
        s.Serialize("c32", c32);
        s.Serialize("v3s", v3s);
        s.Serialize("qs", qs);
        s.Serialize("pose", pose);
        s.Serialize("leaf", leaf);
        s.Serialize("leaves", leaves);
        s.Serialize("rows", rows);
        s.Serialize("point", point);
        s.Serialize("points", points);
    }
};

const IDataSerializableFactory& everythingFactory() {
    return DefaultDataSerializableFactory<Everything>::Instance();
}

// A failed write is recorded as a test failure but still gives an empty byte list, so the caller
// goes on instead of dereferencing an empty result.
Bytes write(IDataSerializable& record, const IDataSerializableFactory& factory) {
    auto bytes = DataSerializer::Serialize(record, factory);
    EXPECT_TRUE(bytes);
    return bytes.value_or(Bytes{});
}

// Stores a hand-built tree without passing through a record, which is how tests get a wrong kind,
// a wrong length or an unknown name into the data.
Bytes writeTree(const DataObject& root) { return DataObject::ToBytes(&root).value_or(Bytes{}); }

// Gives null when the read fails as a whole, so callers test the pointer before they look at
// fields.
std::shared_ptr<Everything> readEverything(const Bytes& bytes) {
    return DataSerializer::Deserialize<Everything>(bytes, everythingFactory());
}

/// A factory that builds nothing for type 2 and Leaf otherwise.
struct PickyLeafFactory : DefaultDataSerializableFactory<Leaf> {
    // A Leaf with n equal to 2 is written as type 2, the very type GetInstance refuses to build.
    // It can therefore be written but not read back.
    int32_t GetSerializableType(const IDataSerializable& data) const override {
        return static_cast<const Leaf&>(data).n == 2 ? 2 : 0;
    }
    std::shared_ptr<IDataSerializable> GetInstance(int32_t type) const override {
        return type == 2 ? nullptr : std::make_shared<Leaf>();
    }
};

struct LeafHolder : IDataSerializable {
    DataList<std::shared_ptr<Leaf>> leaves;
    std::shared_ptr<Leaf> leaf;
    void Serialize(DataSerializer& s) override {
        static const PickyLeafFactory picky;
        // The factory is passed per field, so it governs these leaves only and not the holder,
        // which the tests read and write with its own default factory.
        s.Serialize("leaves", leaves, picky);
        s.Serialize("leaf", leaf, picky);
    }
};

}  // namespace

TEST(DataSerializer, EveryFieldKindSurvivesAWriteAndARead) {
    Everything e;
    e.i = -12345;
    e.b = true;
    e.f = 3.25f;
    e.text = "浪花快跑";
    // An empty string in the optional has to come back as present and empty, not as null.
    e.maybe = "";
    e.ints = makeDataList<int32_t>({1, 2, 3, 4});
    e.texts = makeDataList<std::string>({"a", "b"});
    e.mood = Mood::开心;
    e.v2 = {1, 2};
    e.v3 = {1, 2, 3};
    e.v4 = {1, 2, 3, 4};
    e.q = quatXYZW(0.1f, 0.2f, 0.3f, 0.9f);
    e.colour = {0.5f, 0.25f, 1, 1};
    e.c32 = {1, 2, 3, 255};
    e.v3s = makeDataList<glm::vec3>({{1, 2, 3}, {4, 5, 6}});
    // A quaternion with distinct components in fixed places would reveal a mix-up of component
    // order; here x alone is 1.
    e.qs = makeDataList<glm::quat>({quatXYZW(1, 0, 0, 0)});
    e.pose = {{1, 2, 3}, {2, 2, 2}, quatXYZW(0, 1, 0, 0)};
    e.leaf = std::make_shared<Leaf>();
    e.leaf->n = 9;
    e.leaf->label = "叶";
    e.leaves = makeDataList<std::shared_ptr<Leaf>>({e.leaf, std::make_shared<Leaf>()});
    // The second row is empty and has to stay as an empty row, so that the row count remains 2.
    e.rows = makeDataList<std::vector<std::shared_ptr<Leaf>>>({{e.leaf}, {}});
    e.point.halfWidth = 7;
    e.point.colour = {9, 8, 7, 6};
    // Point{} is made directly, without a factory, so its fields are the zeros of the member
    // initialisers and not the annotated defaults.
    e.points = makeDataList<Point>({e.point, Point{}});

    Bytes bytes = write(e, everythingFactory());
    auto back = readEverything(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->i, e.i);
    EXPECT_EQ(back->b, e.b);
    EXPECT_EQ(back->f, e.f);
    EXPECT_EQ(back->text, e.text);
    EXPECT_EQ(back->maybe, "");
    EXPECT_EQ(*back->ints, *e.ints);
    EXPECT_EQ(*back->texts, *e.texts);
    EXPECT_EQ(back->mood, Mood::开心);
    EXPECT_EQ(back->v2, e.v2);
    EXPECT_EQ(back->v3, e.v3);
    EXPECT_EQ(back->v4, e.v4);
    EXPECT_EQ(back->q, e.q);
    EXPECT_EQ(back->colour, e.colour);
    EXPECT_EQ(back->c32, e.c32);
    EXPECT_EQ(*back->v3s, *e.v3s);
    EXPECT_EQ(*back->qs, *e.qs);
    EXPECT_EQ(back->pose.localPosition, e.pose.localPosition);
    EXPECT_EQ(back->pose.localScale, e.pose.localScale);
    EXPECT_EQ(back->pose.localRotation, e.pose.localRotation);
    ASSERT_TRUE(back->leaf);
    EXPECT_EQ(back->leaf->n, 9);
    EXPECT_EQ(back->leaf->label, "叶");
    ASSERT_EQ(back->leaves->size(), 2u);
    EXPECT_EQ((*back->leaves)[0]->label, "叶");
    EXPECT_FALSE((*back->leaves)[1]->label);
    ASSERT_EQ(back->rows->size(), 2u);
    EXPECT_EQ((*back->rows)[0][0]->n, 9);
    EXPECT_TRUE((*back->rows)[1].empty());
    EXPECT_EQ(back->point.halfWidth, 7);
    EXPECT_EQ(back->point.colour, (Color32{9, 8, 7, 6}));
    ASSERT_EQ(back->points->size(), 2u);
    EXPECT_EQ((*back->points)[1].count, 0);  // written as 0, so the default 3 is overwritten
    // Writing the result again must give identical bytes. This also covers fields that are not
    // compared one by one above, such as the offset and tag of the points.
    EXPECT_EQ(write(*back, everythingFactory()), bytes);
}

TEST(DataSerializer, ValuesOfAnotherKindOrLengthLeaveTheField) {
    DataObject root;
    root.SetFloat("i", 5);  // int stored as Float
    root.SetInt("f", 5);    // float stored as Int
    root.SetInt("b", 5);    // any non-zero Int is true
    // Two floats are too few for a vec3 and four are too many for a vec2 below. Neither is filled
    // in part: both fields stay at zero.
    root.SetFloatArray("v3", makeDataList<float>({1, 2}));
    root.SetFloatArray("v2", makeDataList<float>({1, 2, 3, 4}));
    root.SetFloatArray("v3s", makeDataList<float>({1, 2, 3, 4, 5, 6, 7}));  // two whole vectors
    // Each component is cut to its low byte: 300 - 256 = 44, while 2, 3 and 4 pass unchanged.
    root.SetIntArray("c32", makeDataList<int32_t>({300, 2, 3, 4}));
    root.SetFloatArray("pose", makeDataList<float>({1, 2, 3, 4, 5, 6, 7, 8, 9}));  // needs 10
    root.SetIntArray("ints", makeDataList<int32_t>({1, 2, 3, 4}));                 // not a string array
    root.SetString("texts", "a");
    auto back = readEverything(writeTree(root));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->i, 0);
    EXPECT_EQ(back->f, 0);
    EXPECT_TRUE(back->b);
    EXPECT_EQ(back->v3, glm::vec3(0));
    EXPECT_EQ(back->v2, glm::vec2(0));
    ASSERT_TRUE(back->v3s);
    // A list of vectors is more lenient than a single one: seven floats make two vectors of three,
    // and the seventh is dropped.
    EXPECT_EQ(*back->v3s, (std::vector<glm::vec3>{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(back->c32, (Color32{44, 2, 3, 4}));
    // Nine floats set nothing at all, so the scale keeps the 1 that a new pose starts with instead
    // of taking 4, 5, 6.
    EXPECT_EQ(back->pose.localScale, glm::vec3(1));
    EXPECT_FALSE(back->texts);

    DataObject zero;
    zero.SetInt("b", 0);
    Everything e;
    // Starts as true, so the false at the end can only have come from the stored 0.
    e.b = true;
    auto bytes = writeTree(zero);
    DataSerializer::Deserialize(e, bytes);
    EXPECT_FALSE(e.b);
}

TEST(DataSerializer, TenFloatsSetTheWholePose) {
    DataObject root;
    // The order is position, then scale, then rotation as x, y, z, w: 1 to 3 is the position, 4 to
    // 6 the scale, and 0, 0, 1, 0 a half turn about z.
    root.SetFloatArray("pose", makeDataList<float>({1, 2, 3, 4, 5, 6, 0, 0, 1, 0}));
    auto back = readEverything(writeTree(root));
    EXPECT_EQ(back->pose.localPosition, glm::vec3(1, 2, 3));
    EXPECT_EQ(back->pose.localScale, glm::vec3(4, 5, 6));
    EXPECT_EQ(back->pose.localRotation, quatXYZW(0, 0, 1, 0));
}

TEST(DataSerializer, NullFieldsAndUndeclaredEnumValuesWriteNoKey) {
    Everything e;
    // No enumerator and no table entry has the value 3, so there is no string to store and the key
    // is left out without failing the write.
    e.mood = Mood(3);
    write(e, everythingFactory());
    DataObjectRef root = DataObject::FromBytes(write(e, everythingFactory()));
    for (const char* key :
         {"maybe", "ints", "texts", "mood", "v3s", "qs", "leaf", "leaves", "rows", "points"})
        EXPECT_FALSE(root->Find(key)) << key;
    // Fields that cannot be null are written even when they hold their defaults.
    for (const char* key : {"i", "text", "v3", "pose", "point"}) EXPECT_TRUE(root->Find(key)) << key;
    // The tree is finished with here. Returning wipes pooled nodes, so the checks on root have to
    // come first.
    DataSerializerPool::ReturnAllAllocatedObjects();

    // Reading data without those keys keeps what the fields held.
    Everything kept;
    kept.maybe = "keep";
    kept.ints = makeDataList<int32_t>({8});
    DataSerializer::Deserialize(kept, write(e, everythingFactory()));
    EXPECT_EQ(kept.maybe, "keep");
    EXPECT_EQ(*kept.ints, std::vector<int32_t>{8});
}

TEST(DataSerializer, AStoredNameThatNamesNoMemberFailsTheRead) {
    RoadLogCapture log;
    DataObject root;
    root.SetString("mood", "Loud");  // declared in C++ but not a stored name
    // The whole record is lost, not just the mood field. A value of the wrong kind is milder and
    // only leaves its own field as it was.
    EXPECT_FALSE(readEverything(writeTree(root)));
    EXPECT_FALSE(log.errors.empty());
    // The serialiser is ready again afterwards.
    Everything e;
    e.i = 77;
    auto back = readEverything(write(e, everythingFactory()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->i, 77);
}

TEST(DataSerializer, ANestedRecordIsReplacedByAFreshOne) {
    auto leafNode = std::make_shared<DataObject>();
    leafNode->SetString("label", "new");
    DataObject root;
    root.SetDataObject("leaf", leafNode);
    Everything e;
    e.leaf = std::make_shared<Leaf>();
    e.leaf->n = 99;
    // Keeps the first Leaf alive, so its address cannot be reused for the new one and the pointer
    // comparison below means something.
    auto old = e.leaf;
    DataSerializer::Deserialize(e, writeTree(root));
    ASSERT_TRUE(e.leaf);
    EXPECT_NE(e.leaf, old);
    EXPECT_EQ(e.leaf->n, 4);  // the fresh record's default, not 99
    EXPECT_EQ(e.leaf->label, "new");
}

TEST(DataSerializer, RecordsTheFactoryCannotBuildReadAsNull) {
    RoadLogCapture log;
    LeafHolder h;
    auto two = std::make_shared<Leaf>();
    two->n = 2;
    // The Leaf that cannot be rebuilt sits between two that can, which shows that a null fills its
    // place instead of ending the list or moving the later elements forward.
    h.leaves = makeDataList<std::shared_ptr<Leaf>>({std::make_shared<Leaf>(), two, std::make_shared<Leaf>()});
    h.leaf = two;
    Bytes bytes = write(h, DefaultDataSerializableFactory<LeafHolder>::Instance());
    auto back = DataSerializer::Deserialize<LeafHolder>(
        bytes, DefaultDataSerializableFactory<LeafHolder>::Instance());
    ASSERT_TRUE(back);
    ASSERT_EQ(back->leaves->size(), 3u);
    EXPECT_TRUE((*back->leaves)[0]);
    EXPECT_FALSE((*back->leaves)[1]);
    EXPECT_TRUE((*back->leaves)[2]);
    EXPECT_FALSE(back->leaf);
    // The read as a whole succeeds; the log is the only sign that a stored record was dropped.
    EXPECT_TRUE(log.hasError("Unable to build IDataSerializableObject of type 2"));
}

TEST(DataSerializer, NullListElementsKeepTheirPlace) {
    Everything e;
    e.leaves = makeDataList<std::shared_ptr<Leaf>>({nullptr, std::make_shared<Leaf>()});
    // Marks the second element, so that the check by index proves the null before it was not
    // skipped.
    e.leaves->back()->n = 6;
    auto back = readEverything(write(e, everythingFactory()));
    ASSERT_EQ(back->leaves->size(), 2u);
    EXPECT_EQ((*back->leaves)[1]->n, 6);
}

// Everything has a list of the same type under the key "leaves", and that one reads back. Here the
// key is "chunks", and the same plain list is not accepted: the read succeeds and the field stays
// null.
TEST(DataSerializer, ChunksStoredAsAPlainArrayDoNotReadIntoARecordList) {
    struct Chunky : IDataSerializable {
        DataList<std::shared_ptr<Leaf>> chunks;
        DataList<std::vector<std::shared_ptr<Leaf>>> rows;
        void Serialize(DataSerializer& s) override { s.Serialize("chunks", chunks); }
    };
    Chunky c;
    c.chunks = makeDataList<std::shared_ptr<Leaf>>({std::make_shared<Leaf>()});
    auto back =
        DataSerializer::Deserialize<Chunky>(write(c, DefaultDataSerializableFactory<Chunky>::Instance()),
                                            DefaultDataSerializableFactory<Chunky>::Instance());
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->chunks);
}

TEST(DataSerializer, NewerVersionsGiveNoRecordAndLeaveItReady) {
    Everything e;
    Bytes bytes = write(e, everythingFactory());
    // Alters the leading version byte and nothing else, so the refusal can only be due to the
    // version. Setting it back to 1 below makes the same bytes readable again.
    bytes[0] = 0x02;
    EXPECT_FALSE(readEverything(bytes));
    Everything kept;
    kept.i = 5;
    // This overload fills an existing record and has no pointer to return, so the unchanged 5 is
    // what shows that nothing was read.
    DataSerializer::Deserialize(kept, bytes);
    EXPECT_EQ(kept.i, 5);
    bytes[0] = 0x01;
    EXPECT_TRUE(readEverything(bytes));
}

TEST(DataSerializer, IntArraysReadFromThePoolBelongToTheirRecord) {
    Everything a, b;
    // Four ints is a length the pool recycles. If a record kept the pooled array itself, the
    // second read could overwrite the first record's 1s with 2s.
    a.ints = makeDataList<int32_t>({1, 1, 1, 1});
    b.ints = makeDataList<int32_t>({2, 2, 2, 2});
    auto first = readEverything(write(a, everythingFactory()));
    auto second = readEverything(write(b, everythingFactory()));
    EXPECT_EQ(*first->ints, std::vector<int32_t>(4, 1));
    EXPECT_EQ(*second->ints, std::vector<int32_t>(4, 2));
}

TEST(DataSerializer, NestedTopLevelCallsAreRefused) {
    struct Nester : IDataSerializable {
        bool refused = false;
        // Starts a second top-level write while the outer one is still running. The inner call
        // gives no bytes, and the outer one carries on and succeeds.
        void Serialize(DataSerializer& s) override {
            Leaf leaf;
            refused = !DataSerializer::Serialize(leaf, nullptr);
        }
    };
    RoadLogCapture log;
    Nester n;
    EXPECT_TRUE(DataSerializer::Serialize(n, nullptr));
    EXPECT_TRUE(n.refused);
    EXPECT_TRUE(log.hasError("Nested Serialize() not supported"));
}

TEST(DataSerializer, WithoutAFactoryTheRootTypeIsZero) {
    Leaf leaf;
    auto bytes = DataSerializer::Serialize(leaf, nullptr);
    ASSERT_TRUE(bytes);
    // After the version and a table of "n": the root's type.
    EXPECT_EQ((*bytes)[10], 0);
    EXPECT_EQ((*bytes)[11], 0);
}

TEST(DataSerializableFactory, DefaultFactoryContract) {
    const auto& f = DefaultDataSerializableFactory<Leaf>::Instance();
    EXPECT_EQ(&f, &DefaultDataSerializableFactory<Leaf>::Instance());
    // The default factory ignores the type number: 7 gives a Leaf just as 0 does, and each call
    // makes a new one.
    auto seven = f.GetInstance(7);
    ASSERT_TRUE(std::dynamic_pointer_cast<Leaf>(seven));
    EXPECT_NE(seven, f.GetInstance(0));
    EXPECT_EQ(f.GetSerializableType(Leaf{}), 0);
    EXPECT_EQ(f.GetTypes(), (std::map<int32_t, std::string>{{0, "默认"}}));
    // Null is passed through, so the result of a failed build can be handed on unchecked by type.
    EXPECT_FALSE(DefaultDataSerializableFactory<Leaf>::SetDefaultValues(nullptr));
}

TEST(DataSerializableFactory, ValueRecordsGetTheirAnnotatedDefaults) {
    auto made =
        std::dynamic_pointer_cast<Point>(DefaultDataSerializableFactory<Point>::Instance().GetInstance(0));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->position, glm::vec3(0));
    EXPECT_EQ(made->rotation, glm::quat(0, 0, 0, 0));  // annotated, but rotations get no default
    // The member initialiser is 0, so 5 proves that the annotation was applied after construction.
    EXPECT_EQ(made->halfWidth, 5);
    EXPECT_EQ(made->count, 3);
    EXPECT_EQ(made->offset, glm::vec2(1, 2));
    EXPECT_EQ(made->colour, (Color32{255, 255, 255, 255}));  // white whatever the annotation holds
    EXPECT_EQ(made->tag, "t");

    // A value record read without a key keeps the default, not zero.
    DataObject root;
    // The "point" key is present but its node is empty. The value record is built anew with its
    // defaults, and no stored field then replaces them.
    root.SetDataObject("point", std::make_shared<DataObject>());
    auto back = readEverything(writeTree(root));
    EXPECT_EQ(back->point.halfWidth, 5);

    // Reference records are returned unchanged.
    auto leaf = std::make_shared<Leaf>();
    leaf->n = 1;
    EXPECT_EQ(DefaultDataSerializableFactory<Leaf>::SetDefaultValues(leaf), leaf);
    EXPECT_EQ(leaf->n, 1);
}
