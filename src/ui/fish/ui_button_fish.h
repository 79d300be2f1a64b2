// One row of the fish market: the kind's picture, name and weight held, its
// price, the change since the last draw with up or down marks, its stars, and
// the buy and sell buttons that open the trade dialog.
#pragma once

#include <string>
#include <vector>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class Text;
class UiImage;
struct FishConfig;

class UIButtonFish : public Component {
public:
    static void describe(Type<UIButtonFish>& type);

    int m_fishItemID = 0;  ///< The row's kind, looked up at each use: a table update replaces the rows.
    Ref<Text> m_labelName;
    Ref<Text> m_labelPrice;
    Ref<UiImage> m_spriteItem;
    std::vector<Ref<SceneObject>> m_listUp;   ///< shown when the price rose
    std::vector<Ref<SceneObject>> m_listOff;  ///< shown when it did not
    std::vector<Ref<Text>> m_listSpread;      ///< the change, signed
    std::vector<Ref<UiImage>> m_listQuality;  ///< stars; the first is the template of more
    float m_qualityInterval = 40;

    void init(const FishConfig* fc);
    void Refresh();
    void OnClickBuy();
    void OnClickSell();

    /// "+3" for a rise, "-2" for a fall, "0" for none.
    static std::string spreadText(int change);

private:
    void RefreshName();
    void RefreshUpOff();
    void RefreshPrice();
    void RefreshStar();
    void RefreshItem();
    void RefreshSpread();
    int change() const;
    /// The row's kind; null when the table lacks it.
    const FishConfig* m_fish() const;
};
