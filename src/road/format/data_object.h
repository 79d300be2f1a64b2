// The keyed record format of road segment files: a tree of records, each a
// record type and an ordered list of keyed values, and its byte codec.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "road/format/data_list.h"

class BinaryReader;
class BinaryWriter;
class DataObject;

/// Nodes are shared: most come from the node pool, which owns them and
/// empties them at the end of each top-level serialiser call.
using DataObjectRef = std::shared_ptr<DataObject>;

class DataObject {
public:
    /// The kind of a value. The numbers are also the tags stored in the file.
    enum class DataType : int32_t {
        Int = 0,
        Float = 1,
        String = 2,
        Object = 3,
        IntArray = 4,
        FloatArray = 5,
        StringArray = 6,
        ObjectArray = 7,
        ObjectArray2 = 8,
        Int_Zero = 100,      ///< file only: Int 0
        Int_One = 101,       ///< file only: Int 1
        Int_MinusOne = 102,  ///< file only: Int -1
        Null = 998,          ///< never written; read like an unknown tag
        EndOfObject = 999,   ///< file only: ends a record
    };

    /// Payload of the kinds other than Int and Float. `std::monostate` is a
    /// null payload, which the writer leaves out (the key is then absent).
    using Payload =
        std::variant<std::monostate, std::string, DataList<int32_t>, DataList<float>, DataList<std::string>,
                     DataObjectRef, DataList<DataObjectRef>, DataList<std::vector<DataObjectRef>>>;

    /// One keyed value; copied by value.
    struct DataValue {
        std::string key;
        DataType type = DataType::Int;
        float fValue = 0;
        int32_t iValue = 0;
        Payload oValue;

        DataValue() = default;
        DataValue(std::string key, int32_t value) : key(std::move(key)), iValue(value) {}
        DataValue(std::string key, float value) : key(std::move(key)), type(DataType::Float), fValue(value) {}
        DataValue(std::string key, DataType type, Payload value)
            : key(std::move(key)), type(type), oValue(std::move(value)) {}
    };

    /// The all-zero entry, which blanks entries as a node is cleared.
    static const DataValue emptyDataValue;

    /// Format version written, and the newest read.
    static constexpr int32_t VERSION = 4097;
    /// From this version on record types and tags are 16-bit (32-bit before).
    static constexpr int32_t VERSION_USE_SHORT_DATA_TYPE = 4097;
    /// From this version on keys and texts are string-table indices (inline before).
    static constexpr int32_t VERSION_USE_STRING_TABLE = 4097;
    /// Most distinct texts (keys and text values) one file may hold.
    static constexpr int MAX_TEXTS = 10000;
    /// Deepest nesting of records a read accepts; the root is level 1.
    static constexpr int MAX_DEPTH = 64;

    int32_t type = 0;  ///< record type from the record's factory; stored in 16 bits
    std::vector<DataValue> data;

    // Tree access. Lookups find the first value of a key and never convert
    // between kinds: a key stored with another kind gives the default.
    bool FindValue(std::string_view key, DataValue& value) const;
    const DataValue* Find(std::string_view key) const;
    /// Appends; a key already held is logged as "Duplicated key: " and kept twice.
    void AddValue(DataValue value);

    int32_t GetInt(std::string_view key, int32_t defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::optional<std::string> GetString(std::string_view key, std::optional<std::string> defaultValue) const;
    DataObjectRef GetDataObject(std::string_view key, DataObjectRef defaultValue) const;
    DataList<int32_t> GetIntArray(std::string_view key, DataList<int32_t> defaultValue) const;
    DataList<float> GetFloatArray(std::string_view key, DataList<float> defaultValue) const;
    DataList<std::string> GetStringArray(std::string_view key, DataList<std::string> defaultValue) const;
    DataList<DataObjectRef> GetDataObjectArray(std::string_view key,
                                               DataList<DataObjectRef> defaultValue) const;
    DataList<std::vector<DataObjectRef>> GetDataObjectArray2(
        std::string_view key, DataList<std::vector<DataObjectRef>> defaultValue) const;

    void SetInt(std::string key, int32_t value);
    void SetFloat(std::string key, float value);
    /// A null text is stored as such and left out when written.
    void SetString(std::string key, std::optional<std::string> value);
    void SetDataObject(std::string key, DataObjectRef value);
    void SetIntArray(std::string key, DataList<int32_t> value);
    void SetFloatArray(std::string key, DataList<float> value);
    void SetStringArray(std::string key, DataList<std::string> value);
    void SetDataObjectArray(std::string key, DataList<DataObjectRef> value);
    void SetDataObjectArray2(std::string key, DataList<std::vector<DataObjectRef>> value);

    /// Type 0, no values; capacity is kept for reuse by the node pool.
    void Clear();

    // Codec. Process-wide state, main thread only, not re-entrant.

    /// The whole file for the tree under `root`: nullopt for a null root, an
    /// empty vector when the tree holds more than `MAX_TEXTS` texts.
    static std::optional<std::vector<uint8_t>> ToBytes(const DataObject* root);
    /// The root record of a file, or null for a version newer than `VERSION`.
    /// Nodes come from the node pool. Throws `DataReadError` on bad data.
    static DataObjectRef FromBytes(std::span<const uint8_t> bytes);
    /// One record at the reader's position, `depth` levels deep (root 1).
    static DataObjectRef FromBytes(BinaryReader& br, int depth = 1);
    /// One key or text: inline in the older layout, else a table entry.
    static std::string ReadStringFromBR(BinaryReader& br);
    /// Writes this record; with no writer logs "BW is Null" and writes nothing.
    void ToBytes(BinaryWriter* bw) const;
    /// Enters the keys and texts of the tree into the write table, depth
    /// first, a value's key before its contents.
    static void UpdateKeys(const DataObject* dataObject);
    static void AddKey(const std::string* key);

    /// Version of the data being read, set by `FromBytes`.
    static int32_t CurrentVersion();
    /// The string table: filled by a read (kept until the next read or
    /// write), or built in first-use order while writing.
    static const std::vector<std::string>& StringTable();
};
