// The online service's placeholders: no player id is fetched, there are no
// more games and no customer service to call.
#pragma once

#include <string>

#include "engine/scene/component.h"

template <class T>
class Type;

class ServerData : public Component {
public:
    static void describe(Type<ServerData>& type);
    static inline Ref<ServerData> Instance;

    static std::string GetUID() { return "等待获取"; }
    static bool HasMoverGame() { return false; }
    void EnterMoveGame() {}
    void CallKeFu() {}

private:
    void onCreated() override { Instance = this; }
};
