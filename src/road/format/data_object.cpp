/*
 * Turns a tree of keyed records into bytes and back. Writing takes two passes: the first gathers
 * the distinct keys and texts into a table, the second writes version, table and records, with
 * texts replaced by their table indices. Reading takes the version first, because it decides the
 * width of tags and whether texts are inline or indexed, then rebuilds the tree recursively
 * through the same setters that callers use. Both directions share one `Codec` object, so the
 * table must be complete before a record is written or read.
 */
#include "road/format/data_object.h"

#include <unordered_map>

#include <fmt/core.h>

#include "road/format/byte_stream.h"
#include "road/format/data_serializer_pool.h"
#include "road/format/road_log.h"

namespace {

using DataType = DataObject::DataType;

/// The codec's process-wide state; it holds anything only during one call,
/// bar the read table, which stays filled until the next read or write.
struct Codec {
    // Set by reading only. The writer uses the newest layout regardless of this value, so reading
    // an old file does not change how the next one is written.
    int32_t currentVersion = DataObject::VERSION;
    // Maps a text to its index, while `readStringTable` maps an index to its text. During a write
    // `AddKey` fills both together, which keeps the indices in step with the order in which the
    // table is written out.
    std::unordered_map<std::string, int16_t> writeStringTrable;
    std::vector<std::string> readStringTable;

    Codec() {
        writeStringTrable.reserve(512);
        readStringTable.reserve(512);
    }
    void clearTables() {
        writeStringTrable.clear();
        readStringTable.clear();
    }
    bool shortTags() const { return currentVersion >= DataObject::VERSION_USE_SHORT_DATA_TYPE; }
};

// Created at the first call, so it does not depend on the order in which static objects of
// different source files are initialised.
Codec& codec() {
    static Codec c;
    return c;
}

// Smallest number of bytes that one stored record can take: type and end tag.
size_t minRecordBytes() { return codec().shortTags() ? 4 : 8; }
// The least room one text can take: a 16-bit index with the table, or one byte when inline. It is
// used as a lower bound when checking counts, so it must not exceed the true minimum, or valid
// files would be refused.
size_t minTextBytes() { return codec().currentVersion >= DataObject::VERSION_USE_STRING_TABLE ? 2 : 1; }

// Reads record types as well as value tags. The 16-bit form is sign-extended, so a negative type
// comes back negative in both layouts.
int32_t readTag(BinaryReader& br) { return codec().shortTags() ? br.readInt16() : br.readInt32(); }

// Gives null unless both the declared kind and the alternative held by the variant match. The
// second check matters for a value whose payload is `std::monostate`.
template <class T>
T* payloadOf(const DataObject::DataValue* v, DataType type) {
    if (!v || v->type != type) return nullptr;
    return const_cast<T*>(std::get_if<T>(&v->oValue));
}

// Returns a copy of the payload; for lists and records that is a shared handle, so changes made
// through it show in the tree. A null handle stored under the right kind is returned as null, not
// replaced by the default.
template <class T>
T getPayload(const DataObject& o, std::string_view key, DataType type, T defaultValue) {
    const T* p = payloadOf<T>(o.Find(key), type);
    return p ? *p : defaultValue;
}

// Writes text values and list items as well as keys, all as a 16-bit table index.
void writeKey(BinaryWriter& bw, const std::string& text) {
    auto& table = codec().writeStringTrable;
    auto it = table.find(text);
    // Every key and text was entered by UpdateKeys before writing began.
    bw.writeInt16(it == table.end() ? int16_t(0) : it->second);
}

// The same four bytes that `ToBytes` produces for a record of type 0 without values.
void writeEmptyRecord(BinaryWriter& bw) {
    bw.writeInt16(0);
    bw.writeInt16(int16_t(DataType::EndOfObject));
}

void writeRecord(BinaryWriter& bw, const DataObjectRef& node) {
    // A null element still takes one record, so every count written equals
    // the records that follow; it reads back as an empty record.
    if (node)
        node->ToBytes(&bw);
    else
        writeEmptyRecord(bw);
}

void writeValue(BinaryWriter& bw, const DataObject::DataValue& v) {
    // Each case calls this only after its payload check, because a tag and key without the
    // matching payload would make the reader take the following bytes for that payload.
    auto tag = [&](DataType t) {
        bw.writeInt16(int16_t(t));
        writeKey(bw, v.key);
    };
    switch (v.type) {
        case DataType::Int:
            // The three commonest small values are folded into the tag. An Int of 1 takes 4 bytes
            // (tag and key index), while 7 takes 8, with its 32-bit value added.
            if (v.iValue == 1) {
                tag(DataType::Int_One);
            } else if (v.iValue == 0) {
                tag(DataType::Int_Zero);
            } else if (v.iValue == -1) {
                tag(DataType::Int_MinusOne);
            } else {
                tag(DataType::Int);
                bw.writeInt32(v.iValue);
            }
            break;
        case DataType::Float:
            tag(DataType::Float);
            bw.writeFloat(v.fValue);
            break;
        case DataType::String:
            if (auto* s = std::get_if<std::string>(&v.oValue)) {
                tag(DataType::String);
                writeKey(bw, *s);
            }
            break;
        case DataType::Object:
            // A null record is dropped together with its key here; in the arrays below a null
            // element is kept as an empty record, since its position counts.
            if (auto* o = std::get_if<DataObjectRef>(&v.oValue); o && *o) {
                tag(DataType::Object);
                (*o)->ToBytes(&bw);
            }
            break;
        case DataType::IntArray:
            if (auto* a = std::get_if<DataList<int32_t>>(&v.oValue); a && *a) {
                tag(DataType::IntArray);
                // An empty list is still written, with count 0, and reads back as an empty list; a
                // null list leaves no trace and reads back as a missing key.
                bw.writeInt32(int32_t((*a)->size()));
                for (int32_t x : **a) bw.writeInt32(x);
            }
            break;
        case DataType::FloatArray:
            if (auto* a = std::get_if<DataList<float>>(&v.oValue); a && *a) {
                tag(DataType::FloatArray);
                bw.writeInt32(int32_t((*a)->size()));
                for (float x : **a) bw.writeFloat(x);
            }
            break;
        case DataType::StringArray:
            if (auto* a = std::get_if<DataList<std::string>>(&v.oValue); a && *a) {
                tag(DataType::StringArray);
                bw.writeInt32(int32_t((*a)->size()));
                for (const auto& s : **a) writeKey(bw, s);
            }
            break;
        case DataType::ObjectArray:
            if (auto* a = std::get_if<DataList<DataObjectRef>>(&v.oValue); a && *a) {
                tag(DataType::ObjectArray);
                bw.writeInt32(int32_t((*a)->size()));
                for (const auto& node : **a) writeRecord(bw, node);
            }
            break;
        case DataType::ObjectArray2:
            if (auto* a = std::get_if<DataList<std::vector<DataObjectRef>>>(&v.oValue); a && *a) {
                tag(DataType::ObjectArray2);
                bw.writeInt32(int32_t((*a)->size()));
                for (const auto& row : **a) {
                    // Rows carry their own counts, so they may differ in length: rows of 2 and 0
                    // records are written as 2, then 2 and its two records, then 0.
                    bw.writeInt32(int32_t(row.size()));
                    for (const auto& node : row) writeRecord(bw, node);
                }
            }
            break;
        // `Null` and the file-only kinds write nothing, not even a tag.
        default:
            break;
    }
}

}  // namespace

