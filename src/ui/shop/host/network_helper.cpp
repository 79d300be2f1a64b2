/*
 * Creates one shared component on demand; once `openNet` sets its flag, updates add up time until
 * `kLife` is reached and the component destroys its own scene object.
 */
#include "ui/shop/host/network_helper.h"

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"

void NetworkHelper::describe(Type<NetworkHelper>& type) {}
RIPPLE_TYPE(NetworkHelper);

NetworkHelper& NetworkHelper::instance() {
    if (NetworkHelper* helper = s_instance.get()) return *helper;
    SceneObject& holder = SceneObject::create("NetWorkHelper");
    holder.keepAcrossLoads();
    NetworkHelper& helper = holder.addComponent<NetworkHelper>();
    // Registered here because the component does not register itself.
    s_instance = &helper;
    return helper;
}

void NetworkHelper::onUpdate() {
    if (!m_isNet) return;
    m_time += Time::delta();
    if (m_time < kLife) return;
    m_isNet = false;
    destroy(object());
}
