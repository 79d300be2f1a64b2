// One attribute row: a name, a value and a fixed price of 1000 coins.
#pragma once

#include <string>

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;
class ShowCostLabel;
class IPayData;

class AttrLabel : public Component {
public:
    static void describe(Type<AttrLabel>& type);
    static constexpr int kPrice = 1000;  ///< Coins.
    Ref<Text> attrName;
    Ref<Text> attrValue;
    Ref<ShowCostLabel> costLabel;

    /// `payData` is not read.
    void Refresh(const std::string& name, const std::string& value, IPayData* payData);
};
