// The ride settings an elevator prop carries on its template; the prop on the
// same object writes them into its road record and takes them back on load.
#pragma once

#include <memory>

#include "engine/scene/component.h"

struct VehicleData;
template <class T>
class Type;

class ElevatorItem : public Component {
public:
    static void describe(Type<ElevatorItem>& type);
    /// The ride the template sets, then the one shared with the prop's record; may be empty.
    std::shared_ptr<VehicleData> data;
};
