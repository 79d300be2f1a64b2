// The editing annotations of the stored records the editor opens: which of
// their fields become child objects (lists with the factory of their elements,
// records edited on an object of their own) and which follow the object's
// transform. Lists the record editor hides are marked so.
#include <typeindex>

#include <glm/gtc/quaternion.hpp>

#include "road/editing/reflection_utils.h"
#include "road/format/records/boss_data.h"
#include "road/format/records/build_group_data.h"
#include "road/format/records/camera_data.h"
#include "road/format/records/enemy_data.h"
#include "road/format/records/obstacle_group_data.h"
#include "road/format/records/obstacle_placement_data.h"
#include "road/format/records/pickup_data.h"
#include "road/format/records/pleb_data.h"
#include "road/format/records/trigger_data.h"
#include "road/geometry/chunks/segment.h"
#include "road/geometry/chunks/track_chunk.h"
#include "road/geometry/chunks/track_waypoint.h"

namespace {

// The tables store this address, and known registers the same Instance().
// RecordFields::factoryName compares addresses, so a separately built factory of the same type
// would have no name.
template <class T>
const IDataSerializableFactory* factoryOf() {
    return &DefaultDataSerializableFactory<T>::Instance();
}

/// The annotated fields of record type R, in declaration order.
template <class R>
class Table {
public:
    // Registration happens when the table dies. Each table below is a temporary whose calls chain
    // by returning the same object, and the semicolon that ends the chain runs this destructor.
    // Held in a named variable, a table would register only at the end of its scope.
    // RecordFields::add replaces what the type had, so a second Table<R> would win over the first
    // instead of extending it.
    ~Table() { RecordFields::add(typeid(R), std::move(fields_)); }

    /// A list of reference records.
    template <class E>
    Table& list(const char* name, DataList<std::shared_ptr<E>> R::*member,
                const IDataSerializableFactory* factory, bool visible = true) {
        RecordField& f = add(name, RecordField::Kind::Records, typeid(DataList<std::shared_ptr<E>>), factory);
        f.elementType = typeid(E);
        f.annotation.visible = visible;
        f.getList = [member](IDataSerializable& r) -> std::optional<RecordArray> {
            // The cast is unchecked, so the record must really be an R. A field looked up by the
            // record's own typeid meets this.
            const auto& stored = static_cast<R&>(r).*member;
            if (!stored) return std::nullopt;
            // Copies the pointers, not the records: a change to an element shows in the stored
            // list at once, while adding, removing or reordering needs setList.
            return RecordArray(stored->begin(), stored->end());
        };
        f.setList = [member](IDataSerializable& r, std::optional<RecordArray> records) {
            auto& stored = static_cast<R&>(r).*member;
            // None and empty differ: none removes the list, so getList gives none again, while an
            // empty array stores a list without elements.
            if (!records) return stored.reset();
            stored = makeDataList<std::shared_ptr<E>>();
            // Null elements and those that are not an E fail the cast and are dropped. Three
            // records with a null in the middle become a list of two, and the last moves from
            // index 2 to 1.
            for (const RecordPtr& e : *records)
                if (auto typed = std::dynamic_pointer_cast<E>(e)) stored->push_back(typed);
        };
        return *this;
    }

    /// A list of value records: elements go out as boxed copies and come back by value.
    template <class E>
    Table& values(const char* name, DataList<E> R::*member, const IDataSerializableFactory* factory) {
        RecordField& f = add(name, RecordField::Kind::Records, typeid(DataList<E>), factory);
        f.elementType = typeid(E);
        f.getList = [member](IDataSerializable& r) -> std::optional<RecordArray> {
            const auto& stored = static_cast<R&>(r).*member;
            if (!stored) return std::nullopt;
            RecordArray out;
            // Each element is copied into a record of its own, so unlike in list, edits stay
            // outside the stored list until setList writes them back.
            for (const E& e : *stored) out.push_back(std::make_shared<E>(e));
            return out;
        };
        f.setList = [member](IDataSerializable& r, std::optional<RecordArray> records) {
            auto& stored = static_cast<R&>(r).*member;
            if (!records) return stored.reset();
            stored = makeDataList<E>();
            for (const RecordPtr& e : *records)
                if (const auto* typed = dynamic_cast<const E*>(e.get())) stored->push_back(*typed);
        };
        return *this;
    }

