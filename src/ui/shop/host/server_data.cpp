/*
 * Registers two methods by name for the scene; both have empty bodies.
 */
#include "ui/shop/host/server_data.h"

#include "engine/data/type.h"

void ServerData::describe(Type<ServerData>& type) {
    type.method("EnterMoveGame", &ServerData::EnterMoveGame);
    type.method("CallKeFu", &ServerData::CallKeFu);
}
RIPPLE_TYPE(ServerData);
