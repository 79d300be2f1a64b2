// A short-lived helper started by the network-link reward: it counts three
// seconds, then removes its own object. Made on first use, kept across loads.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;

class NetworkHelper : public Component {
public:
    static void describe(Type<NetworkHelper>& type);
    static constexpr float kLife = 3;  ///< seconds counted after `openNet`
    static inline Ref<NetworkHelper> s_instance;

    bool m_isNet = false;
    float m_time = 0;  ///< seconds; not reset by a later `openNet`

    static NetworkHelper& instance();
    void openNet() { m_isNet = true; }

private:
    void onUpdate() override;
};
