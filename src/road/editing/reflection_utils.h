// The editing layer's view of a record's fields. C++ has no field reflection,
// so every record type the editor opens lists its annotated fields once in a
// table (record_annotations.cpp): name, kind, annotation and how to read and
// write the field on a record. `ReflectionUtils` answers from those tables.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "road/format/data_serializable.h"

using RecordPtr = std::shared_ptr<IDataSerializable>;
using RecordArray = std::vector<RecordPtr>;

/// One annotated field of a record type.
struct RecordField {
    enum class Kind {
        Records,     ///< a list of records
        RecordRows,  ///< a list of record lists
        Record,      ///< one record
        Value,       ///< anything else (vectors, rotations, numbers)
    };
    std::string name;
    Kind kind = Kind::Value;
    std::type_index declaredType = typeid(void);  ///< compared exactly by `GetField`
    std::type_index elementType = typeid(void);   ///< the records' type for lists and rows
    DataSerializable annotation;
    /// Lists and rows: none when the record holds no list. Value records are
    /// handed out as boxed copies and stored back by value.
    std::function<std::optional<RecordArray>(IDataSerializable&)> getList;
    std::function<void(IDataSerializable&, std::optional<RecordArray>)> setList;
    std::function<std::optional<std::vector<RecordArray>>(IDataSerializable&)> getRows;
    std::function<void(IDataSerializable&, std::vector<RecordArray>)> setRows;
    /// Records; values come as `std::any` of the declared type.
    std::function<RecordPtr(IDataSerializable&)> getRecord;
    std::function<void(IDataSerializable&, RecordPtr)> setRecord;
    std::function<std::any(IDataSerializable&)> get;
    std::function<void(IDataSerializable&, const std::any&)> set;
};

/// The field tables and the factories known by name.
class RecordFields {
public:
    /// The annotated fields of a record type in declaration order; empty for a type without a table.
    static const std::vector<RecordField>& of(std::type_index type);
    static void add(std::type_index type, std::vector<RecordField> fields);
    /// A factory by its type name ("ObstacleGroupFactory"); null when none is known.
    static const IDataSerializableFactory* factory(const std::string& name);
    /// The type name a factory is known by; empty for null or an unknown one.
    static std::string factoryName(const IDataSerializableFactory* factory);
    static void addFactory(const std::string& name, const IDataSerializableFactory& factory);
};

/// One list field of a record (or of a record one level down).
struct DataSerializableArrayInfo {
    IDataSerializable* data = nullptr;  ///< the record that holds the field; null in cached descriptions
    const IDataSerializableFactory* factory = nullptr;
    const RecordField* field = nullptr;
    std::type_index elementType = typeid(void);  ///< `void` for a nested-record description
    bool elementIsArray = false;                 ///< a list of lists: each element is one row
    std::string niceFieldName;
    bool editable = true;
    bool visible = true;
    bool isIDataSerializable = false;  ///< a nested record, whose own lists are lifted
};

/// One record field edited on an object of its own.
struct DataSerializableNonInlineInfo {
    IDataSerializable* data = nullptr;
    const IDataSerializableFactory* factory = nullptr;
    const RecordField* field = nullptr;
    std::string niceFieldName;
    bool isIDataSerializable = false;
};

class ReflectionUtils {
public:
    static const std::vector<DataSerializableArrayInfo>& GetArrayFieldsFromCache(std::type_index type);
    static std::vector<DataSerializableArrayInfo> GetArrayFields(IDataSerializable* record);
    static const std::vector<DataSerializableNonInlineInfo>& GetNonInlineFieldsFromCache(
        std::type_index type);
    static std::vector<DataSerializableNonInlineInfo> GetNonInlineFields(IDataSerializable* record);
    /// The annotated field `name` declared exactly as `type`; null otherwise.
    static const RecordField* GetField(const IDataSerializable* record, const std::string& name,
                                       std::type_index type);
    template <class T>
    static T GetFieldValue(IDataSerializable* record, const std::string& name, T defaultValue) {
        const RecordField* field = GetField(record, name, typeid(T));
        if (!field || !field->get) return defaultValue;
        const std::any value = field->get(*record);
        const T* typed = std::any_cast<T>(&value);
        return typed ? *typed : defaultValue;
    }
};
