#include "road/editing/data_serializable_behavior.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/core/fault.h"
#include "engine/core/pending.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "road/format/records/build_group_data.h"
#include "road/format/records/obstacle_group_data.h"

namespace {

/// Calls `method` on the first component of `object` registered as `component`; nothing without one.
void sendTo(SceneObject& object, std::string_view component, std::string_view method) {
    for (Component* c : object.components()) {
        if (c->destroying() || c->typeName() != component) continue;
        Faults::guard(method, &object, c, [&] { TypeRegistry::call(*c, method, {}); });
        return;
    }
}

/// The whole number before the first "-" of an element's name; 0 when there is none.
int elementNumber(const std::string& name) {
    const std::string_view head = std::string_view(name).substr(0, name.find('-'));
    int number = 0;
    const auto [end, error] = std::from_chars(head.data(), head.data() + head.size(), number);
    return error == std::errc() && end == head.data() + head.size() ? number : 0;
}

}  // namespace

void DataSerializableProxyBehavior::describe(Type<DataSerializableProxyBehavior>&) {}
RIPPLE_TYPE(DataSerializableProxyBehavior);

void DataSerializableArrayBehavior::describe(Type<DataSerializableArrayBehavior>&) {}
RIPPLE_TYPE(DataSerializableArrayBehavior);

DataSerializableProxyBehavior& DataSerializableProxyBehavior::CreateDataSerializableProxy(
    SceneObject* parentTransform, std::shared_ptr<IDataSerializable> data,
    const IDataSerializableFactory* factory, const std::string& name) {
    SceneObject& holder = SceneObject::create(name, parentTransform);
    DataSerializableProxyBehavior& proxy = holder.addComponent<DataSerializableProxyBehavior>();
    proxy.dataSerializable = std::move(data);
    proxy.factory = factory;
    if (proxy.dataSerializable) pending("DataSerializableBehavior::CreateProxyObjects");
    // Group records get the group component, which lays out their content.
    if (dynamic_cast<const DefaultDataSerializableFactory<ObstacleGroupData>*>(factory)) {
        if (holder.addComponent("ObstacleGroup")) sendTo(holder, "ObstacleGroup", "TransObstacleGroup");
    } else if (dynamic_cast<const DefaultDataSerializableFactory<BuildGroupData>*>(factory)) {
        if (holder.addComponent("BuildGroup")) sendTo(holder, "BuildGroup", "TransBuildGroup");
    }
    return proxy;
}

std::vector<DataSerializableProxyBehavior*> DataSerializableArrayBehavior::GetSortedProxies() const {
    std::vector<DataSerializableProxyBehavior*> proxies;
    for (SceneObject* child : object().children())
        if (auto* proxy = child->getComponent<DataSerializableProxyBehavior>()) proxies.push_back(proxy);
    std::stable_sort(proxies.begin(), proxies.end(), [](const auto* a, const auto* b) {
        return elementNumber(a->object().name()) < elementNumber(b->object().name());
    });
    return proxies;
}

std::vector<std::shared_ptr<IDataSerializable>> DataSerializableArrayBehavior::SaveProxyObjects(
    bool isSaveButton) {
    std::vector<std::shared_ptr<IDataSerializable>> records;
    for (DataSerializableProxyBehavior* proxy : GetSortedProxies()) {
        std::shared_ptr<IDataSerializable> record = proxy->GetDataSerializable();
        if (!record) continue;
        SceneObject& holder = proxy->object();
        if (isSaveButton && holder.childCount() > 0) {
            if (dynamic_cast<ObstacleGroupData*>(record.get()))
                sendTo(holder, "ObstacleGroup", "SerializeObstacles");
            else if (dynamic_cast<BuildGroupData*>(record.get()))
                sendTo(holder, "BuildGroup", "SerializeBuilds");
        }
        pending("DataSerializableBehavior::SaveProxyObjects");
        // The group may have written a new record into the proxy.
        if (std::shared_ptr<IDataSerializable> saved = proxy->GetDataSerializable()) records.push_back(saved);
    }
    return records;
}