bool DataObject::FindValue(std::string_view key, DataValue& value) const {
    if (const DataValue* v = Find(key)) {
        value = *v;
        return true;
    }
    // The output is reset on a miss, so nothing from an earlier lookup stays in a reused `value`.
    value = DataValue();
    return false;
}

// Linear search in stored order. The pointer leads into `data`, so adding a value or clearing the
// node can invalidate it.
const DataObject::DataValue* DataObject::Find(std::string_view key) const {
    for (const DataValue& v : data)
        if (v.key == key) return &v;
    return nullptr;
}

// After adding "a" as 1 and again as 2, `Find` still gives 1, yet both entries are written to the
// file and logged again when it is read.
void DataObject::AddValue(DataValue value) {
    if (Find(value.key)) road_log::error("Duplicated key: " + value.key);
    data.push_back(std::move(value));
}

int32_t DataObject::GetInt(std::string_view key, int32_t defaultValue) const {
    const DataValue* v = Find(key);
    // Testing for `Int` alone is enough: the reader turns the file-only tags for 0, 1 and -1 into
    // plain `Int` values through `SetInt`.
    return v && v->type == DataType::Int ? v->iValue : defaultValue;
}

float DataObject::GetFloat(std::string_view key, float defaultValue) const {
    const DataValue* v = Find(key);
    return v && v->type == DataType::Float ? v->fValue : defaultValue;
}

