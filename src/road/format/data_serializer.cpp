/*
 * Turns records into byte data and back through a tree of keyed nodes. A top-level call claims the
 * one shared serialiser, sets its mode, points `dataObject` at a root node and calls the record's
 * `Serialize`, whose field calls come back here and read or write that node. Nested records go
 * through `writeNode` or `readNode`, which move `dataObject` to the child node and put it back
 * afterwards. Pooled objects are handed back once the tree is finished with, so finished records
 * must hold copies of what they keep.
 */
#include "road/format/data_serializer.h"

#include <exception>

#include <fmt/core.h>

#include "engine/render/models/mesh_data.h"
#include "road/format/byte_stream.h"
#include "road/format/data_serializer_pool.h"
#include "road/format/road_log.h"

// Defined here because the header that calls it only forward-declares `Color32`, and the
// assignment needs the complete type.
void data_defaults::setWhite(Color32& colour) { colour = Color32{255, 255, 255, 255}; }

namespace {

// Labels the root inside the in-memory wrapper of a read. The write path passes its root straight
// to `ToBytes`, so this key is not added to stored data.
constexpr std::string_view kRootKey = "temp";

/// The one serialiser of the process and its guards.
struct Shared {
    // Its mode and current node are shared by all top-level calls, which is why each one sets the
    // mode first and clears the node at the end.
    DataSerializer serializer;
    bool insideSerialize = false;
    // Held by both `Deserialize` overloads, so neither can start while the other is reading.
    bool insideDeserialize = false;
};

// Built on the first call, so it doesn't depend on the order in which static objects are
// initialised.
Shared& shared() {
    static Shared s;
    return s;
}

DataList<float> floats(std::initializer_list<float> values) { return makeDataList<float>(values); }

// A null list counts as a mismatch, and so does a longer one: four floats are not accepted for a
// three-component vector.
bool hasCount(const DataList<float>& data, size_t n) { return data && data->size() == n; }

}  // namespace

// --- helpers ---------------------------------------------------------------

DataList<float> DataSerializerHelpers::Serialize(const glm::vec2& v) { return floats({v.x, v.y}); }
DataList<float> DataSerializerHelpers::Serialize(const glm::vec3& v) { return floats({v.x, v.y, v.z}); }
DataList<float> DataSerializerHelpers::Serialize(const glm::vec4& v) { return floats({v.x, v.y, v.z, v.w}); }
// The scalar part goes last: the identity rotation is stored as 0, 0, 0, 1.
DataList<float> DataSerializerHelpers::Serialize(const glm::quat& q) { return floats({q.x, q.y, q.z, q.w}); }
DataList<int32_t> DataSerializerHelpers::Serialize(const Color32& c) {
    return makeDataList<int32_t>({c.r, c.g, c.b, c.a});
}

// Flattens the vectors, so vector i starts at index 3 * i and two vectors give six floats. Null
// stays null, while an empty list gives an empty list, which keeps the two distinguishable for the
// caller.
DataList<float> DataSerializerHelpers::Serialize(const DataList<glm::vec3>& vs) {
    if (!vs) return nullptr;
    auto out = makeDataList<float>();
    out->reserve(vs->size() * 3);
    for (const auto& v : *vs) out->insert(out->end(), {v.x, v.y, v.z});
    return out;
}

DataList<float> DataSerializerHelpers::Serialize(const DataList<glm::quat>& qs) {
    if (!qs) return nullptr;
    auto out = makeDataList<float>();
    out->reserve(qs->size() * 4);
    for (const auto& q : *qs) out->insert(out->end(), {q.x, q.y, q.z, q.w});
    return out;
}

// Scale sits between position and rotation, and `DeserializeTransform` relies on the same indices.
// A default transform gives 0, 0, 0, 1, 1, 1, 0, 0, 0, 1.
DataList<float> DataSerializerHelpers::Serialize(const StoredTransform& t) {
    const auto& p = t.localPosition;
    const auto& s = t.localScale;
    const auto& r = t.localRotation;
    return floats({p.x, p.y, p.z, s.x, s.y, s.z, r.x, r.y, r.z, r.w});
}

