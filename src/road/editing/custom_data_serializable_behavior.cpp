/*
 * Picks extra editing behaviour by a record's type and applies it to the scene object that holds
 * the record. An edit hook compares the current pose with the rules for its type, corrects the
 * object and sets `dirty`, while the mark hooks draw through the static `Gizmos` state. The
 * waypoint and chunk hooks find their place by climbing to the parent holders and taking the
 * object's index among the sorted proxies, so they depend on that order.
 */
#include "road/editing/custom_data_serializable_behavior.h"

#include <cmath>

#include "engine/data/type.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "road/editing/data_serializable_behavior.h"
#include "road/editing/editing.h"
#include "road/format/records/obstacle_group_data.h"
#include "road/geometry/chunks/segment.h"
#include "road/geometry/chunks/track_chunk.h"
#include "road/geometry/chunks/track_waypoint.h"

using editing::Gizmos;

namespace {

// glm's constructor takes w first, so this is w = 1 with no rotation.
const glm::quat kIdentity(1, 0, 0, 0);

/// Position of `object` among the sorted proxies of `array`; -1 when absent.
int proxyIndex(const DataSerializableArrayBehavior& array, const SceneObject& object) {
    // Matches by the object's address, not by the record it holds, so equal records stay distinct.
    const auto proxies = array.GetSortedProxies();
    for (size_t i = 0; i < proxies.size(); ++i)
        if (&proxies[i]->object() == &object) return int(i);
    return -1;
}

// Angles in degrees within 1e-4 of 0 or of 360 count as zero, so rounding in the quaternion
// conversion does not trigger a correction on every edit.
bool nonZero(float degrees) { return std::abs(degrees) > 1e-4f && std::abs(degrees - 360) > 1e-4f; }

/// Draws a box of `size` at the origin and a green forward box, in `holder`'s space.
void drawArrow(const SceneObject& holder, glm::vec3 size) {
    // Matrix and colour are static and stay set afterwards, so each drawing routine sets its own
    // before it draws.
    Gizmos::matrix = holder.localToWorld();
    Gizmos::color = editing::colors::magenta;
    Gizmos::DrawCube(glm::vec3(0), size);
    Gizmos::color = editing::colors::green;
    Gizmos::DrawCube({0, 0, 1}, {0.5f, 0.5f, 1});
}

}  // namespace

std::unique_ptr<CustomDataSerializableBehavior> CustomDataSerializableBehaviorFactory::GetCustomBehavior(
    const IDataSerializable* data) {
    // Must precede `typeid`, which throws when given a dereferenced null pointer.
    if (!data) return nullptr;
    // Compares the exact type, so a class derived from a waypoint or chunk gets no hooks here; the
    // obstacle group test below is a cast and takes derived records too.
    const std::type_info& type = typeid(*data);
    if (type == typeid(TrackWaypoint)) return std::make_unique<CustomDataSerializableWaypointBehavior>();
    if (type == typeid(TrackChunk)) return std::make_unique<CustomDataSerializableTrackChunkBehavior>();
    if (type == typeid(TrackChunkStartPosition))
        return std::make_unique<CustomDataSerializableTrackChunkStartPositionBehavior>();
    if (dynamic_cast<const ObstacleGroupData*>(data))
        return std::make_unique<CustomDataSerializableObstacleGroupBehavior>();
    return nullptr;
}

// Corrects a copy of the waypoint and leaves the stored record untouched; the caller must take the
// returned record to keep the change. A waypoint whose parents, arrays or index cannot be found
// comes back as it was.
RecordPtr CustomDataSerializableWaypointBehavior::OnEdit(DataSerializableBehavior& holder, RecordPtr record,
                                                         bool& dirty) {
    auto* stored = dynamic_cast<TrackWaypoint*>(record.get());
    if (!stored) return record;
    DataSerializableBehavior* sequenceOwner = holder.FindParentWithDataOfType<SegmentSequence>();
    DataSerializableBehavior* chunkOwner = holder.FindParentWithDataOfType<TrackChunk>();
    if (!sequenceOwner || !chunkOwner) return record;
    DataSerializableArrayBehavior* waypoints = chunkOwner->GetArrayBehavior("waypoints");
    DataSerializableArrayBehavior* chunks = sequenceOwner->GetArrayBehavior("chunks");
    if (!waypoints || !chunks) return record;
    const int c = proxyIndex(*chunks, chunkOwner->object());
    const int i = proxyIndex(*waypoints, holder.object());
    if (c < 0 || i < 0) return record;
    const int lastWaypoint = int(waypoints->GetSortedProxies().size()) - 1;
    const int lastChunk = int(chunks->GetSortedProxies().size()) - 1;

    auto w = std::make_shared<TrackWaypoint>(*stored);
    SceneObject& o = holder.object();
    // Changes the copy and the scene object together, so that the two agree after a correction.
    auto setRotation = [&](glm::quat q) {
        w->rotation = q;
        o.setLocalRotation(q);
        dirty = true;
    };
    // A chunk's road starts at the chunk's own origin, so its first waypoint cannot be moved; in
    // the first chunk it cannot be turned either.
    if (i == 0) {
        if (w->position != glm::vec3(0)) {
            w->position = glm::vec3(0);
            o.setLocalPosition(glm::vec3(0));
            dirty = true;
        }
        if (c == 0 && w->rotation != kIdentity) setRotation(kIdentity);
    }
    // Read after the reset above, so a first waypoint just set to identity needs no second
    // correction.
    const glm::vec3 e = math::eulerAngles(w->rotation);
    // The end of the whole sequence keeps only its y angle: (5, 30, 10) becomes (0, 30, 0).
    if (i == lastWaypoint && c == lastChunk && (nonZero(e.x) || nonZero(e.z)))
        setRotation(math::euler(0, e.y, 0));
    // The end of an earlier chunk also keeps its z angle, which the next chunk takes over below:
    // (5, 30, 10) becomes (0, 30, 10).
    if (i == lastWaypoint && c < lastChunk && nonZero(e.x)) setRotation(math::euler(0, e.y, e.z));
    if (i == 0 && c > 0) {
        const auto chunkProxies = chunks->GetSortedProxies();
        DataSerializableArrayBehavior* previous = chunkProxies[size_t(c - 1)]->GetArrayBehavior("waypoints");
        if (previous && previous->GetSortedProxies().size() > 1) {
            // Taken from the neighbour's scene object, not from its record. If that chunk ends
            // with z at 10, this waypoint becomes (0, 0, 10), and the road's tilt runs on across
            // the joint.
            const float roll =
                math::eulerAngles(previous->GetSortedProxies().back()->object().localRotation()).z;
            // Read again because a chunk with a single waypoint is both first and last, and the
            // steps above may have turned it already.
            const glm::vec3 now = math::eulerAngles(w->rotation);
            if (nonZero(now.y) || nonZero(now.x) || std::abs(now.z - roll) > 1e-4f) {
                setRotation(math::euler(0, 0, roll));
                return w;
            }
        }
    }
    // Handing back the same pointer when nothing changed avoids replacing the record with an equal
    // copy.
    return dirty ? RecordPtr(w) : record;
}

