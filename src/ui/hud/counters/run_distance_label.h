// The distance run so far, on a label of the run display ("1 250 米").
#pragma once

#include <string>

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;

class RunDistanceLabel : public Component {
public:
    static void describe(Type<RunDistanceLabel>& type);
    Ref<Text> label;
    std::string format = "{0} 米";  ///< {0} the whole distance units.

private:
    void onUpdate() override;
    int shown_ = -1;
};