glm::vec2 DataSerializerHelpers::DeserializeVector2(const DataList<float>& d, glm::vec2 defaultValue) {
    return hasCount(d, 2) ? glm::vec2((*d)[0], (*d)[1]) : defaultValue;
}
glm::vec3 DataSerializerHelpers::DeserializeVector3(const DataList<float>& d, glm::vec3 defaultValue) {
    return hasCount(d, 3) ? glm::vec3((*d)[0], (*d)[1], (*d)[2]) : defaultValue;
}
glm::vec4 DataSerializerHelpers::DeserializeVector4(const DataList<float>& d, glm::vec4 defaultValue) {
    return hasCount(d, 4) ? glm::vec4((*d)[0], (*d)[1], (*d)[2], (*d)[3]) : defaultValue;
}
glm::quat DataSerializerHelpers::DeserializeQuaternion(const DataList<float>& d, glm::quat defaultValue) {
    return hasCount(d, 4) ? quatXYZW((*d)[0], (*d)[1], (*d)[2], (*d)[3]) : defaultValue;
}
glm::vec4 DataSerializerHelpers::DeserializeColor(const DataList<float>& d, glm::vec4 defaultValue) {
    return DeserializeVector4(d, defaultValue);
}
// Out-of-range ints wrap instead of clamping: 300 becomes 44 and -1 becomes 255.
Color32 DataSerializerHelpers::DeserializeColor32(const DataList<int32_t>& d, Color32 defaultValue) {
    if (!d || d->size() != 4) return defaultValue;
    auto low = [](int32_t v) { return static_cast<uint8_t>(v & 0xFF); };
    return Color32{low((*d)[0]), low((*d)[1]), low((*d)[2]), low((*d)[3])};
}

DataList<glm::vec3> DataSerializerHelpers::DeserializeVector3Array(const DataList<float>& d,
                                                                   DataList<glm::vec3> defaultValue) {
    if (!d) return defaultValue;
    // Leftover floats are ignored: seven floats give two vectors, and two floats give an empty
    // list, not the default.
    auto out = makeDataList<glm::vec3>(d->size() / 3);
    for (size_t i = 0; i < out->size(); ++i)
        (*out)[i] = glm::vec3((*d)[3 * i], (*d)[3 * i + 1], (*d)[3 * i + 2]);
    return out;
}

DataList<glm::quat> DataSerializerHelpers::DeserializeQuaternionArray(const DataList<float>& d,
                                                                      DataList<glm::quat> defaultValue) {
    if (!d) return defaultValue;
    auto out = makeDataList<glm::quat>(d->size() / 4);
    for (size_t i = 0; i < out->size(); ++i)
        (*out)[i] = quatXYZW((*d)[4 * i], (*d)[4 * i + 1], (*d)[4 * i + 2], (*d)[4 * i + 3]);
    return out;
}

// Nine or eleven floats change nothing, so a transform is never partly overwritten.
StoredTransform& DataSerializerHelpers::DeserializeTransform(const DataList<float>& d, StoredTransform& t) {
    if (!hasCount(d, 10)) return t;
    const auto& f = *d;
    t.localPosition = glm::vec3(f[0], f[1], f[2]);
    t.localScale = glm::vec3(f[3], f[4], f[5]);
    t.localRotation = quatXYZW(f[6], f[7], f[8], f[9]);
    return t;
}

// --- top level ---------------------------------------------------------------

std::shared_ptr<IDataSerializable> DataSerializer::Deserialize(std::span<const uint8_t> bytes,
                                                               const IDataSerializableFactory& factory) {
    Shared& s = shared();
    // Refused before any shared state is touched. Going on would redirect the current node and
    // return pooled objects that the outer read is still using.
    if (s.insideDeserialize) {
        road_log::error("Nested Deserialize() not supported");
        return nullptr;
    }
    s.insideDeserialize = true;
    DataSerializer& ser = s.serializer;
    ser.writeMode = false;
    std::shared_ptr<IDataSerializable> result;
    try {
        DataObjectRef wrapper = DataSerializerPool::GetDataObject();
        ser.dataObject = wrapper.get();
        // Without a root the result stays null, and control still reaches the cleanup below.
        if (DataObjectRef root = DataObject::FromBytes(bytes)) {
            wrapper->SetDataObject(std::string(kRootKey), root);
            result = ser.readNode(*root, factory);
        }
    } catch (const std::exception& e) {
        // A failure part-way drops the half-filled record, so the caller gets a complete read or
        // null.
        road_log::error(fmt::format("Unable to read record data: {}", e.what()));
        result = nullptr;
    }
    // Runs after success and failure alike. The node references are local to the try block and
    // have ended by now.
    DataSerializerPool::ReturnAllAllocatedObjects();
    // An exception skips the restore in `fill`, which can leave this pointing at a nested node, so
    // it is cleared here.
    ser.dataObject = nullptr;
    s.insideDeserialize = false;
    return result;
}

