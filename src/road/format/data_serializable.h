// The contract of every stored road record, and the factories that make
// records for the record types stored in the file.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <variant>

#include <glm/glm.hpp>

class DataSerializer;
struct Color32;

/// A stored record. `Serialize` names the stored fields in a fixed order, one
/// `serializer.Serialize(key, field, ...)` call each; the same call reads and
/// writes, and the order of the calls is the order of the values in the file.
class IDataSerializable {
public:
    virtual ~IDataSerializable() = default;
    virtual void Serialize(DataSerializer& serializer) = 0;
};

/// Maps records to the record type numbers stored for them, and back.
/// Factories hold no state; one instance of each lives for the process.
class IDataSerializableFactory {
public:
    virtual ~IDataSerializableFactory() = default;
    /// The record type number to store for `data`.
    virtual int32_t GetSerializableType(const IDataSerializable& data) const = 0;
    /// A new record for a stored number, ready to be filled; null when this
    /// factory cannot build that number.
    virtual std::shared_ptr<IDataSerializable> GetInstance(int32_t type) const = 0;
    /// Every number this factory builds, with its display name.
    virtual std::map<int32_t, std::string> GetTypes() const = 0;
};

/// Editing annotation of a stored field: its display name, options and, for
/// value records, its default. All options true, everything else empty.
struct DataSerializable {
    const IDataSerializableFactory* factory = nullptr;  ///< makes the records held in the field
    const char* editorName = nullptr;
    int32_t defaultValueInt = 0;
    float defaultValueFloat = 0;
    const char* defaultValueString = nullptr;
    float defaultValueV1 = 0, defaultValueV2 = 0, defaultValueV3 = 0;
    bool inlineEditing = true, editable = true, visible = true;
};

/// One annotated field of a value record's field table. The member pointer's
/// type selects the default applied; `std::monostate` marks a field (a
/// rotation, a bool, an enum, a nested record) that gets none.
template <class T>
struct DataField {
    const char* name;
    std::variant<std::monostate, int32_t T::*, float T::*, std::string T::*, glm::vec2 T::*, glm::vec3 T::*,
                 Color32 T::*>
        member;
    DataSerializable annotation;
};

/// A value record: copied on assignment, never null, made by its factory as
/// an all-zero value with its annotated defaults applied. It lists its
/// annotated fields in `static std::span<const DataField<T>> DataFields()`;
/// its own member initialisers must leave every field zero.
template <class T>
concept DataValueRecord = std::derived_from<T, IDataSerializable> && requires {
    { T::DataFields() } -> std::convertible_to<std::span<const DataField<T>>>;
};

namespace data_defaults {
/// Opaque white, whatever the annotation holds.
void setWhite(Color32& colour);
}  // namespace data_defaults

/// The factory of a record type with a single kind: every stored number makes
/// a new T, and every T is stored as 0.
template <class T>
class DefaultDataSerializableFactory : public IDataSerializableFactory {
public:
    static const DefaultDataSerializableFactory& Instance() {
        static const DefaultDataSerializableFactory factory;
        return factory;
    }

    int32_t GetSerializableType(const IDataSerializable&) const override { return 0; }

    std::shared_ptr<IDataSerializable> GetInstance(int32_t) const override {
        return SetDefaultValues(std::make_shared<T>());
    }

    std::map<int32_t, std::string> GetTypes() const override { return {{0, "默认"}}; }

    /// Applies a value record's annotated defaults; anything else unchanged.
    static std::shared_ptr<IDataSerializable> SetDefaultValues(std::shared_ptr<IDataSerializable> data) {
        if constexpr (DataValueRecord<T>) {
            if (auto* value = dynamic_cast<T*>(data.get())) applyDefaults(*value);
        }
        return data;
    }

private:
    static void applyDefaults(T& value) {
        for (const DataField<T>& field : T::DataFields()) {
            const DataSerializable& a = field.annotation;
            std::visit(
                [&](auto member) {
                    using M = decltype(member);
                    if constexpr (std::is_same_v<M, int32_t T::*>)
                        value.*member = a.defaultValueInt;
                    else if constexpr (std::is_same_v<M, float T::*>)
                        value.*member = a.defaultValueFloat;
                    else if constexpr (std::is_same_v<M, std::string T::*>)
                        value.*member = a.defaultValueString ? a.defaultValueString : "";
                    else if constexpr (std::is_same_v<M, glm::vec2 T::*>)
                        value.*member = glm::vec2(a.defaultValueV1, a.defaultValueV2);
                    else if constexpr (std::is_same_v<M, glm::vec3 T::*>)
                        value.*member = glm::vec3(a.defaultValueV1, a.defaultValueV2, a.defaultValueV3);
                    else if constexpr (std::is_same_v<M, Color32 T::*>)
                        data_defaults::setWhite(value.*member);
                },
                field.member);
        }
    }
};
