/*
 * Stores the field tables and named factories that record types register at startup, and answers
 * queries about a record's fields from them. A query takes the record's dynamic type, builds a
 * description from its table once, and keeps it for the rest of the run. Cached descriptions point
 * into the tables, so a type's table must be registered before its first query and not replaced
 * afterwards. The caches are filled without a lock, so queries belong on one thread.
 */
#include "road/editing/reflection_utils.h"

#include <unordered_map>

#include "road/editing/data_serializable_behavior.h"

namespace {

// A local static is built on first use, so registration from another file's static initialiser
// works whatever order the files are initialised in.
std::unordered_map<std::type_index, std::vector<RecordField>>& tables() {
    static std::unordered_map<std::type_index, std::vector<RecordField>> all;
    return all;
}
std::map<std::string, const IDataSerializableFactory*>& factories() {
    static std::map<std::string, const IDataSerializableFactory*> all;
    return all;
}

// Filled on first request and never emptied; misses are kept too.
std::unordered_map<std::type_index, std::vector<DataSerializableArrayInfo>> cachedArrayFields;
std::unordered_map<std::type_index, std::vector<DataSerializableNonInlineInfo>> cachedNonInlineFields;
std::unordered_map<std::type_index, std::map<std::string, const RecordField*>> cachedFieldsDataSerializable;

}  // namespace

const std::vector<RecordField>& RecordFields::of(std::type_index type) {
    static const std::vector<RecordField> none;
    auto found = tables().find(type);
    return found == tables().end() ? none : found->second;
}

// Replaces the whole vector, which would leave earlier pointers to this type's fields dangling.
void RecordFields::add(std::type_index type, std::vector<RecordField> fields) {
    tables()[type] = std::move(fields);
}

const IDataSerializableFactory* RecordFields::factory(const std::string& name) {
    auto found = factories().find(name);
    return found == factories().end() ? nullptr : found->second;
}

std::string RecordFields::factoryName(const IDataSerializableFactory* factory) {
    if (!factory) return {};
    // Compares addresses. The map is sorted, so a factory registered under two names reports the
    // alphabetically first.
    for (const auto& [name, known] : factories())
        if (known == factory) return name;
    return {};
}

void RecordFields::addFactory(const std::string& name, const IDataSerializableFactory& factory) {
    factories()[name] = &factory;
}

const std::vector<DataSerializableArrayInfo>& ReflectionUtils::GetArrayFieldsFromCache(std::type_index type) {
    // An empty result counts as found too, so a type without a table is looked up there only once.
    if (auto found = cachedArrayFields.find(type); found != cachedArrayFields.end()) return found->second;
    std::vector<DataSerializableArrayInfo> infos;
    for (const RecordField& field : RecordFields::of(type)) {
        const DataSerializable& a = field.annotation;
        DataSerializableArrayInfo info{.field = &field,
                                       .niceFieldName = DataSerializableBehavior::NiceFieldName(field.name),
                                       .editable = a.editable,
                                       .visible = a.visible};
        if (field.kind == RecordField::Kind::Records || field.kind == RecordField::Kind::RecordRows) {
            if (!a.factory) continue;  // a list without a factory is not edited
            info.factory = a.factory;
            info.elementType = field.elementType;
            info.elementIsArray = field.kind == RecordField::Kind::RecordRows;
        } else if (field.kind == RecordField::Kind::Record) {
            // Only a marker: factory and elementType stay unset, and GetArrayFields puts the
            // record's own lists in its place.
            info.isIDataSerializable = true;
        } else {
            continue;
        }
        infos.push_back(std::move(info));
    }
    return cachedArrayFields.emplace(type, std::move(infos)).first->second;
}

std::vector<DataSerializableArrayInfo> ReflectionUtils::GetArrayFields(IDataSerializable* record) {
    std::vector<DataSerializableArrayInfo> out;
    if (!record) return out;
    // This reference must outlive the lookup for nested records below, which may insert into the
    // same cache. An unordered_map keeps references to its elements through a rehash; a container
    // that moves them would break the loop.
    for (const DataSerializableArrayInfo& cached : GetArrayFieldsFromCache(typeid(*record))) {
        if (!cached.isIDataSerializable) {
            // Works on a copy, because the cached description is shared by all records of the type
            // and must keep its null data.
            DataSerializableArrayInfo info = cached;
            info.data = record;
            out.push_back(std::move(info));
            continue;
        }
        // A nested record lends its lists, one level down.
        RecordPtr nested = cached.field->getRecord ? cached.field->getRecord(*record) : nullptr;
        if (!nested) continue;
        for (const DataSerializableArrayInfo& inner : GetArrayFieldsFromCache(typeid(*nested))) {
            if (inner.isIDataSerializable) continue;
            DataSerializableArrayInfo info = inner;
            info.data = nested.get();
            info.niceFieldName = cached.niceFieldName + "." + inner.niceFieldName;
            out.push_back(std::move(info));
        }
    }
    return out;
}

const std::vector<DataSerializableNonInlineInfo>& ReflectionUtils::GetNonInlineFieldsFromCache(
    std::type_index type) {
    if (auto found = cachedNonInlineFields.find(type); found != cachedNonInlineFields.end())
        return found->second;
    std::vector<DataSerializableNonInlineInfo> infos;
    for (const RecordField& field : RecordFields::of(type)) {
        // Inline records are left out; lists and plain values never qualify.
        if (field.kind != RecordField::Kind::Record || field.annotation.inlineEditing) continue;
        infos.push_back({.factory = field.annotation.factory,
                         .field = &field,
                         .niceFieldName = DataSerializableBehavior::NiceFieldName(field.name)});
    }
    return cachedNonInlineFields.emplace(type, std::move(infos)).first->second;
}

std::vector<DataSerializableNonInlineInfo> ReflectionUtils::GetNonInlineFields(IDataSerializable* record) {
    std::vector<DataSerializableNonInlineInfo> out;
    if (!record) return out;
    for (const DataSerializableNonInlineInfo& cached : GetNonInlineFieldsFromCache(typeid(*record))) {
        // Asks for the record only to learn whether there is one, and drops the result. For fields
        // made by ownObject that is a temporary copy.
        if (!cached.field->getRecord || !cached.field->getRecord(*record)) continue;
        DataSerializableNonInlineInfo info = cached;
        // The owner of the field, not the nested record, since the field's getRecord and setRecord
        // take the owner.
        info.data = record;
        out.push_back(std::move(info));
    }
    return out;
}

const RecordField* ReflectionUtils::GetField(const IDataSerializable* record, const std::string& name,
                                             std::type_index type) {
    if (!record) return nullptr;
    // Keyed by name alone, without the requested type, so one entry serves requests for any type.
    // A name that is not in the table is kept as null.
    auto& byName = cachedFieldsDataSerializable[typeid(*record)];
    auto found = byName.find(name);
    if (found == byName.end()) {
        const RecordField* field = nullptr;
        // Runs to the end, so the last field wins if two share a name.
        for (const RecordField& f : RecordFields::of(typeid(*record)))
            if (f.name == name) field = &f;
        found = byName.emplace(name, field).first;
    }
    // The type is checked on each call. Asking a TrackChunk for waypoints as
    // DataList<std::shared_ptr<TrackWaypoint>> gives null, because the field is declared as
    // DataList<TrackWaypoint>.
    return found->second && found->second->declaredType == type ? found->second : nullptr;
}
