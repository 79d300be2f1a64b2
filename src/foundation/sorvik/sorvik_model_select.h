// Model choices kept on a scene object for tools; data only.
#pragma once

#include <string>
#include <vector>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

struct SorvikModelSelectVO {
    static void describe(Type<SorvikModelSelectVO>& type);
    std::string path;
    int select = 0;
};

class SorvikModelSelect : public Component {
public:
    static void describe(Type<SorvikModelSelect>& type);
    std::vector<std::string> modelNames;
    std::vector<SorvikModelSelectVO> voList;
};
