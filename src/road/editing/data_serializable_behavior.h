// The editing side of stored road records: a proxy object carries one record
// in the segment editor, and an array object holds the proxies of one list
// field, one element each. While a segment is edited, obstacle and build
// groups hang their content below their proxies; an explicit save first lets
// those groups turn that content back into the proxies' records.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

class IDataSerializable;
class IDataSerializableFactory;
template <class T>
class Type;

/// Holds one stored record on a scene object of the segment editor.
class DataSerializableProxyBehavior : public Component {
public:
    static void describe(Type<DataSerializableProxyBehavior>& type);

    std::shared_ptr<IDataSerializable> dataSerializable;
    /// Makes the records of the field the proxy stands for; may be null.
    const IDataSerializableFactory* factory = nullptr;

    std::shared_ptr<IDataSerializable> GetDataSerializable() const { return dataSerializable; }
    void SetDataSerializable(std::shared_ptr<IDataSerializable> data) { dataSerializable = std::move(data); }

    /// A new proxy object `name` under `parentTransform` holding `data`. A
    /// proxy of an obstacle or build group record also gets the group
    /// component, which builds its content from the record.
    static DataSerializableProxyBehavior& CreateDataSerializableProxy(SceneObject* parentTransform,
                                                                      std::shared_ptr<IDataSerializable> data,
                                                                      const IDataSerializableFactory* factory,
                                                                      const std::string& name);
};

/// The object of one list field: its children are the proxies of the elements.
class DataSerializableArrayBehavior : public Component {
public:
    static void describe(Type<DataSerializableArrayBehavior>& type);

    /// The proxies of the direct children, by the whole number before the
    /// first "-" of their names (0 when there is none), ascending.
    std::vector<DataSerializableProxyBehavior*> GetSortedProxies() const;
    /// The records of the sorted proxies, in order; proxies without a record
    /// are left out. With `isSaveButton` (the user saves), a group proxy with
    /// content below it first has its group capture that content.
    std::vector<std::shared_ptr<IDataSerializable>> SaveProxyObjects(bool isSaveButton);
};
