// Tab highlighting: each entry's chosen objects show when its type is the
// chosen one, its other objects when it is not.
#pragma once

#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;

struct ShowTypeUI {
    static void describe(Type<ShowTypeUI>& type);
    int type = 0;
    std::vector<Ref<SceneObject>> selectList;
    std::vector<Ref<SceneObject>> noSelectList;
};

class ShowTypeUILabel : public Component {
public:
    static void describe(Type<ShowTypeUILabel>& type);
    std::vector<ShowTypeUI> showTypeList;

    void Refresh(int type);
};
