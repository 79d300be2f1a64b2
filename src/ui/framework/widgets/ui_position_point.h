// Page dots: `count` dots `m_nodeInterval` apart about the centre, the one at
// `index` filled.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;
class UiImage;

class UIPositionPoint : public Component {
public:
    static void describe(Type<UIPositionPoint>& type);

    std::vector<Ref<UiImage>> m_listNode;  ///< At least one in the template; grows by copies.
    float m_nodeInterval = 50;             ///< Design units.
    std::string m_spriteNodesEmpty;
    std::string m_spriteNodesFill;

    void init(int index, int count);
};
