// The record serialiser: one symmetric visitor that writes records into keyed
// record trees and reads them back, field by field.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "road/format/data_enum.h"
#include "road/format/data_list.h"
#include "road/format/data_object.h"
#include "road/format/data_serializable.h"

struct Color32;

template <class T>
concept DataRecord = std::derived_from<T, IDataSerializable>;

/// A rotation of all zeros: the default of stored rotations, which get none.
inline constexpr glm::quat kZeroRotation{0, 0, 0, 0};

/// A rotation from its stored order x, y, z, w (GLM constructs w first).
constexpr glm::quat quatXYZW(float x, float y, float z, float w) { return glm::quat(w, x, y, z); }

/// The local pose of a scene object as stored: 10 floats, position, scale,
/// then rotation x, y, z, w.
struct StoredTransform {
    glm::vec3 localPosition{0};
    glm::vec3 localScale{1};
    glm::quat localRotation{1, 0, 0, 0};
};

/// Conversions between value types and the arrays they are stored as. Arrays
/// made here are always new, never pooled.
struct DataSerializerHelpers {
    static DataList<float> Serialize(const glm::vec2& v);
    static DataList<float> Serialize(const glm::vec3& v);
    /// Also colours (r, g, b, a).
    static DataList<float> Serialize(const glm::vec4& v);
    static DataList<float> Serialize(const glm::quat& q);
    static DataList<int32_t> Serialize(const Color32& c);
    static DataList<float> Serialize(const DataList<glm::vec3>& vs);
    static DataList<float> Serialize(const DataList<glm::quat>& qs);
    static DataList<float> Serialize(const StoredTransform& t);

    // Each gives `defaultValue` unless `data` holds exactly the expected count.
    static glm::vec2 DeserializeVector2(const DataList<float>& data, glm::vec2 defaultValue);
    static glm::vec3 DeserializeVector3(const DataList<float>& data, glm::vec3 defaultValue);
    static glm::vec4 DeserializeVector4(const DataList<float>& data, glm::vec4 defaultValue);
    static glm::quat DeserializeQuaternion(const DataList<float>& data, glm::quat defaultValue);
    static glm::vec4 DeserializeColor(const DataList<float>& data, glm::vec4 defaultValue);
    /// Each channel is the low 8 bits of its int.
    static Color32 DeserializeColor32(const DataList<int32_t>& data, Color32 defaultValue);
    /// A new array of L/3 vectors (rounded down); `defaultValue` for null data.
    static DataList<glm::vec3> DeserializeVector3Array(const DataList<float>& data,
                                                       DataList<glm::vec3> defaultValue);
    static DataList<glm::quat> DeserializeQuaternionArray(const DataList<float>& data,
                                                          DataList<glm::quat> defaultValue);
    /// Sets `transform` from exactly 10 floats; otherwise leaves it.
    static StoredTransform& DeserializeTransform(const DataList<float>& data, StoredTransform& transform);
};

class DataSerializer {
public:
    // Top-level operations. One runs at a time, on the main thread; none may
    // be started from inside a record's Serialize.

    /// The root record of `bytes`, made by `factory` from the root's record
    /// type. Null for a newer version or bad data (the cause is logged);
    /// either way the serialiser is ready for the next call.
    static std::shared_ptr<IDataSerializable> Deserialize(std::span<const uint8_t> bytes,
                                                          const IDataSerializableFactory& factory);
    template <DataRecord T>
    static std::shared_ptr<T> Deserialize(std::span<const uint8_t> bytes,
                                          const IDataSerializableFactory& factory) {
        return std::dynamic_pointer_cast<T>(Deserialize(bytes, factory));
    }
    /// The file for `data`, whose root type is `factory.GetSerializableType`
    /// (0 without a factory). Nullopt when encoding fails; empty when the
    /// record holds more than 10,000 texts.
    static std::optional<std::vector<uint8_t>> Serialize(IDataSerializable& data,
                                                         const IDataSerializableFactory* factory);
    static std::optional<std::vector<uint8_t>> Serialize(IDataSerializable& data,
                                                         const IDataSerializableFactory& factory) {
        return Serialize(data, &factory);
    }
    /// Reads `bytes` into `data` in place; keys absent keep their values.
    /// Bytes of a newer version or bad data leave the fields read so far.
    static void Deserialize(IDataSerializable& data, std::span<const uint8_t> bytes);