std::optional<std::vector<uint8_t>> DataSerializer::Serialize(IDataSerializable& data,
                                                              const IDataSerializableFactory* factory) {
    Shared& s = shared();
    if (s.insideSerialize) {
        road_log::error("Nested Serialize() not supported");
        return std::nullopt;
    }
    s.insideSerialize = true;
    DataSerializer& ser = s.serializer;
    ser.writeMode = true;
    std::optional<std::vector<uint8_t>> result;
    try {
        DataObjectRef root = DataSerializerPool::GetDataObject();
        // Stored so that a later read can ask the factory for the same kind of record.
        if (factory) root->type = factory->GetSerializableType(data);
        ser.dataObject = root.get();
        data.Serialize(ser);
        // Must come before the pool takes its objects back, since encoding walks the tree they
        // form.
        result = DataObject::ToBytes(root.get());
    } catch (const std::exception& e) {
        road_log::error(e.what());
        result = std::nullopt;
    }
    DataSerializerPool::ReturnAllAllocatedObjects();
    ser.dataObject = nullptr;
    // Leaves the serialiser in read mode, its idle state.
    ser.writeMode = false;
    s.insideSerialize = false;
    return result;
}

// Fills the caller's record directly, so no factory is involved and the root's stored type is not
// consulted. If the third field throws, the first two keep their new values.
void DataSerializer::Deserialize(IDataSerializable& data, std::span<const uint8_t> bytes) {
    Shared& s = shared();
    if (s.insideDeserialize) {
        road_log::error("Nested Deserialize() not supported");
        return;
    }
    s.insideDeserialize = true;
    DataSerializer& ser = s.serializer;
    ser.writeMode = false;
    try {
        if (DataObjectRef root = DataObject::FromBytes(bytes)) ser.fill(data, *root);
    } catch (const std::exception& e) {
        road_log::error(fmt::format("Unable to read record data: {}", e.what()));
    }
    DataSerializerPool::ReturnAllAllocatedObjects();
    ser.dataObject = nullptr;
    s.insideDeserialize = false;
}

// --- nested records ------------------------------------------------------------

DataObjectRef DataSerializer::writeNode(IDataSerializable* record, const IDataSerializableFactory& factory) {
    DataObjectRef node = DataSerializerPool::GetDataObject();
    // A null element still takes a node, so that counts match what follows;
    // it reads back as a record with its defaults.
    if (!record) return node;
    node->type = factory.GetSerializableType(*record);
    // The record's own nested fields may re-enter this method. Each level restores its parent's
    // node, otherwise the parent's remaining fields would be written into the child.
    DataObject* previous = dataObject;
    dataObject = node.get();
    record->Serialize(*this);
    dataObject = previous;
    return node;
}

std::shared_ptr<IDataSerializable> DataSerializer::readNode(const DataObject& node,
                                                            const IDataSerializableFactory& factory) {
    std::shared_ptr<IDataSerializable> record = factory.GetInstance(node.type);
    if (!record) {
        logUnbuilt(node.type);
        return nullptr;
    }
    // The factory has already applied any defaults, and filling overwrites just the fields whose
    // keys are stored, so this order lets stored values win.
    fill(*record, node);
    return record;
}

// Shared by new records, value records and in-place reads. It saves and restores the current node
// as `writeNode` does, so records can nest to any depth.
void DataSerializer::fill(IDataSerializable& record, const DataObject& node) {
    DataObject* previous = dataObject;
    // Reading never changes the node; the visitor only needs one pointer type.
    dataObject = const_cast<DataObject*>(&node);
    record.Serialize(*this);
    dataObject = previous;
}

void DataSerializer::logUnbuilt(int32_t type) {
    road_log::error(fmt::format("Unable to build IDataSerializableObject of type {}", type));
}

// Throws instead of keeping the old value, so one unknown name ends the whole top-level read,
// however deeply the field is nested.
void DataSerializer::failUnknownEnumName(std::string_view id, std::string_view name) {
    throw DataReadError(fmt::format("'{}' under \"{}\" names no member of its enumeration", name, id));
}

// --- plain fields ------------------------------------------------------------

void DataSerializer::Serialize(std::string_view id, int32_t& field) {
    if (writeMode)
        dataObject->SetInt(std::string(id), field);
    else
        field = dataObject->GetInt(id, field);
}

void DataSerializer::Serialize(std::string_view id, bool& field) {
    if (writeMode) {
        dataObject->SetInt(std::string(id), field ? 1 : 0);
    } else if (const auto* v = dataObject->Find(id); v && v->type == DataObject::DataType::Int) {
        field = v->iValue != 0;
    }
}

