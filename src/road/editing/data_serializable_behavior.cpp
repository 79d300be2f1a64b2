/*
 * Turns stored text into records, records into a tree of child objects, and the tree back into
 * text. Init decodes the text on first need, CreateProxyObjects lays out the record's list and
 * record fields as children, SaveProxyObjects writes those children back into the record, and
 * SaveEncodedData encodes it. In the editor FrameStep drives this: a changed transform or hook
 * edit is stored on the object itself first, then on its owner, whose record contains it. An array
 * object also watches its children and has the owner stored when one appears or goes. Fields find
 * their objects by name, and list elements are ordered by the number at the start of theirs, so
 * names are data here.
 */
#include "road/editing/data_serializable_behavior.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

#include "engine/core/fault.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "road/editing/custom_data_serializable_behavior.h"
#include "road/editing/editing.h"
#include "road/format/data_serializer.h"
#include "road/format/records/build_group_data.h"
#include "road/format/records/obstacle_group_data.h"
#include "road/format/road_log.h"

namespace {

constexpr const char* kModulePrefix = "PendraDll.";

/// Calls `method` on the first component of `object` registered as `component`; nothing without one.
void sendTo(SceneObject& object, std::string_view component, std::string_view method) {
    // The loop ends right after the call, so it never goes on over a component list that the
    // called method may have changed. A component being destroyed is passed over, and a live one
    // of the same type further on still gets the call.
    for (Component* c : object.components()) {
        if (c->destroying() || c->typeName() != component) continue;
        Faults::guard(method, &object, c, [&] { TypeRegistry::call(*c, method, {}); });
        return;
    }
}

/// The whole number before the first "-" of an element's name; 0 when there is none.
int elementNumber(const std::string& name) {
    // "12-Foo" gives 12 and a bare "3" gives 3, since without a dash the whole name is taken.
    // "12a-Foo", "-5" and a number too large for int all give 0. The cut at the first dash also
    // means the result is never negative.
    const std::string_view head = std::string_view(name).substr(0, name.find('-'));
    int number = 0;
    const auto [end, error] = std::from_chars(head.data(), head.data() + head.size(), number);
    return error == std::errc() && end == head.data() + head.size() ? number : 0;
}

// The squared distance is compared, so vectors closer than 0.00001 units count as equal. This
// keeps rounding noise in a transform from marking a record as changed.
bool sameVector(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}
bool sameRotation(glm::quat a, glm::quat b) { return glm::dot(a, b) > 0.999999f; }

/// Stores the element's (or the row's) records in a child array object.
void fillArray(DataSerializableArrayBehavior& array, const std::optional<RecordArray>& records) {
    array.CreateProxyObjects(records);
}

// The name is the only tie between a record field and its object. A child renamed in the scene is
// no longer found, and its field then keeps the stored value on saving.
SceneObject* childNamed(SceneObject& parent, const std::string& name) {
    for (SceneObject* child : parent.children())
        if (!child->destroying() && child->name() == name) return child;
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- the record holder

void DataSerializableBehavior::describe(Type<DataSerializableBehavior>& type) {
    type.field("encodedData", &DataSerializableBehavior::encodedData);
    type.field("isShowGizmos", &DataSerializableBehavior::isShowGizmos);
}
RIPPLE_TYPE(DataSerializableBehavior);

DataSerializableBehavior::~DataSerializableBehavior() = default;

void DataSerializableBehavior::Init() {
    // A held record wins over the text, so repeated calls do not drop edits. While the text yields
    // no record, each call tries to decode it again.
    if (!GetDataSerializable()) LoadEncodedData(encodedData);
}

void DataSerializableBehavior::LoadEncodedData(const std::string& data) {
    const IDataSerializableFactory* factory = GetFactory();
    if (data.empty() || !factory) {
        // The held record is replaced in every case, also by none when the text cannot be read, so
        // changes not yet stored are lost on loading.
        SetDataSerializable(nullptr);
        return;
    }
    std::optional<std::vector<uint8_t>> bytes = editing::fromBase64(data);
    SetDataSerializable(bytes ? DataSerializer::Deserialize(*bytes, *factory) : nullptr);
}

std::optional<std::string> DataSerializableBehavior::SaveEncodedData() {
    const IDataSerializableFactory* factory = GetFactory();
    RecordPtr record = GetDataSerializable();
    if (!factory || !record) return std::string();
    // Edits made below this object live in the child proxies, so the tree has to be folded into
    // the record before its bytes are taken. Passing false leaves out the capture of group
    // content, which belongs to an explicit save.
    SaveProxyObjects(false);
    std::optional<std::vector<uint8_t>> bytes = DataSerializer::Serialize(*record, factory);
    // An existing record that yields zero bytes counts as a failure. Returning an empty string
    // here would tell the caller that there is no record and let it overwrite good text.
    if (!bytes || bytes->empty()) {
        road_log::error("The record of " + object().path() +
                        " could not be encoded; its stored text is kept");
        return std::nullopt;
    }
    return editing::toBase64(*bytes);
}

void DataSerializableBehavior::UpdateEncodedDataThroughSerializedObject() {
    if (!editorEvent) {
        road_log::error("Editor event is not exist!!");
        return;
    }
    editorEvent(*this);
}

const RecordField* DataSerializableBehavior::GetField(const std::string& name, std::type_index type) {
    Init();
    return ReflectionUtils::GetField(GetDataSerializable().get(), name, type);
}

std::string DataSerializableBehavior::NiceFieldName(const std::string& name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (i == 0) {
            out += static_cast<char>(std::toupper(c));
            continue;
        }
        // Each capital after the first character gets its own space, so "roadID" becomes "Road I
        // D". The character is held as unsigned char because isupper and toupper are undefined for
        // negative values.
        if (std::isupper(c)) out += ' ';
        out += name[i];
    }
    return out;
}

// The record is changed in place and the same pointer is returned. The dirty flag is only ever
// raised here, never cleared, so the caller sets it to false beforehand and can collect further
// changes in it.
RecordPtr DataSerializableBehavior::UpdateDataFromTransform(RecordPtr data, bool& dirty) {
    if (!data) return data;
    SceneObject& o = object();
    auto copy = [&](const char* name, auto local, auto same) {
        using V = decltype(local);
        const RecordField* field = ReflectionUtils::GetField(data.get(), name, typeid(V));
        // A record without a readable and writable field of this name and exact type is left
        // alone, so a record may carry a position but no scale.
        if (!field || !field->get || !field->set) return;
        const std::any stored = field->get(*data);
        // If the stored position is (1, 0, 0) and the object stands at (2, 0, 0), the comparison
        // fails and the new value is written. A stored value of another type gives a null pointer
        // from any_cast and is written as well.
        if (const V* value = std::any_cast<V>(&stored); value && same(*value, local)) return;
        field->set(*data, std::any(local));
        dirty = true;
    };
    copy("position", o.localPosition(), sameVector);
    copy("scale", o.localScale(), sameVector);
    copy("rotation", o.localRotation(), sameRotation);
    return data;
}

DataSerializableBehavior* DataSerializableBehavior::FindParentWithDataOfType(
    const std::function<bool(IDataSerializable&)>& matches, SceneObject* from) {
    // Ancestors are not initialised on the way up, so one that holds no record yet is passed over
    // even if it has stored text.
    for (SceneObject* o = from ? from->parent() : nullptr; o; o = o->parent()) {
        DataSerializableBehavior* behavior = o->getComponent<DataSerializableBehavior>();
        if (!behavior) continue;
        RecordPtr record = behavior->GetDataSerializable();
        if (record && matches(*record)) return behavior;
    }
    return nullptr;
}

DataSerializableArrayBehavior* DataSerializableBehavior::GetArrayBehavior(const std::string& fieldName) {
    RecordPtr record = GetDataSerializable();
    if (!record) return nullptr;
    for (const DataSerializableArrayInfo& info : ReflectionUtils::GetArrayFields(record.get())) {
        // Callers give the field's declared name while the child objects carry the display name,
        // so the field list is used to get from one to the other.
        if (info.field->name != fieldName) continue;
        SceneObject* child = childNamed(object(), info.niceFieldName);
        return child ? child->getComponent<DataSerializableArrayBehavior>() : nullptr;
    }
    return nullptr;
}

CustomDataSerializableBehavior* DataSerializableBehavior::GetCustomDataSerializableBehavior() {
    UpdateCustomDataSerializableBehavior();
    return lastCustomDataSerializableBehavior.get();
}

void DataSerializableBehavior::UpdateCustomDataSerializableBehavior() {
    Init();
    RecordPtr a = GetDataSerializable();
    // The choice of hooks depends on the record's dynamic type alone. When another record of the
    // same type takes its place, this member keeps pointing at the earlier one, and the hooks'
    // Init is not run again. Hooks therefore should work on the record passed to each call, not on
    // one remembered from Init.
    const RecordPtr& b = lastCustomDataSerializableBehaviorData;
    if (!a && !b) return;
    if (a && b && typeid(*a) == typeid(*b)) return;  // a new record of the same kind keeps its hooks
    lastCustomDataSerializableBehaviorData = a;
    lastCustomDataSerializableBehavior = CustomDataSerializableBehaviorFactory::GetCustomBehavior(a.get());
    if (a && lastCustomDataSerializableBehavior) lastCustomDataSerializableBehavior->Init(*this, *a);
}

void DataSerializableBehavior::CreateProxyObjects() {
    // Every child goes, including objects that do not come from the record, so content that still
    // has to be captured must be saved before this call.
    RemoveProxyObjects();
    if (RecordPtr record = GetDataSerializable()) CreateProxyObjects(object(), *record);
}

// The loop relies on destroyImmediate taking the child out of the list at once. With a deferred
// destroy the child count would not fall and the loop would not end.
void DataSerializableBehavior::RemoveProxyObjects() {
    while (object().childCount() > 0) destroyImmediate(*object().child(object().childCount() - 1));
}

void DataSerializableBehavior::SaveProxyObjects(bool isSaveButton) {
    if (RecordPtr record = GetDataSerializable()) SaveProxyObjects(object(), *record, isSaveButton);
}

// List fields come first, then the record fields edited on their own objects, and the latter
// recurse into the same function. An existing list or record object is filled again rather than
// replaced, while the object of a list of lists is built anew.
void DataSerializableBehavior::CreateProxyObjects(SceneObject& parentTransform, IDataSerializable& record) {
    for (const DataSerializableArrayInfo& d : ReflectionUtils::GetArrayFields(&record)) {
        if (!d.visible) continue;
        if (d.elementIsArray) {
            std::optional<std::vector<RecordArray>> rows = d.field->getRows(*d.data);
            // An empty list gets no object unless it is editable. An editable one needs the empty
            // object as the place where the user adds the first element.
            if ((!rows || rows->empty()) && !d.editable) continue;
            if (SceneObject* existing = childNamed(parentTransform, d.niceFieldName))
                destroyImmediate(*existing);
            DataSerializableArrayBehavior& outer = DataSerializableArrayBehavior::CreateDataSerializableArray(
                parentTransform, d.factory, d.niceFieldName, true);
            if (!rows) continue;
            // Rows are named by index, so two rows of a field shown as "Lanes" become "0-Lanes"
            // and "1-Lanes".
            for (size_t j = 0; j < rows->size(); ++j)
                fillArray(DataSerializableArrayBehavior::CreateDataSerializableArray(
                              outer.object(), d.factory, std::to_string(j) + "-" + d.niceFieldName, false),
                          (*rows)[j]);
            continue;
        }
        std::optional<RecordArray> list = d.field->getList(*d.data);
        if ((!list || list->empty()) && !d.editable) continue;
        SceneObject* existing = childNamed(parentTransform, d.niceFieldName);
        DataSerializableArrayBehavior* array =
            existing ? existing->getComponent<DataSerializableArrayBehavior>() : nullptr;
        if (!existing)
            array = &DataSerializableArrayBehavior::CreateDataSerializableArray(parentTransform, d.factory,
                                                                                d.niceFieldName, false);
        // The pointer is null when a child has the field's name but no array component. The field
        // is then skipped, and no second object of that name is made beside it.
        if (array) fillArray(*array, list);
    }
    // Unlike an empty list, a record field without a record still gets a proxy object, which holds
    // nothing until a record is set.
    for (const DataSerializableNonInlineInfo& d : ReflectionUtils::GetNonInlineFields(&record)) {
        RecordPtr rec = d.field->getRecord(*d.data);
        SceneObject* existing = childNamed(parentTransform, d.niceFieldName);
        DataSerializableProxyBehavior* proxy =
            existing ? existing->getComponent<DataSerializableProxyBehavior>() : nullptr;
        if (!existing)
            proxy = &DataSerializableProxyBehavior::CreateDataSerializableProxy(&parentTransform, rec,
                                                                                d.factory, d.niceFieldName);
        else if (proxy)
            proxy->SetDataSerializable(rec);
        if (proxy && rec) {
            // The children left from the previous record are dropped first, so that none of them
            // stays below a proxy that now holds another record.
            proxy->RemoveProxyObjects();
            CreateProxyObjects(proxy->object(), *rec);
        }
    }
}

void DataSerializableBehavior::SaveProxyObjects(SceneObject& parentTransform, IDataSerializable& record,
                                                bool isSaveButton) {
    for (const DataSerializableArrayInfo& d : ReflectionUtils::GetArrayFields(&record)) {
        SceneObject* child = childNamed(parentTransform, d.niceFieldName);
        DataSerializableArrayBehavior* array =
            child ? child->getComponent<DataSerializableArrayBehavior>() : nullptr;
        // The field keeps its value without an array object of its shape.
        if (!array || array->isArray2 != d.elementIsArray) continue;
        if (array->isArray2) {
            std::vector<RecordArray> rows;
            // Rows are taken in child order, not by the numbers in their names. A child without an
            // array component counts as an empty row, so the rows after it keep their index.
            for (SceneObject* row : child->children()) {
                if (row->destroying()) continue;
                auto* inner = row->getComponent<DataSerializableArrayBehavior>();
                rows.push_back(inner ? inner->SaveProxyObjects(isSaveButton) : RecordArray());
            }
            d.field->setRows(*d.data, std::move(rows));
        } else {
            RecordArray records = array->SaveProxyObjects(isSaveButton);
            // An empty array object of a field that held no list writes none back, so
            // that opening and saving a record leaves it as it was.
            if (records.empty() && !d.field->getList(*d.data)) continue;
            d.field->setList(*d.data, std::move(records));
        }
    }
    for (const DataSerializableNonInlineInfo& d : ReflectionUtils::GetNonInlineFields(&record)) {
        SceneObject* child = childNamed(parentTransform, d.niceFieldName);
        auto* proxy = child ? child->getComponent<DataSerializableProxyBehavior>() : nullptr;
        if (!proxy) continue;
        // The stored text of the field's proxy is what is written back.
        proxy->LoadEncodedData(proxy->encodedData);
        // List elements are saved from the record they hold, but here the reload has just replaced
        // it. An edit to such a proxy therefore has to reach its encodedData before the owner is
        // saved. If the text gives no record, the field keeps its value.
        if (RecordPtr rec = proxy->GetDataSerializable()) {
            SaveProxyObjects(proxy->object(), *rec, isSaveButton);
            d.field->setRecord(*d.data, rec);
        }
    }
}

// The transform is copied before the hooks run, so OnEdit sees the new position, scale and
// rotation. OnEdit may also return a different record, which is why the result is set on the
// component again below.
void DataSerializableBehavior::FrameStep() {
    if (editing::playing()) return;
    Init();
    UpdateCustomDataSerializableBehavior();
    bool dirty = false;
    RecordPtr record = GetDataSerializable();
    if (record) {
        record = UpdateDataFromTransform(record, dirty);
        if (record && lastCustomDataSerializableBehavior)
            record = lastCustomDataSerializableBehavior->OnEdit(*this, record, dirty);
    }
    if (!dirty) return;
    // The order matters: the editor event stores the record the component holds, so the record is
    // set first. The owner comes last because its save reads the text of record field proxies, and
    // stored earlier it would take in the old text.
    SetDataSerializable(record);
    UpdateEncodedDataThroughSerializedObject();
    if (DataSerializableBehavior* owner = GetParentDataSerializableBehavior())
        owner->UpdateEncodedDataThroughSerializedObject();
}

void DataSerializableBehavior::InterfaceStep() {
    if (editing::playing()) return;
    UpdateCustomDataSerializableBehavior();
    // The record is fetched after the hooks are updated, since that step runs Init and may only
    // then have decoded it.
    RecordPtr record = GetDataSerializable();
    if (lastCustomDataSerializableBehavior && record)
        lastCustomDataSerializableBehavior->OnInterface(*this, *record);
}

void DataSerializableBehavior::MarkStep() {
    if (editing::playing()) return;
    UpdateCustomDataSerializableBehavior();
    RecordPtr record = GetDataSerializable();
    // With isShowGizmos off, as it is by default, nothing is drawn, but the hooks have still been
    // brought up to date above.
    if (lastCustomDataSerializableBehavior && record && isShowGizmos)
        lastCustomDataSerializableBehavior->OnMarks(*this, *record);
}

void DataSerializableBehavior::SelectedMarkStep() {
    if (editing::playing()) return;
    UpdateCustomDataSerializableBehavior();
    RecordPtr record = GetDataSerializable();
    if (lastCustomDataSerializableBehavior && record && isShowGizmos)
        lastCustomDataSerializableBehavior->OnSelectedMarks(*this, *record);
}

// ---------------------------------------------------------------- proxies

void DataSerializableProxyBehavior::describe(Type<DataSerializableProxyBehavior>& type) {
    type.base<DataSerializableBehavior>();
    // Only the factory's name and the inherited fields are registered, not the factory pointer or
    // the record. GetFactory and Init find those again from the name and the text, so the name
    // must be set wherever the pointer is.
    type.field("factoryReflectionType", &DataSerializableProxyBehavior::factoryReflectionType);
}
RIPPLE_TYPE(DataSerializableProxyBehavior);

const IDataSerializableFactory* DataSerializableProxyBehavior::GetFactory() {
    // The lookup is done once, on first need. After that the pointer stays, and changing the name
    // has no effect.
    if (!factory && !factoryReflectionType.empty()) factory = RecordFields::factory(factoryReflectionType);
    return factory;
}

bool DataSerializableProxyBehavior::IsInsideArray() const {
    SceneObject* parent = object().parent();
    return parent && parent->getComponent<DataSerializableArrayBehavior>();
}

std::string DataSerializableProxyBehavior::RecordTypeName(const IDataSerializable* record) {
    if (!record) return "null";
    std::string name = typeid(*record).name();
    // The mangled name of a plain class is its length, then the name.
    size_t digits = 0;
    while (digits < name.size() && std::isdigit(static_cast<unsigned char>(name[digits]))) ++digits;
    // A global class ObstacleGroupData has the mangled name "17ObstacleGroupData", which is cut to
    // the part after 17. A name that does not begin with a digit, such as that of a class in a
    // namespace, is returned whole.
    return digits > 0 && digits < name.size() ? name.substr(digits) : name;
}

void DataSerializableProxyBehavior::UpdateName() {
    // Outside an array the object's name is what ties it to its record field, so it must not
    // change.
    if (!IsInsideArray()) return;
    Init();
    // The leading number is kept and the rest replaced: "3-null" takes its type's name after the
    // "3-" once a record is set. A name without a number gets 0.
    object().setName(std::to_string(elementNumber(object().name())) + "-" +
                     RecordTypeName(GetDataSerializable().get()));
}

DataSerializableBehavior* DataSerializableProxyBehavior::GetParentDataSerializableBehavior() {
    for (SceneObject* o = object().parent(); o; o = o->parent()) {
        DataSerializableBehavior* behavior = o->getComponent<DataSerializableBehavior>();
        if (behavior && !dynamic_cast<DataSerializableProxyBehavior*>(behavior)) return behavior;
    }
    return nullptr;
}

std::string DataSerializableProxyBehavior::GetType(const std::string& typeName) {
    // The full name is tried first, so a type registered with a dot in its name is found as it
    // stands. Otherwise only the part up to the first dot is dropped: "A.B.C" is looked up as
    // "B.C". An empty result means that no such type is registered.
    if (TypeRegistry::find(typeName)) return typeName;
    const size_t dot = typeName.find('.');
    if (dot == std::string::npos) return {};
    // Only the registry is asked: no library named by scene text is ever loaded.
    const std::string rest = typeName.substr(dot + 1);
    return TypeRegistry::find(rest) ? rest : std::string();
}

DataSerializableProxyBehavior& DataSerializableProxyBehavior::CreateDataSerializableProxy(
    SceneObject* parentTransform, RecordPtr data, const IDataSerializableFactory* factory,
    const std::string& name) {
    SceneObject& holder = SceneObject::create(name, parentTransform);
    // The transform must come from the record before the first step runs. FrameStep copies the
    // other way, so a holder left at the origin would overwrite the record's position with zero.
    holder.setLocalPosition(ReflectionUtils::GetFieldValue(data.get(), "position", glm::vec3(0)));
    holder.setLocalScale(ReflectionUtils::GetFieldValue(data.get(), "scale", glm::vec3(1)));
    holder.setLocalRotation(ReflectionUtils::GetFieldValue(data.get(), "rotation", glm::quat(1, 0, 0, 0)));
    DataSerializableProxyBehavior& proxy = holder.addComponent<DataSerializableProxyBehavior>();
    proxy.dataSerializable = data;
    proxy.factory = factory;
    proxy.factoryReflectionType = RecordFields::factoryName(factory);
    // The holder has no children yet, so the write-back inside SaveEncodedData finds nothing and
    // the text is that of the record as given. If encoding fails, the text stays empty.
    if (std::optional<std::string> text = proxy.SaveEncodedData()) proxy.encodedData = *text;
    proxy.UpdateName();
    if (data) CreateProxyObjects(holder, *data);
    // Group records get the group component, which lays out their content.
    auto addGroup = [&](const char* type, const char* message) {
        const std::string found = GetType(type);
        // The group component is added last because its method builds from the proxy, whose
        // record, text and tree have to be in place by then. An unregistered group type leaves a
        // plain proxy.
        if (found.empty() || !holder.addComponent(found)) return;
        sendTo(holder, found, message);
    };
    // The factory decides, not the record, so a proxy that has no record yet still gets its group
    // component.
    if (dynamic_cast<const DefaultDataSerializableFactory<ObstacleGroupData>*>(factory))
        addGroup("PendraDll.ObstacleGroup", "TransObstacleGroup");
    else if (dynamic_cast<const DefaultDataSerializableFactory<BuildGroupData>*>(factory))
        addGroup("PendraDll.BuildGroup", "TransBuildGroup");
    return proxy;
}

void DataSerializableProxyBehavior::FrameStep() {
    // The base step returns at once during play, but the lines below still run then. In the editor
    // it comes first because it loads the record and chooses the hooks used here.
    DataSerializableBehavior::FrameStep();
    RecordPtr record = GetDataSerializable();
    if (!record) return;
    CustomDataSerializableBehavior* hooks = lastCustomDataSerializableBehavior.get();
    auto has = [&](const char* name, std::type_index type) {
        return ReflectionUtils::GetField(record.get(), name, type) != nullptr;
    };
    const bool position = hooks ? hooks->UseTransformPosition() : has("position", typeid(glm::vec3));
    const bool scale = hooks ? hooks->UseTransformScale() : has("scale", typeid(glm::vec3));
    const bool rotation = hooks ? hooks->UseTransformRotation() : has("rotation", typeid(glm::quat));
    SceneObject& o = object();
    // A part of the transform the record does not use is held at its neutral value, since a change
    // to it could not be stored. With only a position field, the scale goes back to 1 and the
    // rotation to none.
    if (!position && !sameVector(o.localPosition(), glm::vec3(0))) o.setLocalPosition(glm::vec3(0));
    if (!scale && !sameVector(o.localScale(), glm::vec3(1))) o.setLocalScale(glm::vec3(1));
    if (!rotation && !sameRotation(o.localRotation(), glm::quat(1, 0, 0, 0)))
        o.setLocalRotation(glm::quat(1, 0, 0, 0));
}

// ---------------------------------------------------------------- array objects

void DataSerializableArrayBehavior::describe(Type<DataSerializableArrayBehavior>& type) {
    type.field("factoryReflectionType", &DataSerializableArrayBehavior::factoryReflectionType);
    type.field("isArray2", &DataSerializableArrayBehavior::isArray2);
}
RIPPLE_TYPE(DataSerializableArrayBehavior);

void DataSerializableArrayBehavior::UpdateFactory() {
    if (!factory && !factoryReflectionType.empty()) factory = RecordFields::factory(factoryReflectionType);
}

DataSerializableArrayBehavior& DataSerializableArrayBehavior::CreateDataSerializableArray(
    SceneObject& parentTransform, const IDataSerializableFactory* factory, const std::string& name,
    bool isArray2) {
    SceneObject& holder = SceneObject::create(name, &parentTransform);
    DataSerializableArrayBehavior& array = holder.addComponent<DataSerializableArrayBehavior>();
    array.factory = factory;
    array.factoryReflectionType = RecordFields::factoryName(factory);
    array.isArray2 = isArray2;
    return array;
}

int DataSerializableArrayBehavior::ProxyObjectNameSorter(const DataSerializableProxyBehavior& d1,
                                                         const DataSerializableProxyBehavior& d2) {
    // Numbers are compared, not text, so "2-Foo" comes before "10-Foo".
    const int a = elementNumber(d1.object().name()), b = elementNumber(d2.object().name());
    return a < b ? -1 : a > b ? 1 : 0;
}

std::vector<DataSerializableProxyBehavior*> DataSerializableArrayBehavior::GetSortedProxies() const {
    std::vector<DataSerializableProxyBehavior*> proxies;
    for (SceneObject* child : object().children())
        if (auto* proxy = child->getComponent<DataSerializableProxyBehavior>(); proxy && !child->destroying())
            proxies.push_back(proxy);
    // The sort is stable, so elements with the same number, as after copying one, keep their child
    // order.
    std::stable_sort(proxies.begin(), proxies.end(),
                     [](const auto* a, const auto* b) { return ProxyObjectNameSorter(*a, *b) < 0; });
    return proxies;
}

void DataSerializableArrayBehavior::RenameProxyObjects() {
    std::vector<DataSerializableProxyBehavior*> proxies = GetSortedProxies();
    // The order is read once before any name changes. "0-A", "2-B" and "2-C" first become "0", "1"
    // and "2", and UpdateName then reads each number back and adds the type.
    for (size_t i = 0; i < proxies.size(); ++i) proxies[i]->object().setName(std::to_string(i));
    for (DataSerializableProxyBehavior* proxy : proxies) proxy->UpdateName();
}

DataSerializableProxyBehavior* DataSerializableArrayBehavior::AddEmptyProxy() {
    UpdateFactory();
    // Renumbering closes gaps first, so with two elements named 0 and 1 the child count 2 is the
    // next free number for the new one.
    RenameProxyObjects();
    if (!factory) return nullptr;
    const std::map<int32_t, std::string> kinds = factory->GetTypes();
    // With several kinds to choose from there is no record yet, and the new element is named like
    // "2-null".
    RecordPtr record = kinds.size() == 1 ? factory->GetInstance(kinds.begin()->first) : nullptr;
    return &DataSerializableProxyBehavior::CreateDataSerializableProxy(&object(), record, factory,
                                                                       object().childCount());
}

DataSerializableArrayBehavior& DataSerializableArrayBehavior::AddEmptyArray() {
    return CreateDataSerializableArray(object(), factory,
                                       std::to_string(object().childCount()) + "-" + object().name(), false);
}

void DataSerializableArrayBehavior::CreateProxyObjects(const std::optional<RecordArray>& array) {
    UpdateFactory();
    // No list leaves the present children as they are, whereas an empty list goes on and removes
    // them all.
    if (!array || !factory) return;
    RemoveProxyObjects();
    for (size_t i = 0; i < array->size(); ++i) {
        // For a list of A, none and C the proxies are numbered 0 and 2.
        if (!(*array)[i]) continue;  // positions follow the index, so a gap stays
        DataSerializableProxyBehavior::CreateDataSerializableProxy(&object(), (*array)[i], factory, int(i));
    }
}

void DataSerializableArrayBehavior::RemoveProxyObjects() {
    while (object().childCount() > 0) destroyImmediate(*object().child(object().childCount() - 1));
}

RecordArray DataSerializableArrayBehavior::SaveProxyObjects(bool isSaveButton) {
    RecordArray records;
    for (DataSerializableProxyBehavior* proxy : GetSortedProxies()) {
        proxy->Init();
        RecordPtr record = proxy->GetDataSerializable();
        if (!record) continue;
        SceneObject& holder = proxy->object();
        // A group with nothing below it is not asked to capture, so its record stays as stored.
        if (isSaveButton && holder.childCount() > 0) {
            if (dynamic_cast<ObstacleGroupData*>(record.get()))
                sendTo(holder, "ObstacleGroup", "SerializeObstacles");
            else if (dynamic_cast<BuildGroupData*>(record.get()))
                sendTo(holder, "BuildGroup", "SerializeBuilds");
            // The group may have written a new record into the proxy. Its lists shown in
            // the tree are laid out again from it, or the write-back below would put the
            // elements from before the capture back over what was captured.
            record = proxy->GetDataSerializable();
            if (!record) continue;
            DataSerializableBehavior::CreateProxyObjects(holder, *record);
        }
        // This comes after the capture, so nested lists and record fields are folded into the
        // record that is really returned. What is pushed is the proxy's own record, not a copy.
        DataSerializableBehavior::SaveProxyObjects(holder, *record, isSaveButton);
        records.push_back(record);
    }
    return records;
}

DataSerializableBehavior* DataSerializableArrayBehavior::GetParentDataSerializableBehavior() {
    for (SceneObject* o = object().parent(); o; o = o->parent()) {
        DataSerializableBehavior* behavior = o->getComponent<DataSerializableBehavior>();
        if (behavior && !dynamic_cast<DataSerializableProxyBehavior*>(behavior)) return behavior;
    }
    return nullptr;
}

void DataSerializableArrayBehavior::FrameStep() {
    if (editing::playing()) return;
    SceneObject& o = object();
    // The array object is a mere container. An offset on it would move all elements in the scene
    // without showing in any record, so it is held in place.
    if (!sameVector(o.localPosition(), glm::vec3(0))) o.setLocalPosition(glm::vec3(0));
    if (!sameVector(o.localScale(), glm::vec3(1))) o.setLocalScale(glm::vec3(1));
    if (!sameRotation(o.localRotation(), glm::quat(1, 0, 0, 0))) o.setLocalRotation(glm::quat(1, 0, 0, 0));

    // This list is shared by all array objects to reuse its memory. It is read only before the
    // owner and the children are called below, as their work may run another array's step.
    static std::vector<SceneObject*> existingChilds;
    existingChilds.clear();
    bool changed = false;
    for (SceneObject* child : o.children()) {
        if (child->destroying()) continue;
        if (!child->getComponent<DataSerializableProxyBehavior>() &&
            !child->getComponent<DataSerializableArrayBehavior>())
            continue;
        existingChilds.push_back(child);
        // Only membership is compared, so reordering children is no change. A new component knows
        // no children, so its first step with any present counts them all as new and has the owner
        // stored.
        if (std::none_of(knownChilds.begin(), knownChilds.end(),
                         [&](const auto& k) { return k.get() == child; })) {
            knownChilds.emplace_back(child);
            changed = true;
        }
    }
    // Going backwards lets an entry be erased without skipping the next one. References to
    // destroyed objects read as null and are dropped too.
    for (size_t i = knownChilds.size(); i-- > 0;) {
        SceneObject* known = knownChilds[i].get();
        if (known && std::find(existingChilds.begin(), existingChilds.end(), known) != existingChilds.end())
            continue;
        knownChilds.erase(knownChilds.begin() + std::ptrdiff_t(i));
        changed = true;
    }
    if (!changed) return;
    if (DataSerializableBehavior* owner = GetParentDataSerializableBehavior()) {
        // The numbers are settled first because the elements are saved in their order. Then the
        // list goes into the owner's record, and last that record is stored as text.
        RenameProxyObjects();
        owner->SaveProxyObjects(false);
        owner->UpdateEncodedDataThroughSerializedObject();
    }
    for (size_t i = 0; i < knownChilds.size(); ++i) {
        SceneObject* child = knownChilds[i].get();
        if (!child) continue;
        if (auto* behavior = child->getComponent<DataSerializableBehavior>())
            behavior->FrameStep();
        else
            child->setName(std::to_string(i) + "-" + o.name());
    }
}
