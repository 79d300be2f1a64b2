// One entry of the shop: an item with its count and price, or a gift pack,
// or a free-mall entry earned by videos (a progress bar, then a get button).
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "ui/shop/store/shop_manager.h"

template <class T>
class Type;
class Text;
class UiImage;
class ItemShow;
class ShowCostLabel;

class ShopItemLabel : public Component {
public:
    static void describe(Type<ShopItemLabel>& type);

    Ref<UiImage> shopIcon;
    Ref<ItemShow> buyItemShow;    ///< may be empty
    Ref<ShowCostLabel> showCost;  ///< may be empty
    Ref<UiImage> giftIcon;
    Ref<SceneObject> giftShow;
    Ref<SceneObject> ontherShow;
    Ref<Text> giftTitle;
    Ref<SceneObject> btnBuy;
    Ref<SceneObject> hasBuy;
    Ref<SceneObject> btnVideo;
    Ref<SceneObject> btnGet;
    Ref<Text> videoTimes;
    Ref<UiImage> videoTimeImg;         ///< a filled image: counter ÷ `MaxVideo`
    std::optional<ShopData> shopData;  ///< the bound row; none before the first refresh

    void Refresh(const ShopData& data);
    void OnClickToBuy();
    void OnClickToWatchVideo();
    void OnClickToGet();

private:
    void refreshPrice(const ShopData& data, bool bought);
    /// The bar around the fill image: shown for entries earned by videos.
    Ref<SceneObject> progressBar() const;
};