std::optional<std::string> DataObject::GetString(std::string_view key,
                                                 std::optional<std::string> defaultValue) const {
    const DataValue* v = Find(key);
    // A missing key or another kind gives the default, whereas a key that holds a null text gives
    // nullopt even when a default was passed.
    if (!v || v->type != DataType::String) return defaultValue;
    if (auto* s = std::get_if<std::string>(&v->oValue)) return *s;
    return std::nullopt;  // a stored null text
}

DataObjectRef DataObject::GetDataObject(std::string_view key, DataObjectRef defaultValue) const {
    return getPayload(*this, key, DataType::Object, std::move(defaultValue));
}
DataList<int32_t> DataObject::GetIntArray(std::string_view key, DataList<int32_t> defaultValue) const {
    return getPayload(*this, key, DataType::IntArray, std::move(defaultValue));
}
DataList<float> DataObject::GetFloatArray(std::string_view key, DataList<float> defaultValue) const {
    return getPayload(*this, key, DataType::FloatArray, std::move(defaultValue));
}
DataList<std::string> DataObject::GetStringArray(std::string_view key,
                                                 DataList<std::string> defaultValue) const {
    return getPayload(*this, key, DataType::StringArray, std::move(defaultValue));
}
DataList<DataObjectRef> DataObject::GetDataObjectArray(std::string_view key,
                                                       DataList<DataObjectRef> defaultValue) const {
    return getPayload(*this, key, DataType::ObjectArray, std::move(defaultValue));
}
DataList<std::vector<DataObjectRef>> DataObject::GetDataObjectArray2(
    std::string_view key, DataList<std::vector<DataObjectRef>> defaultValue) const {
    return getPayload(*this, key, DataType::ObjectArray2, std::move(defaultValue));
}

void DataObject::SetInt(std::string key, int32_t value) { AddValue(DataValue(std::move(key), value)); }
void DataObject::SetFloat(std::string key, float value) { AddValue(DataValue(std::move(key), value)); }
void DataObject::SetString(std::string key, std::optional<std::string> value) {
    // Stays `std::monostate` for a null text while the kind is still `String`; `GetString` relies
    // on this pair to tell a null text from a missing key.
    Payload p;
    if (value) p = std::move(*value);
    AddValue(DataValue(std::move(key), DataType::String, std::move(p)));
}
void DataObject::SetDataObject(std::string key, DataObjectRef value) {
    AddValue(DataValue(std::move(key), DataType::Object, std::move(value)));
}
void DataObject::SetIntArray(std::string key, DataList<int32_t> value) {
    AddValue(DataValue(std::move(key), DataType::IntArray, std::move(value)));
}
void DataObject::SetFloatArray(std::string key, DataList<float> value) {
    AddValue(DataValue(std::move(key), DataType::FloatArray, std::move(value)));
}
void DataObject::SetStringArray(std::string key, DataList<std::string> value) {
    AddValue(DataValue(std::move(key), DataType::StringArray, std::move(value)));
}
void DataObject::SetDataObjectArray(std::string key, DataList<DataObjectRef> value) {
    AddValue(DataValue(std::move(key), DataType::ObjectArray, std::move(value)));
}
void DataObject::SetDataObjectArray2(std::string key, DataList<std::vector<DataObjectRef>> value) {
    AddValue(DataValue(std::move(key), DataType::ObjectArray2, std::move(value)));
}

const DataObject::DataValue DataObject::emptyDataValue;

void DataObject::Clear() {
    // Blanking an entry drops its handle to a child record or list. A child that someone else
    // still holds lives on, and its own contents are not touched here.
    type = 0;
    // Last to first, so that the node keeps no references while it is emptied.
    for (auto entry = data.rbegin(); entry != data.rend(); ++entry) *entry = emptyDataValue;
    data.clear();
}

int32_t DataObject::CurrentVersion() { return codec().currentVersion; }
// A reference to the live table, not a copy: the next read or write changes what the caller sees,
// so copy it if it must last.
const std::vector<std::string>& DataObject::StringTable() { return codec().readStringTable; }

void DataObject::AddKey(const std::string* key) {
    // Null arrives here for a `String` value with a null payload, which has no text to enter.
    if (!key) return;
    auto& c = codec();
    if (c.writeStringTrable.contains(*key)) return;
    // Indices past the int16 range are never written: such a table is
    // refused as too large before writing starts.
    c.writeStringTrable.emplace(*key, static_cast<int16_t>(c.readStringTable.size()));
    c.readStringTable.push_back(*key);
}

