// The editing side of stored road records. A serialisable behaviour keeps one
// record inside the scene as Base64 text and hands it back whenever it changed;
// the records inside it become a tree of child objects: an array object per
// list field, a proxy object per element (or per record field edited on its own
// object). While a segment is edited, obstacle and build groups hang their
// content below their proxies; an explicit save first lets those groups turn
// that content back into the proxies' records. Nothing here acts while the game
// plays (`editing::playing()`), except that a proxy holds its transform.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"
#include "road/editing/custom_data_serializable_behavior.h"
#include "road/editing/reflection_utils.h"

class DataSerializableArrayBehavior;
template <class T>
class Type;

/// Holds one stored record as text; the base of the proxies and the segment editor.
class DataSerializableBehavior : public Component {
public:
    static void describe(Type<DataSerializableBehavior>& type);
    ~DataSerializableBehavior() override;

    std::string encodedData;  ///< Base64 of the record's bytes, with this component's factory
    bool isShowGizmos = false;
    RecordPtr lastCustomDataSerializableBehaviorData;  ///< the record the hooks were chosen for
    std::unique_ptr<CustomDataSerializableBehavior> lastCustomDataSerializableBehavior;

    /// What the editing host runs on a component.
    using EditorEvent = std::function<void(DataSerializableBehavior&)>;
    /// Installed by the editing host: store the component's current record into `encodedData`.
    static inline EditorEvent editorEvent;

    virtual const IDataSerializableFactory* GetFactory() { return nullptr; }
    virtual RecordPtr GetDataSerializable() { return nullptr; }
    virtual void SetDataSerializable(RecordPtr) {}

    /// Decodes `encodedData` when no record is held.
    void Init();
    /// Empty text, no factory, text that is no Base64 or bytes that are no record: no record.
    void LoadEncodedData(const std::string& data);
    /// The held record as text: "" when there is none (or no factory), nullopt
    /// when it could not be encoded (logged). Callers keep the old text then.
    std::optional<std::string> SaveEncodedData();
    void UpdateData() { LoadEncodedData(encodedData); }
    /// Asks the host to store the record; logs "Editor event is not exist!!" without one.
    void UpdateEncodedDataThroughSerializedObject();

    const RecordField* GetField(const std::string& name, std::type_index type);
    template <class T>
    T GetFieldValue(const std::string& name, T defaultValue) {
        Init();
        return ReflectionUtils::GetFieldValue(GetDataSerializable().get(), name, defaultValue);
    }
    /// "buildBakingData" -> "Build Baking Data".
    static std::string NiceFieldName(const std::string& name);
    /// Copies the local position, scale and rotation into the record's fields
    /// of those names where they differ, setting `dirty`.
    RecordPtr UpdateDataFromTransform(RecordPtr data, bool& dirty);

    /// The owner of a proxy: the nearest ancestor whose behaviour is no proxy.
    virtual DataSerializableBehavior* GetParentDataSerializableBehavior() { return nullptr; }
    /// The nearest ancestor behaviour (proxy or not) holding a record `matches` accepts,
    /// starting at the parent of `from`.
    static DataSerializableBehavior* FindParentWithDataOfType(
        const std::function<bool(IDataSerializable&)>& matches, SceneObject* from);
    template <class T>
    DataSerializableBehavior* FindParentWithDataOfType() {
        return FindParentWithDataOfType(isA<T>, &object());
    }
    /// The found record; the search starts at the parent of `from`.
    template <class T>
    static std::shared_ptr<T> FindParentDataWithDataOfType(SceneObject* from) {
        DataSerializableBehavior* found = FindParentWithDataOfType(isA<T>, from);
        return found ? std::dynamic_pointer_cast<T>(found->GetDataSerializable()) : nullptr;
    }
    /// Begins at the parent's parent: the direct parent is not examined.
    template <class T>
    std::shared_ptr<T> FindParentDataWithDataOfType() {
        return FindParentDataWithDataOfType<T>(object().parent());
    }
    /// The array object of the list field declared as `fieldName`; null when none.
    DataSerializableArrayBehavior* GetArrayBehavior(const std::string& fieldName);

    CustomDataSerializableBehavior* GetCustomDataSerializableBehavior();
    void UpdateCustomDataSerializableBehavior();