void CustomDataSerializableWaypointBehavior::OnMarks(DataSerializableBehavior& holder,
                                                     IDataSerializable& record) {
    auto* w = dynamic_cast<TrackWaypoint*>(&record);
    // The box spans the full road width: a half width of 4 draws it 8 wide.
    if (w) drawArrow(holder.object(), {2 * w->halfWidth, 1, 1});
}

std::shared_ptr<TrackChunk> CustomDataSerializableTrackChunkBehavior::FindFirstTrackChunkInstanceInGenerator(
    DataSerializableBehavior& dataBehavior) {
    DataSerializableBehavior* owner = dataBehavior.FindParentWithDataOfType<SegmentSequence>();
    if (!owner || !dataBehavior.GetArrayBehavior("waypoints")) return nullptr;
    auto sequence = std::dynamic_pointer_cast<SegmentSequence>(owner->GetDataSerializable());
    DataSerializableArrayBehavior* chunks = owner->GetArrayBehavior("chunks");
    if (!sequence || !sequence->chunks || !chunks) return nullptr;
    const int k = proxyIndex(*chunks, dataBehavior.object());
    // The proxy's index is used in the sequence's first chunk list, so both must be in the same
    // order; a proxy beyond the end of that list has no counterpart.
    if (k < 0 || sequence->chunks->empty() || k >= int((*sequence->chunks)[0].size())) return nullptr;
    // Goes from the listed chunk to its number and from there to the placed chunk, whose position
    // and rotation the callers copy; a negative number means it has none.
    const int n = sequence->GetFirstTrackChunkNumber((*sequence->chunks)[0][size_t(k)].get());
    return n < 0 ? nullptr : sequence->GetTrackChunkByNumber(n, false, 0);
}

void CustomDataSerializableTrackChunkBehavior::Init(DataSerializableBehavior& holder, IDataSerializable&) {
    if (auto chunk = FindFirstTrackChunkInstanceInGenerator(holder)) {
        holder.object().setLocalPosition(chunk->position);
        holder.object().setLocalRotation(chunk->rotation);
    }
}

// Undoes a move of the proxy by hand, since the segment decides the pose. The record itself is
// returned unchanged even when `dirty` is set.
RecordPtr CustomDataSerializableTrackChunkBehavior::OnEdit(DataSerializableBehavior& holder, RecordPtr record,
                                                           bool& dirty) {
    auto chunk = FindFirstTrackChunkInstanceInGenerator(holder);
    if (!chunk) return record;
    SceneObject& o = holder.object();
    // An exact comparison is enough, as the pose is copied from the chunk and not computed here.
    if (o.localPosition() != chunk->position || o.localRotation() != chunk->rotation) {
        o.setLocalPosition(chunk->position);
        o.setLocalRotation(chunk->rotation);
        dirty = true;
    }
    return record;
}

void CustomDataSerializableTrackChunkStartPositionBehavior::OnMarks(DataSerializableBehavior& holder,
                                                                    IDataSerializable&) {
    Gizmos::matrix = holder.object().localToWorld();
    Gizmos::color = editing::colors::blue;
    Gizmos::DrawSphere(glm::vec3(0), 1.5f);
}

void ArrowEditorBehavior::describe(Type<ArrowEditorBehavior>&) {}
RIPPLE_TYPE(ArrowEditorBehavior);

// No record is involved, so the width is fixed, unlike a waypoint's mark.
void ArrowEditorBehavior::MarkStep() { drawArrow(object(), {3, 1, 1}); }