// Must reach each text that `writeValue` looks up, since a text absent from the table is written
// as index 0. A new kind holding texts or records therefore needs a case in both. For name="a" and
// kind="a" the table becomes name, a, kind, and both values share index 1.
void DataObject::UpdateKeys(const DataObject* node) {
    if (!node) return;
    for (const DataValue& v : node->data) {
        AddKey(&v.key);
        switch (v.type) {
            case DataType::String:
                AddKey(std::get_if<std::string>(&v.oValue));
                break;
            case DataType::StringArray:
                if (auto* a = std::get_if<DataList<std::string>>(&v.oValue); a && *a)
                    for (const auto& s : **a) AddKey(&s);
                break;
            case DataType::Object:
                if (auto* o = std::get_if<DataObjectRef>(&v.oValue)) UpdateKeys(o->get());
                break;
            case DataType::ObjectArray:
                if (auto* a = std::get_if<DataList<DataObjectRef>>(&v.oValue); a && *a)
                    for (const auto& n : **a) UpdateKeys(n.get());
                break;
            case DataType::ObjectArray2:
                if (auto* a = std::get_if<DataList<std::vector<DataObjectRef>>>(&v.oValue); a && *a)
                    for (const auto& row : **a)
                        for (const auto& n : row) UpdateKeys(n.get());
                break;
            default:
                break;
        }
    }
}

std::optional<std::vector<uint8_t>> DataObject::ToBytes(const DataObject* root) {
    if (!root) return std::nullopt;
    auto& c = codec();
    c.clearTables();
    UpdateKeys(root);
    // Counted after duplicates are merged: 10000 texts pass and 10001 are refused. The limit also
    // keeps indices well inside the signed 16-bit range.
    if (c.readStringTable.size() > size_t(MAX_TEXTS)) {
        road_log::error(fmt::format("TOO MANY KEYS!!!! {}", c.readStringTable.size()));
        return std::vector<uint8_t>();
    }
    BinaryWriter bw;
    bw.writeInt32(VERSION);
    bw.writeInt32(int32_t(c.readStringTable.size()));
    // The table precedes the records because the reader needs it to resolve the very first key.
    for (const auto& s : c.readStringTable) bw.writeString(s);
    root->ToBytes(&bw);
    c.clearTables();
    return bw.take();
}

// Writes only the record itself, with no version or table. The write table must already hold the
// texts of this subtree, as the static `ToBytes` arranges.
void DataObject::ToBytes(BinaryWriter* bw) const {
    if (!bw) {
        road_log::error("BW is Null");
        return;
    }
    // The type is narrowed to 16 bits, so it must lie between -32768 and 32767 to read back
    // unchanged.
    bw->writeInt16(static_cast<int16_t>(type));
    for (const DataValue& v : data) writeValue(*bw, v);
    bw->writeInt16(int16_t(DataType::EndOfObject));
}

DataObjectRef DataObject::FromBytes(std::span<const uint8_t> bytes) {
    BinaryReader br(bytes);
    auto& c = codec();
    c.currentVersion = br.readInt32();
    // Stops before anything after the version is interpreted, as a newer layout is unknown. Null
    // thus means "too new", while damaged data is reported by an exception.
    if (c.currentVersion > VERSION) return nullptr;
    // Older files have no table; their root record follows the version directly.
    if (c.currentVersion >= VERSION_USE_STRING_TABLE) {
        c.readStringTable.clear();
        int32_t count = br.readInt32();
        br.requireCount(count, 1, "string table size");
        for (int32_t i = 0; i < count; ++i) c.readStringTable.push_back(br.readString());
    }
    return FromBytes(br);
}

std::string DataObject::ReadStringFromBR(BinaryReader& br) {
    auto& c = codec();
    if (c.currentVersion < VERSION_USE_STRING_TABLE) return br.readString();
    int16_t index = br.readInt16();
    // With a table of 3 texts, only indices 0 to 2 pass; a negative or larger one would read
    // outside the vector.
    if (index < 0 || size_t(index) >= c.readStringTable.size())
        throw DataReadError(
            fmt::format("text index {} outside a table of {}", index, c.readStringTable.size()));
    return c.readStringTable[size_t(index)];
}