    /// A list of record lists, one row each.
    template <class E>
    Table& rows(const char* name, DataList<std::vector<std::shared_ptr<E>>> R::*member,
                const IDataSerializableFactory* factory) {
        RecordField& f = add(name, RecordField::Kind::RecordRows,
                             typeid(DataList<std::vector<std::shared_ptr<E>>>), factory);
        // Names the record type inside a row, not the row type.
        f.elementType = typeid(E);
        f.getRows = [member](IDataSerializable& r) -> std::optional<std::vector<RecordArray>> {
            const auto& stored = static_cast<R&>(r).*member;
            if (!stored) return std::nullopt;
            std::vector<RecordArray> out;
            for (const auto& row : *stored) out.emplace_back(row.begin(), row.end());
            return out;
        };
        // Takes no optional, unlike setList: an empty argument stores a list with no rows, so this
        // call cannot bring a record back to holding none.
        f.setRows = [member](IDataSerializable& r, std::vector<RecordArray> rows) {
            auto& stored = static_cast<R&>(r).*member;
            stored = makeDataList<std::vector<std::shared_ptr<E>>>();
            for (const RecordArray& row : rows) {
                // The row is added before its elements are checked, so row indexes hold even when
                // nothing in a row fits. With A an E, {[A, null], [null]} is stored as {[A], []}.
                auto& out = stored->emplace_back();
                for (const RecordPtr& e : row)
                    if (auto typed = std::dynamic_pointer_cast<E>(e)) out.push_back(typed);
            }
        };
        return *this;
    }

    /// A value record held in the field, edited on an object of its own.
    template <class E>
    Table& ownObject(const char* name, E R::*member, const IDataSerializableFactory* factory) {
        RecordField& f = add(name, RecordField::Kind::Record, typeid(E), factory);
        // GetNonInlineFieldsFromCache selects on this flag and passes over Record fields that
        // leave it set.
        f.annotation.inlineEditing = false;
        f.getRecord = [member](IDataSerializable& r) -> RecordPtr {
            // A fresh copy on every call and never null, so changes to it reach the record only
            // through setRecord.
            return std::make_shared<E>(static_cast<R&>(r).*member);
        };
        f.setRecord = [member](IDataSerializable& r, RecordPtr value) {
            // A null or a record of another type leaves the field as it was.
            if (const auto* typed = dynamic_cast<const E*>(value.get())) static_cast<R&>(r).*member = *typed;
        };
        return *this;
    }

