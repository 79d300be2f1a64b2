// Record-type hooks of the editing layer: what a waypoint, a chunk, a chunk's
// start position or an obstacle group needs beyond the generic editing of its
// holder, chosen from the held record's type. And the arrow marker, which only
// draws an arrow-like mark.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "road/editing/reflection_utils.h"

class DataSerializableBehavior;
class DataSerializableArrayBehavior;
class TrackChunk;
template <class T>
class Type;

class CustomDataSerializableBehavior {
public:
    virtual ~CustomDataSerializableBehavior() = default;
    virtual void Init(DataSerializableBehavior& holder, IDataSerializable& record) {}
    /// The record after the edit hook; sets `dirty` when it changed it.
    virtual RecordPtr OnEdit(DataSerializableBehavior& holder, RecordPtr record, bool& dirty) {
        return record;
    }
    virtual void OnInterface(DataSerializableBehavior& holder, IDataSerializable& record) {}
    virtual void OnMarks(DataSerializableBehavior& holder, IDataSerializable& record) {}
    virtual void OnSelectedMarks(DataSerializableBehavior& holder, IDataSerializable& record) {}
    // Which parts of the transform the user may move; the others are held neutral.
    virtual bool UseTransformRotation() const { return false; }
    virtual bool UseTransformPosition() const { return false; }
    virtual bool UseTransformScale() const { return false; }
};

/// Keeps the road continuous between chunks and marks each waypoint.
class CustomDataSerializableWaypointBehavior : public CustomDataSerializableBehavior {
public:
    RecordPtr OnEdit(DataSerializableBehavior& holder, RecordPtr record, bool& dirty) override;
    void OnMarks(DataSerializableBehavior& holder, IDataSerializable& record) override;
    void OnSelectedMarks(DataSerializableBehavior& holder, IDataSerializable& record) override {
        OnMarks(holder, record);
    }
    bool UseTransformRotation() const override { return true; }
    bool UseTransformPosition() const override { return true; }
};

/// Puts a chunk's proxy where the segment places that chunk.
class CustomDataSerializableTrackChunkBehavior : public CustomDataSerializableBehavior {
public:
    void Init(DataSerializableBehavior& holder, IDataSerializable& record) override;
    RecordPtr OnEdit(DataSerializableBehavior& holder, RecordPtr record, bool& dirty) override;
    bool UseTransformRotation() const override { return true; }
    bool UseTransformPosition() const override { return true; }
    /// The placed chunk of the segment that the proxy's chunk stands for; null when none.
    static std::shared_ptr<TrackChunk> FindFirstTrackChunkInstanceInGenerator(
        DataSerializableBehavior& dataBehavior);
};

class CustomDataSerializableTrackChunkStartPositionBehavior : public CustomDataSerializableBehavior {
public:
    void OnMarks(DataSerializableBehavior& holder, IDataSerializable& record) override;
    void OnSelectedMarks(DataSerializableBehavior& holder, IDataSerializable& record) override {
        OnMarks(holder, record);
    }
    bool UseTransformPosition() const override { return true; }
};

/// Holds an obstacle group's object at its neutral pose.
class CustomDataSerializableObstacleGroupBehavior : public CustomDataSerializableBehavior {};

class CustomDataSerializableBehaviorFactory {
public:
    /// New hooks for the record's type; null for none or any other type.
    static std::unique_ptr<CustomDataSerializableBehavior> GetCustomBehavior(const IDataSerializable* data);
};

/// An arrow-like mark on the marker objects of the chunk preview.
class ArrowEditorBehavior : public Component {
public:
    static void describe(Type<ArrowEditorBehavior>& type);
    void MarkStep();
    void SelectedMarkStep() { MarkStep(); }
};
