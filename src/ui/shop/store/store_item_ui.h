// One cell of the paged store: an item's picture, name, price and discount
// mark. Packages 123 and 124 hide on channel 12 and once owned.
#pragma once

#include <memory>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class Text;
class UiImage;
class TweenPop;
struct StoreItemModel;

class StoreItemUI : public Component {
public:
    static void describe(Type<StoreItemUI>& type);

    Ref<UiImage> spLogo;
    Ref<Text> labName;
    Ref<SceneObject> rlDiscount;
    Ref<Text> labPrice;
    Ref<TweenPop> tweenPop;                ///< the cell's pop-in; may be empty
    std::shared_ptr<StoreItemModel> item;  ///< the bound row; empty before the first binding

    void BindItem(std::shared_ptr<StoreItemModel> row);
    void OnClickBuy();
};