    bool WriteMode() const { return writeMode; }
    bool ReadMode() const { return !writeMode; }

    // Field operations. Writing adds the field under `id`; reading overwrites
    // it only when a value of the matching kind (and length) is stored.

    void Serialize(std::string_view id, int32_t& field);
    /// Stored as Int 1 or 0; any non-zero Int reads true.
    void Serialize(std::string_view id, bool& field);
    void Serialize(std::string_view id, float& field);
    /// Always written.
    void Serialize(std::string_view id, std::string& field);
    /// Written when present.
    void Serialize(std::string_view id, std::optional<std::string>& field);
    /// Written when not null; a read gives the record its own copy.
    void Serialize(std::string_view id, DataList<int32_t>& field);
    void Serialize(std::string_view id, DataList<std::string>& field);
    void Serialize(std::string_view id, glm::vec2& field);
    void Serialize(std::string_view id, glm::vec3& field);
    /// Also colours.
    void Serialize(std::string_view id, glm::vec4& field);
    void Serialize(std::string_view id, glm::quat& field);
    void Serialize(std::string_view id, Color32& field);
    void Serialize(std::string_view id, DataList<glm::vec3>& field);
    void Serialize(std::string_view id, DataList<glm::quat>& field);
    void Serialize(std::string_view id, StoredTransform& field);

    /// Stored by member name; a value that is no declared member writes
    /// nothing, and a stored name that names no member fails the read.
    template <DataEnum E>
    void Serialize(std::string_view id, E& field) {
        if (writeMode) {
            std::string_view name = dataEnumName(field);
            if (!name.empty()) dataObject->SetString(std::string(id), std::string(name));
        } else if (auto name = dataObject->GetString(id, std::nullopt)) {
            if (!dataEnumValue(*name, field)) failUnknownEnumName(id, *name);
        }
    }

    /// A nested record. A read replaces the field with a new record from
    /// `factory`, so keys the data lacks take that record's defaults.
    template <DataRecord T>
    void Serialize(std::string_view id, std::shared_ptr<T>& field,
                   const IDataSerializableFactory& factory = DefaultDataSerializableFactory<T>::Instance()) {
        if (writeMode) {
            if (field) dataObject->SetDataObject(std::string(id), writeNode(field.get(), factory));
        } else if (DataObjectRef node = dataObject->GetDataObject(id, nullptr)) {
            field = readNode<T>(*node, factory);
        }
    }

    /// A list of records; elements the factory cannot build read as null.
    template <DataRecord T>
    void Serialize(std::string_view id, DataList<std::shared_ptr<T>>& field,
                   const IDataSerializableFactory& factory = DefaultDataSerializableFactory<T>::Instance()) {
        if (writeMode) {
            if (field) dataObject->SetDataObjectArray(std::string(id), writeNodes(*field, factory));
        } else if (auto nodes = dataObject->GetDataObjectArray(id, nullptr)) {
            field = readNodes<T>(*nodes, factory);
        }
    }

    /// A list of record lists (one row per track and the like).
    template <DataRecord T>
    void Serialize(std::string_view id, DataList<std::vector<std::shared_ptr<T>>>& field,
                   const IDataSerializableFactory& factory = DefaultDataSerializableFactory<T>::Instance()) {
        if (writeMode) {
            if (!field) return;
            auto rows = std::make_shared<std::vector<std::vector<DataObjectRef>>>();
            rows->reserve(field->size());
            for (const auto& row : *field) rows->push_back(std::move(*writeNodes(row, factory)));
            dataObject->SetDataObjectArray2(std::string(id), std::move(rows));
        } else if (auto rows = dataObject->GetDataObjectArray2(id, nullptr)) {
            auto read = std::make_shared<std::vector<std::vector<std::shared_ptr<T>>>>();
            read->reserve(rows->size());
            for (const auto& row : *rows) read->push_back(std::move(*readNodes<T>(row, factory)));
            field = std::move(read);
        }
    }