    /// A plain value (a vector, a rotation).
    template <class V>
    Table& value(const char* name, V R::*member) {
        // Both field caches in ReflectionUtils skip this kind, so the field is found by name
        // through GetField, which compares V exactly. Nothing is created for it, hence no factory.
        RecordField& f = add(name, RecordField::Kind::Value, typeid(V), nullptr);
        f.get = [member](IDataSerializable& r) { return std::any(static_cast<R&>(r).*member); };
        f.set = [member](IDataSerializable& r, const std::any& v) {
            // any_cast does not convert: a double handed to a float field is ignored and the old
            // value stays.
            if (const V* typed = std::any_cast<V>(&v)) static_cast<R&>(r).*member = *typed;
        };
        return *this;
    }

private:
    RecordField& add(const char* name, RecordField::Kind kind, std::type_index declared,
                     const IDataSerializableFactory* factory) {
        // The reference holds only until the next emplace_back, which may move the vector, so each
        // caller finishes its field before the chain goes on.
        RecordField& f = fields_.emplace_back();
        f.name = name;
        f.kind = kind;
        f.declaredType = declared;
        f.annotation.factory = factory;
        return f;
    }
    std::vector<RecordField> fields_;
};

// Feeds the lookup by name only. It is independent of the tables, so its calls and theirs may come
// in any order.
template <class T>
void known(const char* name) {
    RecordFields::addFactory(name, DefaultDataSerializableFactory<T>::Instance());
}

// Runs during static initialisation, before any editor code in main can ask. Lookups from other
// static initialisers might come first, and ReflectionUtils would keep their empty answers.
// Everything here has internal linkage, so in a static library the linker may drop this object
// file unless something forces it in, which would leave the tables empty.
[[maybe_unused]] const bool annotated = [] {
    // Names are keys matched by exact spelling, and one that differs by a letter makes
    // RecordFields::factory return null. This factory is a class of its own, so it does not go
    // through known.
    RecordFields::addFactory("SegmentFactory", SegmentFactory::Instance());
    known<TrackChunk>("TrackChunkFactory");
    known<TrackWaypoint>("TrackWaypointFactory");
    known<TrackChunkStartPosition>("TrackChunkStartPositionFactory");
    known<ObstacleGroupData>("ObstacleGroupFactory");
    known<BuildGroupData>("BuildGroupFactory");
    known<ObstacleComponentFieldInfoData>("ObstacleComponentFieldInfoFactory");
    known<ObstacleContainerFieldInfoData>("ObstacleContainerFieldInfoFactory");
    known<PropSpawnInfoData>("PropSpawnInfoFactory");
    known<BuffPropInfoData>("BuffPropInfoFactory");
    known<PickupSpawnGroupData>("PickupSpawnGroupFactory");
    known<CameraParameterRecorderData>("CameraParameterRecorderFactory");
    known<EnemyControlData>("EnemyControlFactory");
    known<SwitchRoadModeData>("SwicthRoadModeFactory");
    known<StoryControlData>("StoryControlFactory");
    known<TutorialShowData>("TutorialShowFactory");
    known<BossData>("BossDataFactory");
    known<PlebData>("PlebDataFactory");
    known<EnemyContainerData>("EnemyContainerFactory");
    known<BuildInfoData>("BuildInfoFactory");
    known<DeadTriggerData>("DeadTriggerFactory");
    known<BoxColliderData>("BoxColliderFactory");
    known<RoadChangeData>("RoadChangeFactory");
    known<RoadSplineData>("RoadSplineFactory");
    known<FishPushData>("FishPushFactory");

    // GetArrayFields returns three entries for this type, in this order: chunks with
    // elementIsArray set, then obstacles and builds as plain lists.
    Table<SegmentSequence>()
        .rows("chunks", &SegmentSequence::chunks, factoryOf<TrackChunk>())
        .list("obstacles", &SegmentSequence::obstacles, factoryOf<ObstacleGroupData>())
        .list("builds", &SegmentSequence::builds, factoryOf<BuildGroupData>());
    // This type answers both queries. GetNonInlineFields returns startPosition; GetArrayFields
    // returns waypoints alone, because the start position's own table holds one plain value and no
    // list to lift.
    Table<TrackChunk>()
        .ownObject("startPosition", &TrackChunk::startPosition, factoryOf<TrackChunkStartPosition>())
        .values("waypoints", &TrackChunk::waypoints, factoryOf<TrackWaypoint>());
    // Plain values only, so both list queries come back empty for a waypoint.
    Table<TrackWaypoint>()
        .value("position", &TrackWaypoint::position)
        .value("rotation", &TrackWaypoint::rotation);
    Table<TrackChunkStartPosition>().value("position", &TrackChunkStartPosition::position);

    // Passed as the visible argument of list. A hidden list still gets its factory and accessors
    // and is still returned by GetArrayFields, with visible false; passing over it is left to the
    // caller.
    constexpr bool hidden = false;
    using G = ObstacleGroupData;
    // Four of the thirteen lists keep the default and stay visible: obstacleContainerList,
    // storyControl, tutorialShow and enemyContainer.
    Table<G>()
        .list("obstacleInfoList", &G::obstacleInfoList, factoryOf<ObstacleComponentFieldInfoData>(), hidden)
        .list("obstacleContainerList", &G::obstacleContainerList, factoryOf<ObstacleContainerFieldInfoData>())
        .list("propSpawnInfos", &G::propSpawnInfos, factoryOf<PropSpawnInfoData>(), hidden)
        .list("buffPropInfos", &G::buffPropInfos, factoryOf<BuffPropInfoData>(), hidden)
        .list("pickupGroups", &G::pickupGroups, factoryOf<PickupSpawnGroupData>(), hidden)
        .list("cameraParameterRecord", &G::cameraParameterRecord, factoryOf<CameraParameterRecorderData>(),
              hidden)
        .list("enemys", &G::enemys, factoryOf<EnemyControlData>(), hidden)
        .list("roadModes", &G::roadModes, factoryOf<SwitchRoadModeData>(), hidden)
        .list("storyControl", &G::storyControl, factoryOf<StoryControlData>())
        .list("tutorialShow", &G::tutorialShow, factoryOf<TutorialShowData>())
        .list("bossList", &G::bossList, factoryOf<BossData>(), hidden)
        .list("plebs", &G::plebs, factoryOf<PlebData>(), hidden)
        .list("enemyContainer", &G::enemyContainer, factoryOf<EnemyContainerData>());
    using B = BuildGroupData;
    // The compiler checks that each member is a list of shared pointers, but not that the string
    // matches the member or that the factory fits the element type. A swapped factoryOf would
    // compile, so keep the three arguments in step when adding a line.
    Table<B>()
        .list("buildList", &B::buildList, factoryOf<BuildInfoData>(), hidden)
        .list("deadZone", &B::deadZone, factoryOf<DeadTriggerData>(), hidden)
        .list("boxCollider", &B::boxCollider, factoryOf<BoxColliderData>(), hidden)
        .list("roadChange", &B::roadChange, factoryOf<RoadChangeData>(), hidden)
        .list("roadSpline", &B::roadSpline, factoryOf<RoadSplineData>(), hidden)
        .list("fishPush", &B::fishPush, factoryOf<FishPushData>(), hidden);
    // The value carries nothing; it gives the constant something to be initialised with, so that
    // the lambda runs.
    return true;
}();

}  // namespace
