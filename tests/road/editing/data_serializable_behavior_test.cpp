/*
 * Covers the editor that unfolds a road record into a tree of scene objects and folds it back into
 * text. Reflection tables say which lists a record has; array objects and proxy objects are built
 * from them, and saving walks the tree to rebuild the record. Most tests open a sample segment,
 * change objects in the tree, step the world so that the changes are noticed, and decode the saved
 * text to compare. The world, the playing flag, the store callback and the drawn marks are shared
 * state that the fixture sets up and puts back.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/math/rotation.h"
#include "engine/render/models/mesh_data.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "road/editing/custom_data_serializable_behavior.h"
#include "road/editing/data_serializable_behavior.h"
#include "road/editing/editing.h"
#include "road/editing/segment_generator_editor_behavior.h"
#include "road/format/data_serializer.h"
#include "road/format/records/build_group_data.h"
#include "road/format/records/camera_data.h"
#include "road/format/records/obstacle_group_data.h"
#include "road/format/records/obstacle_placement_data.h"
#include "road/format/road_log_capture.h"
#include "road/geometry/chunks/segment.h"
#include "road/geometry/chunks/track_chunk.h"
#include "road/geometry/chunks/track_waypoint.h"
#include "road/geometry/chunks/waypoint_interpolator.h"

namespace {

using editing::Gizmos;

/// A two-track segment: three chunks of three waypoints on track 0, one on track 1, two schemes.
std::shared_ptr<SegmentSequence> sampleSegment() {
    auto segment = std::make_shared<SegmentSequence>();
    auto chunk = [](float length) {
        auto c = std::make_shared<TrackChunk>();
        c->waypoints = makeDataList<TrackWaypoint>();
        for (int i = 0; i < 3; ++i) {
            TrackWaypoint w = TrackWaypoint::makeDefault();
            // Waypoints stand at the start, middle and end of the chunk: a length of 40 gives z =
            // 0, 20 and 40.
            w.position = {0, 0, length * float(i) / 2};
            // glm takes w first, so this is the identity rotation.
            w.rotation = glm::quat(1, 0, 0, 0);
            c->waypoints->push_back(w);
        }
        return c;
    };
    // The outer list has one entry per track and the inner lists hold that track's chunks, which
    // is why paths in the tree have a row level such as "0-Chunks".
    segment->chunks =
        makeDataList<ChunkList>({ChunkList{chunk(30), chunk(40), chunk(20)}, ChunkList{chunk(50)}});
    segment->obstacles = makeDataList<std::shared_ptr<ObstacleGroupData>>();
    for (int id : {1, 2}) {
        auto scheme = std::make_shared<ObstacleGroupData>();
        auto rock = std::make_shared<ObstacleComponentFieldInfoData>();
        rock->obstacleID = id;
        // The schemes differ in both id and place, rock 1 at z = 10 and rock 2 at z = 20, so that
        // they cannot be mixed up unnoticed.
        rock->localPosition = {0, 0, 10.0f * float(id)};
        scheme->obstacleInfoList = makeDataList<std::shared_ptr<ObstacleComponentFieldInfoData>>({rock});
        segment->obstacles->push_back(scheme);
    }
    return segment;
}

std::vector<uint8_t> bytesOf(SegmentSequence& segment) {
    // Serialize gives an optional that is empty on failure; dereferencing it unchecked means the
    // segment must be one that can be written.
    return *DataSerializer::Serialize(segment, SegmentFactory::Instance());
}

/// An editor in a world that is being edited, with a host that stores records as text.
class EditingTest : public testing::Test {
protected:
    // Plays the part of the editor's host. The object is noted before its record is encoded, so a
    // request whose encoding fails still shows up in stores, while the text it had stays in place.
    EditingTest() {
        editing::setPlaying(false);
        DataSerializableBehavior::editorEvent = [this](DataSerializableBehavior& b) {
            stores.push_back(&b.object());
            if (auto text = b.SaveEncodedData()) b.encodedData = *text;
        };
    }
    ~EditingTest() override {
        // The callback captures this fixture and is static, so it must not outlive it.
        DataSerializableBehavior::editorEvent = nullptr;
        editing::setPlaying(true);
        Gizmos::clear();
    }

    SegmentGeneratorEditorBehavior& open(SegmentSequence& segment) {
        SceneObject& road = SceneObject::create("Road_1_1");
        auto& editor = road.addComponent<SegmentGeneratorEditorBehavior>();
        const std::vector<uint8_t> bytes = bytesOf(segment);
        // The order matters: the text is set first, UpdateData decodes it into a record, and
        // CreateProxyObjects then builds the tree from that record.
        editor.encodedData = editing::toBase64(bytes);
        editor.UpdateData();
        editor.CreateProxyObjects();
        return editor;
    }
    std::vector<uint8_t> saved(SegmentGeneratorEditorBehavior& editor) {
        // Both optionals are dereferenced unchecked, so call this only where the save is expected
        // to work.
        return *editing::fromBase64(*editor.SaveEncodedData());
    }

    // SceneObject::create names no world, so the tests rely on this one being there before they
    // make objects, and step it to let a frame pass.
    World world;
    // The objects that asked for a store, in the order of their requests. They are compared by
    // address, and an object may appear more than once.
    std::vector<SceneObject*> stores;
};

}  // namespace

TEST(ReflectionUtilsTest, TablesListTheEditedFieldsWithTheirNamesAndKinds) {
    SegmentSequence segment;
    // Only the chunks get a list; obstacles and builds hold none and are still expected among the
    // fields.
    segment.chunks = makeDataList<ChunkList>();
    const auto fields = ReflectionUtils::GetArrayFields(&segment);
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0].niceFieldName, "Chunks");
    EXPECT_TRUE(fields[0].elementIsArray);  // one row per track
    EXPECT_EQ(fields[0].elementType, std::type_index(typeid(TrackChunk)));
    EXPECT_EQ(fields[1].niceFieldName, "Obstacles");
    EXPECT_EQ(fields[2].niceFieldName, "Builds");
    // The data pointer names the record that owns the list, which here is the segment itself.
    for (const auto& f : fields) EXPECT_EQ(f.data, &segment);

    // The capture's lists are hidden from the tree; the containers stay visible.
    ObstacleGroupData group;
    const auto groupFields = ReflectionUtils::GetArrayFields(&group);
    // Gives a pointer into groupFields, valid as long as that vector is. The cast on the null
    // return gives both returns the same type, which the lambda needs.
    auto find = [&](const std::string& name) {
        for (const auto& f : groupFields)
            if (f.field->name == name) return &f;
        return static_cast<const DataSerializableArrayInfo*>(nullptr);
    };
    ASSERT_TRUE(find("obstacleInfoList") && find("obstacleContainerList"));
    EXPECT_FALSE(find("obstacleInfoList")->visible);
    EXPECT_TRUE(find("obstacleContainerList")->visible);
    EXPECT_EQ(find("obstacleContainerList")->niceFieldName, "Obstacle Container List");

    // A record without a table lists nothing, and asking again gives the same cached answer.
    ObstacleComponentFieldInfoData plain;
    EXPECT_TRUE(ReflectionUtils::GetArrayFields(&plain).empty());
    EXPECT_EQ(&ReflectionUtils::GetArrayFieldsFromCache(typeid(plain)),
              &ReflectionUtils::GetArrayFieldsFromCache(typeid(plain)));
    EXPECT_TRUE(ReflectionUtils::GetArrayFields(nullptr).empty());
}

TEST(ReflectionUtilsTest, FieldsAreFoundOnlyUnderTheirExactTypeAndValuesFallBackToTheDefault) {
    TrackWaypoint w;
    w.position = {1, 2, 3};
    EXPECT_NE(ReflectionUtils::GetField(&w, "position", typeid(glm::vec3)), nullptr);
    EXPECT_EQ(ReflectionUtils::GetField(&w, "position", typeid(glm::vec2)), nullptr);
    EXPECT_EQ(ReflectionUtils::GetField(&w, "position", typeid(glm::vec2)), nullptr);  // the miss is cached
    EXPECT_EQ(ReflectionUtils::GetFieldValue(&w, "position", glm::vec3(9)), glm::vec3(1, 2, 3));
    // No "scale" on a waypoint, and no record at all: the default.
    EXPECT_EQ(ReflectionUtils::GetFieldValue(&w, "scale", glm::vec3(7)), glm::vec3(7));
    EXPECT_EQ(
        ReflectionUtils::GetFieldValue(static_cast<IDataSerializable*>(nullptr), "position", glm::vec3(5)),
        glm::vec3(5));
    // A chunk's own placement is no edited field: its proxy does not follow it.
    TrackChunk chunk;
    EXPECT_EQ(ReflectionUtils::GetField(&chunk, "position", typeid(glm::vec3)), nullptr);
}

namespace {

// The smallest possible record: it writes nothing, so tests can look at list handling alone.
struct Leaf : IDataSerializable {
    void Serialize(DataSerializer&) override {}
};
// Knows a single kind, type 0, which is what lets an array create a default element without asking
// for the kind.
struct LeafFactory : IDataSerializableFactory {
    int32_t GetSerializableType(const IDataSerializable&) const override { return 0; }
    RecordPtr GetInstance(int32_t) const override { return std::make_shared<Leaf>(); }
    std::map<int32_t, std::string> GetTypes() const override { return {{0, "Leaf"}}; }
};
// Lives at namespace scope because the registered fields keep its address.
const LeafFactory leafFactory;

/// Holds one list of leaves.
struct Box : IDataSerializable {
    // The optional keeps a list that is absent apart from one that is present but empty.
    std::optional<RecordArray> leaves;
    void Serialize(DataSerializer&) override {}
};
/// A nested box, a list without a factory, and one editable and one fixed list.
struct Crate : IDataSerializable {
    RecordPtr innerBox;
    std::optional<RecordArray> loose, fixed, unmade;
    void Serialize(DataSerializer&) override {}
};

// Describes one list of Crate through a pointer to member, so the same accessors serve all three
// lists. The factory may be null, which is the case tested with "unmade".
RecordField listField(const char* name, std::optional<RecordArray> Crate::*member,
                      const IDataSerializableFactory* factory, bool editable) {
    RecordField f{.name = name, .kind = RecordField::Kind::Records, .elementType = typeid(Leaf)};
    f.annotation.factory = factory;
    f.annotation.editable = editable;
    // The static cast relies on the field being registered under Crate's type and therefore being
    // called with a Crate.
    f.getList = [member](IDataSerializable& r) { return static_cast<Crate&>(r).*member; };
    f.setList = [member](IDataSerializable& r, std::optional<RecordArray> v) {
        static_cast<Crate&>(r).*member = std::move(v);
    };
    return f;
}

/// Registered once: the cached descriptions point into the tables.
void describeCrates() {
    static bool done = false;
    // exchange returns the old value while setting the flag: the first call sees false and goes
    // on, later ones see true and leave.
    if (std::exchange(done, true)) return;
    RecordField leaves{.name = "leaves", .kind = RecordField::Kind::Records, .elementType = typeid(Leaf)};
    leaves.annotation.factory = &leafFactory;
    leaves.getList = [](IDataSerializable& r) { return static_cast<Box&>(r).leaves; };
    leaves.setList = [](IDataSerializable& r, std::optional<RecordArray> v) {
        static_cast<Box&>(r).leaves = std::move(v);
    };
    RecordFields::add(typeid(Box), {leaves});
    // A nested record rather than a list: its declared type tells which table to look in for the
    // lists to lift.
    RecordField inner{.name = "innerBox", .kind = RecordField::Kind::Record, .declaredType = typeid(Box)};
    inner.getRecord = [](IDataSerializable& r) { return static_cast<Crate&>(r).innerBox; };
    RecordFields::add(typeid(Crate), {inner, listField("loose", &Crate::loose, &leafFactory, true),
                                      listField("fixed", &Crate::fixed, &leafFactory, false),
                                      listField("unmade", &Crate::unmade, nullptr, true)});
}

}  // namespace

TEST(ReflectionUtilsTest, NestedListsAreLiftedOneLevelAndListsWithoutAFactoryAreLeftOut) {
    describeCrates();
    Crate crate;
    auto names = [](const std::vector<DataSerializableArrayInfo>& fields) {
        std::vector<std::string> out;
        for (const auto& f : fields) out.push_back(f.niceFieldName);
        return out;
    };
    // With the nested field empty nothing is lifted; "unmade" has no factory.
    EXPECT_EQ(names(ReflectionUtils::GetArrayFields(&crate)), (std::vector<std::string>{"Loose", "Fixed"}));
    // The same crate is asked again with the nested field filled, which shows that lifting depends
    // on the record's current values and not on its type alone.
    auto box = std::make_shared<Box>();
    crate.innerBox = box;
    const auto fields = ReflectionUtils::GetArrayFields(&crate);
    EXPECT_EQ(names(fields), (std::vector<std::string>{"Inner Box.Leaves", "Loose", "Fixed"}));
    // A lifted list points at the nested box, so edits go there, while the crate's own lists still
    // point at the crate.
    EXPECT_EQ(fields[0].data, box.get());
    EXPECT_EQ(fields[0].factory, &leafFactory);
    EXPECT_EQ(fields[1].data, &crate);
}

TEST_F(EditingTest, AnEmptyListGetsAnArrayObjectOnlyWhenItIsEditable) {
    describeCrates();
    Crate crate;  // every list holds none
    SceneObject& holder = SceneObject::create("crate");
    DataSerializableBehavior::CreateProxyObjects(holder, crate);
    ASSERT_NE(holder.findChild("Loose"), nullptr);
    EXPECT_EQ(holder.findChild("Loose")->childCount(), 0u);
    // "Fixed" is missing because it is empty and not editable, "Unmade" because it has no factory
    // even though it is editable.
    EXPECT_EQ(holder.findChild("Fixed"), nullptr);
    EXPECT_EQ(holder.findChild("Unmade"), nullptr);
    // Saving the empty array object leaves the field holding none, as it was.
    DataSerializableBehavior::SaveProxyObjects(holder, crate, false);
    EXPECT_FALSE(crate.loose.has_value());
    // An element added in the editor is written back.
    holder.findChild("Loose")->getComponent<DataSerializableArrayBehavior>()->AddEmptyProxy();
    DataSerializableBehavior::SaveProxyObjects(holder, crate, false);
    ASSERT_TRUE(crate.loose.has_value());
    EXPECT_EQ(crate.loose->size(), 1u);
    EXPECT_TRUE(dynamic_cast<Leaf*>((*crate.loose)[0].get()));
}

TEST(ReflectionUtilsTest, DisplayNamesPutABlankBeforeEveryCapital) {
    EXPECT_EQ(DataSerializableBehavior::NiceFieldName("buildBakingData"), "Build Baking Data");
    EXPECT_EQ(DataSerializableBehavior::NiceFieldName("waypoints"), "Waypoints");
    // An empty name has no first letter to capitalise and must come back empty.
    EXPECT_EQ(DataSerializableBehavior::NiceFieldName(""), "");
}

TEST_F(EditingTest, EmptyOrDamagedTextHoldsNoRecordAndSavesAsNone) {
    SceneObject& road = SceneObject::create("road");
    auto& editor = road.addComponent<SegmentGeneratorEditorBehavior>();
    editor.Init();
    EXPECT_FALSE(editor.GetDataSerializable());
    // An empty text is a valid result meaning no record; an empty optional is kept for an encode
    // that failed.
    EXPECT_EQ(editor.SaveEncodedData(), std::optional<std::string>(""));
    // The first text is not base64 at all. The second is, but its bytes give no segment. Both must
    // leave the editor without a record.
    for (const char* text : {"not base64!", "AAAA"}) {
        editor.LoadEncodedData(text);
        EXPECT_FALSE(editor.GetDataSerializable()) << text;
    }
}

TEST_F(EditingTest, OpeningAndSavingGivesBackTheSameRecordAndTheTreeNamesItsParts) {
    auto segment = sampleSegment();
    auto& editor = open(*segment);
    SceneObject& road = editor.object();
    SceneObject* chunks = road.findChild("Chunks");
    ASSERT_TRUE(chunks);
    EXPECT_TRUE(chunks->getComponent<DataSerializableArrayBehavior>()->isArray2);
    // Element names are the index, a dash and the record type, with the array objects between
    // them: track 0, its chunk 2, waypoint 1.
    ASSERT_TRUE(road.findChild("Chunks/0-Chunks/2-TrackChunk/Waypoints/1-TrackWaypoint"));
    EXPECT_TRUE(road.findChild("Chunks/1-Chunks/0-TrackChunk/Start Position"));
    EXPECT_TRUE(road.findChild("Obstacles/1-ObstacleGroupData"));
    EXPECT_TRUE(road.findChild("Builds"));  // an editable empty list still gets its object
    // Chunk 1 of track 0 is 40 long, so its last waypoint sits at z = 40.
    EXPECT_EQ(road.findChild("Chunks/0-Chunks/1-TrackChunk/Waypoints/2-TrackWaypoint")->localPosition(),
              glm::vec3(0, 0, 40));

    // The first frame has every array note its children and store its owner once; a frame
    // that changes nothing after that asks for no store.
    world.step();
    EXPECT_FALSE(stores.empty());
    stores.clear();
    world.step();
    EXPECT_TRUE(stores.empty());
    // Comparing bytes covers the fields that the tree does not show as well.
    EXPECT_EQ(saved(editor), bytesOf(*segment));
}

TEST_F(EditingTest, MovingAWaypointStoresItAndItsOwner) {
    auto segment = sampleSegment();
    auto& editor = open(*segment);
    SceneObject* waypoint =
        editor.object().findChild("Chunks/0-Chunks/1-TrackChunk/Waypoints/2-TrackWaypoint");
    ASSERT_TRUE(waypoint);
    // Lets the first frame's own store requests pass, so that what is recorded after the clear
    // comes from the move.
    world.step();
    stores.clear();
    waypoint->setLocalPosition({3, 0, 41});
    waypoint->setLocalScale({2, 2, 2});  // a waypoint has no scale: it is held at one
    world.step();
    EXPECT_EQ(waypoint->localScale(), glm::vec3(1));
    // The proxy itself, then its owner: the segment editor.
    ASSERT_GE(stores.size(), 2u);
    EXPECT_EQ(stores[0], waypoint);
    EXPECT_EQ(stores[1], &editor.object());
    auto back = DataSerializer::Deserialize<SegmentSequence>(saved(editor), SegmentFactory::Instance());
    EXPECT_EQ((*(*back->chunks)[0][1]->waypoints)[2].position, glm::vec3(3, 0, 41));

    // While the game plays nothing is edited.
    stores.clear();
    // The move after this is not stored, because changes are picked up only while nothing plays.
    editing::setPlaying(true);
    waypoint->setLocalPosition({9, 0, 41});
    world.step();
    EXPECT_TRUE(stores.empty());
}

TEST_F(EditingTest, AFailedEncodeKeepsTheStoredText) {
    auto segment = sampleSegment();
    auto& editor = open(*segment);
    SceneObject* scheme = editor.object().findChild("Obstacles/0-ObstacleGroupData");
    auto* proxy = scheme->getComponent<DataSerializableProxyBehavior>();
    const std::string before = proxy->encodedData;
    // Makes sure there is a text to keep; with an empty one the comparison at the end would prove
    // nothing.
    ASSERT_FALSE(before.empty());
    // More texts than a file holds: the record cannot be written.
    auto group = std::dynamic_pointer_cast<ObstacleGroupData>(proxy->GetDataSerializable());
    group->cameraParameterRecord = makeDataList<std::shared_ptr<CameraParameterRecorderData>>();
    for (int i = 0; i < 10001; ++i) {
        auto camera = std::make_shared<CameraParameterRecorderData>();
        // The names differ, so that the number of distinct texts grows along with the number of
        // records.
        camera->name = "camera" + std::to_string(i);
        group->cameraParameterRecord->push_back(camera);
    }
    // Created before the failing encode, since it has to catch the error that the encode logs.
    RoadLogCapture log;
    EXPECT_EQ(proxy->SaveEncodedData(), std::nullopt);
    // Takes the way through the host: the fixture's callback gets no text back and so leaves
    // encodedData as it was.
    proxy->UpdateEncodedDataThroughSerializedObject();
    EXPECT_EQ(proxy->encodedData, before);
    EXPECT_FALSE(log.errors.empty());
}

TEST_F(EditingTest, WithoutAHostAStoreRequestIsReported) {
    // Stands for an editor without a host. The fixture's destructor sets the callback to null as
    // well, so nothing has to be put back.
    DataSerializableBehavior::editorEvent = nullptr;
    auto segment = sampleSegment();
    auto& editor = open(*segment);
    RoadLogCapture log;
    editor.UpdateEncodedDataThroughSerializedObject();
    EXPECT_TRUE(log.hasError("Editor event is not exist!!"));
}

TEST_F(EditingTest, ArraysSortRenumberAndWriteTheirElementsBack) {
    auto segment = sampleSegment();
    auto& editor = open(*segment);
    auto* row = editor.object().findChild("Chunks/0-Chunks")->getComponent<DataSerializableArrayBehavior>();
    const auto proxies = row->GetSortedProxies();
    ASSERT_EQ(proxies.size(), 3u);
    // 10-, 2- and x- sort as x (0), 2, 10.
    proxies[0]->object().setName("10-a");
    proxies[1]->object().setName("2-b");
    proxies[2]->object().setName("x-c");
    const auto sorted = row->GetSortedProxies();
    EXPECT_EQ(sorted[0]->object().name(), "x-c");
    EXPECT_EQ(sorted[2]->object().name(), "10-a");
    // Renaming follows the sorted order, so the proxy called "10-a" sits at position 2 and becomes
    // "2-TrackChunk".
    row->RenameProxyObjects();
    EXPECT_EQ(sorted[2]->object().name(), "2-TrackChunk");

    // Deleting the middle element renumbers the rest and rewrites the owner.
    world.step();
    stores.clear();
    // From here on sorted holds a pointer to a destroyed proxy, which is why the row is asked for
    // its proxies again below.
    destroy(sorted[1]->object());
    world.step();
    world.step();
    EXPECT_EQ(row->GetSortedProxies().size(), 2u);
    EXPECT_EQ(row->GetSortedProxies()[1]->object().name(), "1-TrackChunk");
    EXPECT_FALSE(stores.empty());
    auto back = DataSerializer::Deserialize<SegmentSequence>(saved(editor), SegmentFactory::Instance());
    EXPECT_EQ((*back->chunks)[0].size(), 2u);
    // The change stays in its own row: the second track keeps its single chunk.
    EXPECT_EQ((*back->chunks)[1].size(), 1u);

    // An empty row stays a row.
    auto* chunks = editor.object().findChild("Chunks")->getComponent<DataSerializableArrayBehavior>();
    chunks->AddEmptyArray();
    // Saving reads the tree as it stands, so the new row is found without stepping a frame in
    // between.
    back = DataSerializer::Deserialize<SegmentSequence>(saved(editor), SegmentFactory::Instance());
    ASSERT_EQ(back->chunks->size(), 3u);
    EXPECT_TRUE((*back->chunks)[2].empty());
}

TEST_F(EditingTest, ANewElementHoldsADefaultRecordOnlyWhenTheFactoryMakesOneKind) {
    auto segment = sampleSegment();
    auto& editor = open(*segment);
    auto* schemes = editor.object().findChild("Obstacles")->getComponent<DataSerializableArrayBehavior>();
    DataSerializableProxyBehavior* added = schemes->AddEmptyProxy();
    ASSERT_TRUE(added);
    EXPECT_TRUE(std::dynamic_pointer_cast<ObstacleGroupData>(added->GetDataSerializable()));
    // The sample has schemes 0 and 1, so the new one is numbered 2.
    EXPECT_EQ(added->object().name(), "2-ObstacleGroupData");
    // Segments come in two kinds: no record, and the name says so.
    SceneObject& holder = SceneObject::create("segments");
    auto& kinds = DataSerializableArrayBehavior::CreateDataSerializableArray(
        holder, &SegmentFactory::Instance(), "S", false);
    EXPECT_EQ(kinds.factoryReflectionType, "SegmentFactory");
    // The proxy is made all the same, just without a record, so callers must allow for an element
    // that holds none.
    DataSerializableProxyBehavior* none = kinds.AddEmptyProxy();
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->GetDataSerializable());
    EXPECT_EQ(none->object().name(), "0-null");
}

TEST_F(EditingTest, HooksFollowTheRecordKind) {
    TrackWaypoint w;
    TrackChunk chunk;
    TrackChunkStartPosition start;
    ObstacleGroupData group;
    BuildGroupData builds;
    // The hooks come back in a smart pointer held by nobody else here, so its raw pointer is used
    // only within the same expression.
    auto kind = [](const IDataSerializable* r) {
        return CustomDataSerializableBehaviorFactory::GetCustomBehavior(r);
    };
    EXPECT_TRUE(dynamic_cast<CustomDataSerializableWaypointBehavior*>(kind(&w).get()));
    EXPECT_TRUE(dynamic_cast<CustomDataSerializableTrackChunkBehavior*>(kind(&chunk).get()));
    EXPECT_TRUE(dynamic_cast<CustomDataSerializableTrackChunkStartPositionBehavior*>(kind(&start).get()));
    EXPECT_TRUE(dynamic_cast<CustomDataSerializableObstacleGroupBehavior*>(kind(&group).get()));
    // Build groups have no hooks of their own, and asking for a missing record gives none instead
    // of failing.
    EXPECT_FALSE(kind(&builds));
    EXPECT_FALSE(kind(nullptr));

    // An obstacle group's object is held at its neutral pose.
    auto segment = sampleSegment();
    auto& editor = open(*segment);
    SceneObject* scheme = editor.object().findChild("Obstacles/0-ObstacleGroupData");
    scheme->setLocalPosition({5, 0, 5});
    scheme->setLocalRotation(math::euler(0, 45, 0));
    world.step();
    EXPECT_EQ(scheme->localPosition(), glm::vec3(0));
    EXPECT_EQ(scheme->localRotation(), glm::quat(1, 0, 0, 0));

    // A record of another kind gets new hooks; one of the same kind keeps them.
    auto* proxy = scheme->getComponent<DataSerializableProxyBehavior>();
    // Kept only to compare addresses: the hooks belong to the proxy and are dropped once a record
    // of another kind is set.
    CustomDataSerializableBehavior* hooks = proxy->GetCustomDataSerializableBehavior();
    proxy->SetDataSerializable(std::make_shared<ObstacleGroupData>());
    EXPECT_EQ(proxy->GetCustomDataSerializableBehavior(), hooks);
    proxy->SetDataSerializable(std::make_shared<BuildGroupData>());
    EXPECT_EQ(proxy->GetCustomDataSerializableBehavior(), nullptr);
}

TEST_F(EditingTest, AProxyWithoutPlacementFieldsOrHooksStaysAtItsNeutralPose) {
    SceneObject& holder = SceneObject::create("builds");
    // The proxy hangs under a plain object, with no editor above it, so the reset shown here needs
    // no owner.
    auto& proxy = DataSerializableProxyBehavior::CreateDataSerializableProxy(
        &holder, std::make_shared<BuildGroupData>(),
        &DefaultDataSerializableFactory<BuildGroupData>::Instance(), 0);
    proxy.object().setLocalRotation(math::euler(0, 30, 0));
    proxy.object().setLocalPosition({1, 2, 3});
    // The pose is not refused when it is set; the next frame puts it back.
    world.step();
    EXPECT_EQ(proxy.object().localRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(proxy.object().localPosition(), glm::vec3(0));
}

TEST_F(EditingTest, InAFlatLayoutTheWaypointHookKeepsChunkEndsContinuous) {
    // Chunk proxies directly under "Chunks", as the hook expects.
    SceneObject& road = SceneObject::create("road");
    auto& editor = road.addComponent<SegmentGeneratorEditorBehavior>();
    // The record is handed over directly, without text, and the tree is built by hand to leave out
    // the row level that open would create.
    editor.segmentGenerator = sampleSegment();
    auto& chunks = DataSerializableArrayBehavior::CreateDataSerializableArray(
        road, &TrackChunkFactory::Instance(), "Chunks", false);
    auto sequence = std::dynamic_pointer_cast<SegmentSequence>(editor.segmentGenerator);
    // Only the first two chunks of track 0 are used, so chunk 1 is the last of the road here and
    // its waypoint 2 is the road's end.
    for (int c = 0; c < 2; ++c)
        DataSerializableProxyBehavior::CreateDataSerializableProxy(
            &chunks.object(), (*sequence->chunks)[0][size_t(c)], &TrackChunkFactory::Instance(), c);
    SceneObject* first = road.findChild("Chunks/0-TrackChunk/Waypoints/0-TrackWaypoint");
    SceneObject* last = road.findChild("Chunks/1-TrackChunk/Waypoints/2-TrackWaypoint");
    ASSERT_TRUE(first && last);
    first->setLocalPosition({2, 0, 1});
    // A turn of 10 degrees about z, the roll that has to be gone from the last waypoint after the
    // step.
    last->setLocalRotation(math::euler(0, 0, 10));
    world.step();
    EXPECT_EQ(first->localPosition(), glm::vec3(0));
    EXPECT_NEAR(math::eulerAngles(last->localRotation()).z, 0, 1e-3f);
    auto w = std::dynamic_pointer_cast<TrackWaypoint>(
        first->getComponent<DataSerializableProxyBehavior>()->GetDataSerializable());
    // The correction must reach the record too, or the tree and the saved data would disagree.
    EXPECT_EQ(w->position, glm::vec3(0));
}

TEST_F(EditingTest, MarksDrawWaypointsStartPositionsAndArrows) {
    auto segment = sampleSegment();
    auto& editor = open(*segment);
    SceneObject* waypoint =
        editor.object().findChild("Chunks/0-Chunks/0-TrackChunk/Waypoints/1-TrackWaypoint");
    auto* proxy = waypoint->getComponent<DataSerializableProxyBehavior>();
    // Marks are drawn by calling MarkStep directly, so no frame has to pass, and they pile up
    // until Gizmos is cleared.
    proxy->MarkStep();
    EXPECT_TRUE(Gizmos::marks().empty());  // marks need `isShowGizmos`
    proxy->isShowGizmos = true;
    proxy->MarkStep();
    ASSERT_EQ(Gizmos::marks().size(), 2u);
    EXPECT_EQ(Gizmos::marks()[0].b, glm::vec3(10, 1, 1));  // twice the half width of 5
    // The middle waypoint of a chunk 30 long stands at z = 15.
    EXPECT_EQ(Gizmos::marks()[0].a, glm::vec3(0, 0, 15));
    EXPECT_EQ(Gizmos::marks()[1].color, editing::colors::green);
    Gizmos::clear();
    auto* start = editor.object()
                      .findChild("Chunks/0-Chunks/0-TrackChunk/Start Position")
                      ->getComponent<DataSerializableProxyBehavior>();
    start->isShowGizmos = true;
    start->MarkStep();
    ASSERT_EQ(Gizmos::marks().size(), 1u);
    EXPECT_EQ(Gizmos::marks()[0].kind, editing::Mark::Kind::Sphere);
    EXPECT_EQ(Gizmos::marks()[0].b.x, 1.5f);
    Gizmos::clear();
    // The arrow draws its marks without being switched on first, unlike the proxies above.
    SceneObject::create("arrow").addComponent<ArrowEditorBehavior>().MarkStep();
    ASSERT_EQ(Gizmos::marks().size(), 2u);
    EXPECT_EQ(Gizmos::marks()[0].b, glm::vec3(3, 1, 1));
}

TEST_F(EditingTest, TheParentSearchSkipsTheDirectParentOnlyInItsShortForm) {
    auto segment = sampleSegment();
    auto& editor = open(*segment);
    SceneObject* waypoints = editor.object().findChild("Chunks/0-Chunks/0-TrackChunk/Waypoints");
    SceneObject* chunk = waypoints->parent();
    auto* chunkProxy = chunk->getComponent<DataSerializableProxyBehavior>();
    SceneObject* start = chunk->findChild("Start Position");
    auto* startProxy = start->getComponent<DataSerializableProxyBehavior>();
    // The start position lies directly under the chunk's proxy. The plain search finds that proxy,
    // while the short form starts one level higher, misses it, and still reaches the segment.
    EXPECT_EQ(startProxy->FindParentWithDataOfType<TrackChunk>(), chunkProxy);
    EXPECT_FALSE(startProxy->FindParentDataWithDataOfType<TrackChunk>());
    EXPECT_TRUE(startProxy->FindParentDataWithDataOfType<SegmentSequence>());
    // The owner is the segment editor and not the chunk proxy directly above.
    EXPECT_EQ(startProxy->GetParentDataSerializableBehavior(), &editor);
}

TEST(TrackChunkDebugInfoTest, TextsNameTheChunk) {
    TrackChunkDebugInfo info{"unknown", 3, 0, false};
    // The flag is written as the capitalised word "False", in this id and in the long text alike.
    EXPECT_EQ(chunk_debug::GetUniqueId(info), "unknown-3-0-False");
    EXPECT_EQ(chunk_debug::ToString(info),
              "Segment ID: unknown Chunk Number: 3 Item Set Number: 0 Flipped: False");
}

TEST_F(EditingTest, TimeMarksFallAsFarApartAsTheRunnerGoesInAnIntervalAndAPreviewNeedsMaterials) {
    SegmentSequence segment;
    auto chunk = TrackChunk::GetStraightChunk(20, nullptr);
    chunk->waypointInterpolatorType = WaypointInterpolatorType::直线;
    segment.chunks = makeDataList<ChunkList>({ChunkList{chunk}});
    SegmentGeneratorEditorBehavior& editor = open(segment);
    editor.useGizmos = true;  // but no spacing: no distance marks
    editor.useTimeLine = true;
    editor.speed = 10;
    // A speed of 10 over half a second gives 5 units between marks.
    editor.interval = 0.5f;
    Gizmos::clear();
    editor.MarkStep();
    const auto& marks = Gizmos::marks();
    // The marks stand at z = 0, 5, 10 and 15; the end of the chunk at 20 gets none.
    ASSERT_EQ(marks.size(), 4u) << "the start line, then every 5 units of the 20";
    for (size_t i = 0; i < marks.size(); ++i) {
        EXPECT_EQ(marks[i].color, editing::colors::green);
        EXPECT_NEAR(marks[i].a.z, 5.0f * float(i), 1e-3f);
        EXPECT_NEAR(marks[i].a.x, -17, 1e-3f);
        EXPECT_NEAR(marks[i].b.x, 17, 1e-3f);
    }
    Gizmos::clear();

    RoadLogCapture log;
    std::shared_ptr<MeshData> walls, road;
    chunk->Init(8);
    // The null materials make the call warn and stop before anything is drawn, which the empty
    // mark list below confirms.
    TrackChunkEditorBehavior::DrawTrack(chunk, nullptr, walls, road);
    EXPECT_EQ(log.warnings, std::vector<std::string>{"Track preview works only in 'InGame' scenes"});
    EXPECT_TRUE(Gizmos::marks().empty());
}

// The chunk preview draws the same path marks as a built chunk, placed where the chunk stands.
TEST_F(EditingTest, TheChunkPreviewMarksItsWaypointsWhereTheChunkIsPlaced) {
    auto chunk = TrackChunk::GetStraightChunk(20, nullptr);
    chunk->Init(8);
    chunk->position = {5, 0, 0};
    // A quarter turn about y takes the local z axis to x, so with the offset of 5 the local point
    // (0, 0, 20) ends up at (25, 0, 0). A preview that ignored the placement would miss by far
    // more than the tolerance.
    chunk->rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    auto& preview = SceneObject::create("Chunk").addComponent<TrackChunkEditorBehavior>();
    Gizmos::clear();
    preview.MarkStep();
    EXPECT_TRUE(Gizmos::marks().empty()) << "nothing before a chunk is given";
    preview.chunk = chunk;
    preview.MarkStep();
    const auto& w = chunk->interpolatedWaypoints;
    // Guards the reads of w[1] and marks[1] below, which need at least two waypoints.
    ASSERT_GE(w.size(), 2u);
    const auto& marks = Gizmos::marks();
    // Per waypoint a centre line to the next, its normal and three cross lines.
    ASSERT_EQ(marks.size(), (w.size() - 1) + 4 * w.size());
    // Rotates first and then shifts, the order that placing a chunk at its position requires.
    const auto placed = [&](glm::vec3 local) { return glm::vec3(5, 0, 0) + chunk->rotation * local; };
    EXPECT_EQ(marks[0].color, editing::colors::white);
    EXPECT_LT(glm::distance(marks[0].a, placed(w[0].positionMiddle())), 1e-3f);
    EXPECT_LT(glm::distance(marks[0].b, placed(w[1].positionMiddle())), 1e-3f);
    EXPECT_EQ(marks[1].color, editing::colors::red);
    // The normal is drawn 3 units long from the middle of the waypoint, right after the centre
    // line.
    EXPECT_LT(glm::distance(marks[1].b, placed(w[0].positionMiddle() + w[0].normal() * 3.0f)), 1e-3f);
    // The list ends with a cross line of the last waypoint, which reaches its right edge.
    EXPECT_EQ(marks.back().color, editing::colors::blue);
    EXPECT_LT(glm::distance(marks.back().b, placed(w.back().positionRight())), 1e-3f);
}