    /// Rebuilds the tree below this object from the held record.
    void CreateProxyObjects();
    /// Destroys every child now, last first.
    void RemoveProxyObjects();
    /// Writes the tree back into the held record.
    void SaveProxyObjects(bool isSaveButton);
    static void CreateProxyObjects(SceneObject& parentTransform, IDataSerializable& record);
    static void SaveProxyObjects(SceneObject& parentTransform, IDataSerializable& record, bool isSaveButton);

    // The editor's steps; each does nothing while the game plays.
    virtual void FrameStep();
    virtual void InterfaceStep();
    virtual void MarkStep();
    virtual void SelectedMarkStep();

protected:
    void onCreated() override { Init(); }
    void onUpdate() override { FrameStep(); }

    template <class T>
    static bool isA(IDataSerializable& data) {
        return dynamic_cast<T*>(&data) != nullptr;
    }
};

/// Stands for one record: an element of a list, or a record field edited on its own object.
class DataSerializableProxyBehavior : public DataSerializableBehavior {
public:
    static void describe(Type<DataSerializableProxyBehavior>& type);

    std::string factoryReflectionType;  ///< the factory's type name
    const IDataSerializableFactory* factory = nullptr;
    RecordPtr dataSerializable;

    const IDataSerializableFactory* GetFactory() override;
    RecordPtr GetDataSerializable() override { return dataSerializable; }
    void SetDataSerializable(RecordPtr data) override { dataSerializable = std::move(data); }

    bool IsInsideArray() const;
    /// Inside an array: "<number>-<record type>" (or "-null").
    void UpdateName();
    DataSerializableBehavior* GetParentDataSerializableBehavior() override;

    /// A new proxy object `name` under `parentTransform` holding `data`, placed
    /// by the record's position, scale and rotation, with its own tree. A proxy
    /// of an obstacle or build group record also gets the group component,
    /// which builds its content from the record.
    static DataSerializableProxyBehavior& CreateDataSerializableProxy(SceneObject* parentTransform,
                                                                      RecordPtr data,
                                                                      const IDataSerializableFactory* factory,
                                                                      const std::string& name);
    static DataSerializableProxyBehavior& CreateDataSerializableProxy(SceneObject* parentTransform,
                                                                      RecordPtr data,
                                                                      const IDataSerializableFactory* factory,
                                                                      int arrayPosition) {
        return CreateDataSerializableProxy(parentTransform, std::move(data), factory,
                                           std::to_string(arrayPosition));
    }
    /// A component type by name; a module prefix ("PendraDll.ObstacleGroup") is dropped.
    static std::string GetType(const std::string& typeName);

    void FrameStep() override;

    /// The display name of a record's type.
    static std::string RecordTypeName(const IDataSerializable* record);
};

/// The object of one list field: its children are the element proxies (or, for
/// a list of lists, one inner array object per row).
class DataSerializableArrayBehavior : public Component {
public:
    static void describe(Type<DataSerializableArrayBehavior>& type);

    std::string factoryReflectionType;
    const IDataSerializableFactory* factory = nullptr;
    std::vector<Ref<SceneObject>> knownChilds;
    bool isArray2 = false;

    void UpdateFactory();
    void UpdateData() { UpdateFactory(); }
    static DataSerializableArrayBehavior& CreateDataSerializableArray(SceneObject& parentTransform,
                                                                      const IDataSerializableFactory* factory,
                                                                      const std::string& name, bool isArray2);
    /// The proxies of the direct children, by the whole number before the
    /// first "-" of their names (0 when there is none), ascending.
    std::vector<DataSerializableProxyBehavior*> GetSortedProxies() const;
    static int ProxyObjectNameSorter(const DataSerializableProxyBehavior& d1,
                                     const DataSerializableProxyBehavior& d2);
    /// Numbers the proxies 0, 1, 2, ... in order.
    void RenameProxyObjects();
    /// A new element: a default record when the factory makes one kind only, else none.
    DataSerializableProxyBehavior* AddEmptyProxy();
    /// A new row of a list of lists.
    DataSerializableArrayBehavior& AddEmptyArray();
    /// Rebuilds the children from `array`; nothing without a list or a factory.
    void CreateProxyObjects(const std::optional<RecordArray>& array);
    void RemoveProxyObjects();
    /// The records of the sorted proxies, in order; proxies without a record are
    /// left out. With `isSaveButton` (the user saves), a group proxy with content
    /// below it first has its group capture that content.
    RecordArray SaveProxyObjects(bool isSaveButton);
    DataSerializableBehavior* GetParentDataSerializableBehavior();

    void FrameStep();

protected:
    void onUpdate() override { FrameStep(); }
};