// Reads the type, then tagged values until the end tag. Nested records come back through this same
// function, so each one consumes exactly its own bytes and leaves the reader at the next item.
DataObjectRef DataObject::FromBytes(BinaryReader& br, int depth) {
    // Bounds the recursion, so that deeply nested data ends in an exception instead of exhausting
    // the stack: level 64 is read, level 65 throws.
    if (depth > MAX_DEPTH) throw DataReadError(fmt::format("records nest deeper than {} levels", MAX_DEPTH));
    DataObjectRef node = DataSerializerPool::GetDataObject();
    node->type = readTag(br);
    // The count is checked against the smallest size of an element before the caller allocates for
    // it, so a corrupt number does not turn into a huge allocation.
    auto readCount = [&](size_t minBytes, std::string_view what) {
        int32_t n = br.readInt32();
        br.requireCount(n, minBytes, what);
        return size_t(n);
    };
    auto readRecords = [&](size_t n) {
        std::vector<DataObjectRef> nodes;
        nodes.reserve(n);
        for (size_t i = 0; i < n; ++i) nodes.push_back(FromBytes(br, depth + 1));
        return nodes;
    };
    for (;;) {
        int32_t tag = readTag(br);
        switch (DataType(tag)) {
            case DataType::EndOfObject:
                return node;
            case DataType::Int_Zero:
                node->SetInt(ReadStringFromBR(br), 0);
                break;
            case DataType::Int_One:
                node->SetInt(ReadStringFromBR(br), 1);
                break;
            case DataType::Int_MinusOne:
                node->SetInt(ReadStringFromBR(br), -1);
                break;
            case DataType::Int: {
                // The key is read into a local first because C++ does not fix the order in which
                // arguments are evaluated. With both reads inside the `SetInt` call, the value's
                // bytes could be taken for the key. The cases below follow the same pattern.
                std::string key = ReadStringFromBR(br);
                node->SetInt(std::move(key), br.readInt32());
                break;
            }
            case DataType::Float: {
                std::string key = ReadStringFromBR(br);
                node->SetFloat(std::move(key), br.readFloat());
                break;
            }
            case DataType::String: {
                std::string key = ReadStringFromBR(br);
                node->SetString(std::move(key), ReadStringFromBR(br));
                break;
            }
            case DataType::Object: {
                std::string key = ReadStringFromBR(br);
                node->SetDataObject(std::move(key), FromBytes(br, depth + 1));
                break;
            }
            case DataType::IntArray: {
                std::string key = ReadStringFromBR(br);
                size_t n = readCount(4, "int count");
                // The list is filled by index, so it must come with at least `n` elements; the
                // loop does not grow it.
                DataList<int32_t> a = DataSerializerPool::GetIntArray(int(n));
                for (size_t i = 0; i < n; ++i) (*a)[i] = br.readInt32();
                node->SetIntArray(std::move(key), std::move(a));
                break;
            }
            case DataType::FloatArray: {
                std::string key = ReadStringFromBR(br);
                size_t n = readCount(4, "float count");
                DataList<float> a = DataSerializerPool::GetFloatArray(int(n));
                for (size_t i = 0; i < n; ++i) (*a)[i] = br.readFloat();
                node->SetFloatArray(std::move(key), std::move(a));
                break;
            }
            case DataType::StringArray: {
                std::string key = ReadStringFromBR(br);
                size_t n = readCount(minTextBytes(), "text count");
                auto a = makeDataList<std::string>(n);
                for (size_t i = 0; i < n; ++i) (*a)[i] = ReadStringFromBR(br);
                node->SetStringArray(std::move(key), std::move(a));
                break;
            }
            case DataType::ObjectArray: {
                std::string key = ReadStringFromBR(br);
                // Each element needs at least a type and an end tag: 4 bytes in the short layout,
                // 8 in the older one. A "chunks" list of 3 records ends up as a table with one row
                // of 3.
                size_t n = readCount(minRecordBytes(), "record count");
                auto nodes = std::make_shared<std::vector<DataObjectRef>>(readRecords(n));
                // Files that kept one track of chunks as a plain array read as one track.
                if (key == "chunks")
                    node->SetDataObjectArray2(
                        std::move(key), std::make_shared<std::vector<std::vector<DataObjectRef>>>(
                                            std::vector<std::vector<DataObjectRef>>{std::move(*nodes)}));
                else
                    node->SetDataObjectArray(std::move(key), std::move(nodes));
                break;
            }
            case DataType::ObjectArray2: {
                std::string key = ReadStringFromBR(br);
                // Every row starts with its own 32-bit count, so 4 bytes is the least a row can
                // take, even an empty one.
                size_t rows = readCount(4, "row count");
                auto table = std::make_shared<std::vector<std::vector<DataObjectRef>>>();
                table->reserve(rows);
                for (size_t r = 0; r < rows; ++r)
                    table->push_back(readRecords(readCount(minRecordBytes(), "record count")));
                node->SetDataObjectArray2(std::move(key), std::move(table));
                break;
            }
            default:
                // Unknown tags carry no payload: the next bytes are the next tag.
                break;
        }
    }
}