    /// A value record: always written; a read starts from the factory's
    /// fresh value.
    template <DataValueRecord T>
    void Serialize(std::string_view id, T& field,
                   const IDataSerializableFactory& factory = DefaultDataSerializableFactory<T>::Instance()) {
        if (writeMode) {
            dataObject->SetDataObject(std::string(id), writeNode(&field, factory));
        } else if (DataObjectRef node = dataObject->GetDataObject(id, nullptr)) {
            readValue(*node, factory, field);
        }
    }

    /// A list of value records.
    template <DataValueRecord T>
    void Serialize(std::string_view id, DataList<T>& field,
                   const IDataSerializableFactory& factory = DefaultDataSerializableFactory<T>::Instance()) {
        if (writeMode) {
            if (!field) return;
            auto nodes = std::make_shared<std::vector<DataObjectRef>>();
            nodes->reserve(field->size());
            for (T& value : *field) nodes->push_back(writeNode(&value, factory));
            dataObject->SetDataObjectArray(std::string(id), std::move(nodes));
        } else if (auto nodes = dataObject->GetDataObjectArray(id, nullptr)) {
            auto read = makeDataList<T>(nodes->size());
            for (size_t i = 0; i < nodes->size(); ++i)
                if ((*nodes)[i]) readValue(*(*nodes)[i], factory, (*read)[i]);
            field = std::move(read);
        }
    }

private:
    bool writeMode = false;
    DataObject* dataObject = nullptr;  ///< the node the next field call addresses

    DataObjectRef writeNode(IDataSerializable* record, const IDataSerializableFactory& factory);
    /// A new record for `node`, filled from it; null (logged) when the
    /// factory builds none.
    std::shared_ptr<IDataSerializable> readNode(const DataObject& node,
                                                const IDataSerializableFactory& factory);
    void fill(IDataSerializable& record, const DataObject& node);
    [[noreturn]] static void failUnknownEnumName(std::string_view id, std::string_view name);
    static void logUnbuilt(int32_t type);

    template <DataRecord T>
    std::shared_ptr<T> readNode(const DataObject& node, const IDataSerializableFactory& factory) {
        auto made = readNode(node, factory);
        auto record = std::dynamic_pointer_cast<T>(made);
        if (made && !record) logUnbuilt(node.type);
        return record;
    }

    template <DataRecord T>
    DataList<DataObjectRef> writeNodes(const std::vector<std::shared_ptr<T>>& records,
                                       const IDataSerializableFactory& factory) {
        auto nodes = std::make_shared<std::vector<DataObjectRef>>();
        nodes->reserve(records.size());
        for (const auto& record : records) nodes->push_back(writeNode(record.get(), factory));
        return nodes;
    }

    template <DataRecord T>
    DataList<std::shared_ptr<T>> readNodes(const std::vector<DataObjectRef>& nodes,
                                           const IDataSerializableFactory& factory) {
        auto records = makeDataList<std::shared_ptr<T>>(nodes.size());
        for (size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i]) (*records)[i] = readNode<T>(*nodes[i], factory);
        return records;
    }

    template <DataValueRecord T>
    void readValue(const DataObject& node, const IDataSerializableFactory& factory, T& field) {
        auto made = factory.GetInstance(node.type);
        auto* fresh = dynamic_cast<T*>(made.get());
        if (!fresh) {
            logUnbuilt(node.type);
            return;
        }
        field = *fresh;
        fill(field, node);
    }
};