void DataSerializer::Serialize(std::string_view id, float& field) {
    if (writeMode)
        dataObject->SetFloat(std::string(id), field);
    else
        field = dataObject->GetFloat(id, field);
}

void DataSerializer::Serialize(std::string_view id, std::string& field) {
    if (writeMode) {
        dataObject->SetString(std::string(id), field);
    } else if (auto text = dataObject->GetString(id, std::nullopt)) {
        field = std::move(*text);
    }
}

void DataSerializer::Serialize(std::string_view id, std::optional<std::string>& field) {
    if (writeMode) {
        // An absent text leaves no key, and reading that back keeps whatever the field held, so it
        // comes back absent only in a field that started so.
        if (field) dataObject->SetString(std::string(id), *field);
    } else if (auto text = dataObject->GetString(id, std::nullopt)) {
        field = std::move(text);
    }
}

void DataSerializer::Serialize(std::string_view id, DataList<int32_t>& field) {
    if (writeMode) {
        if (field) dataObject->SetIntArray(std::string(id), field);
    } else if (auto stored = dataObject->GetIntArray(id, nullptr)) {
        // Four-element arrays come from the pool: the record gets its own copy.
        field = std::make_shared<std::vector<int32_t>>(*stored);
    }
}

void DataSerializer::Serialize(std::string_view id, DataList<std::string>& field) {
    if (writeMode) {
        if (field) dataObject->SetStringArray(std::string(id), field);
    } else if (auto stored = dataObject->GetStringArray(id, nullptr)) {
        // Copied so that later edits to the record's list don't reach the node's list.
        field = std::make_shared<std::vector<std::string>>(*stored);
    }
}

void DataSerializer::Serialize(std::string_view id, glm::vec2& field) {
    if (writeMode)
        dataObject->SetFloatArray(std::string(id), DataSerializerHelpers::Serialize(field));
    else
        field = DataSerializerHelpers::DeserializeVector2(dataObject->GetFloatArray(id, nullptr), field);
}

void DataSerializer::Serialize(std::string_view id, glm::vec3& field) {
    if (writeMode)
        dataObject->SetFloatArray(std::string(id), DataSerializerHelpers::Serialize(field));
    else
        field = DataSerializerHelpers::DeserializeVector3(dataObject->GetFloatArray(id, nullptr), field);
}

void DataSerializer::Serialize(std::string_view id, glm::vec4& field) {
    if (writeMode)
        dataObject->SetFloatArray(std::string(id), DataSerializerHelpers::Serialize(field));
    else
        field = DataSerializerHelpers::DeserializeVector4(dataObject->GetFloatArray(id, nullptr), field);
}

// Has the same four-float shape as a `glm::vec4`; nothing in the stored array tells them apart, so
// the reading call must use the matching type.
void DataSerializer::Serialize(std::string_view id, glm::quat& field) {
    if (writeMode)
        dataObject->SetFloatArray(std::string(id), DataSerializerHelpers::Serialize(field));
    else
        field = DataSerializerHelpers::DeserializeQuaternion(dataObject->GetFloatArray(id, nullptr), field);
}

void DataSerializer::Serialize(std::string_view id, Color32& field) {
    if (writeMode)
        dataObject->SetIntArray(std::string(id), DataSerializerHelpers::Serialize(field));
    else
        field = DataSerializerHelpers::DeserializeColor32(dataObject->GetIntArray(id, nullptr), field);
}

void DataSerializer::Serialize(std::string_view id, DataList<glm::vec3>& field) {
    if (writeMode) {
        if (field) dataObject->SetFloatArray(std::string(id), DataSerializerHelpers::Serialize(field));
    } else {
        // With no stored array the field gets its own list back; otherwise it is pointed at a new
        // list, and other holders of the old one see no change.
        field = DataSerializerHelpers::DeserializeVector3Array(dataObject->GetFloatArray(id, nullptr), field);
    }
}

void DataSerializer::Serialize(std::string_view id, DataList<glm::quat>& field) {
    if (writeMode) {
        if (field) dataObject->SetFloatArray(std::string(id), DataSerializerHelpers::Serialize(field));
    } else {
        field =
            DataSerializerHelpers::DeserializeQuaternionArray(dataObject->GetFloatArray(id, nullptr), field);
    }
}

// Reading passes the field by reference and it is updated in place, so the returned reference
// isn't needed.
void DataSerializer::Serialize(std::string_view id, StoredTransform& field) {
    if (writeMode)
        dataObject->SetFloatArray(std::string(id), DataSerializerHelpers::Serialize(field));
    else
        DataSerializerHelpers::DeserializeTransform(dataObject->GetFloatArray(id, nullptr), field);
}
