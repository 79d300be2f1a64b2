// One companion on a card: name, picture, level stars, its own fighting
// power, the carried mark and, on cards that have one, a buy or upgrade
// button. The choice panel builds its grid from these, the companion screen
// shows two, and a model stage shows one in place of a companion's model.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;
class UiImage;
class ButtonPayConfig;
class UILevelStar;
class CompanionConfig;

class UICompanionCard : public Component {
public:
    static void describe(Type<UICompanionCard>& type);

    Ref<ButtonPayConfig> m_button;  ///< may be empty
    std::string m_stringBuy = "购买", m_stringUpgrade = "升级", m_stringMax = "已满级";
    Ref<UILevelStar> m_level;
    Ref<Text> m_labelName;  ///< may be empty
    std::shared_ptr<CompanionConfig> m_companionConfig;
    Ref<UiImage> m_spriteItem;
    Ref<SceneObject> m_objectCompanion;  ///< carried mark; may be empty
    Ref<Text> m_labelFighting;
    Ref<SceneObject> m_objectGet, m_objectGetNot;  ///< while choosing; may be empty

    /// The companion at screen place `index`; refreshed when it changed or `isRefresh`.
    void init(int index, bool isRefresh);
    void initByItemID(int itemID, bool isResfresh);
    void Refresh();
    void RefreshChoose(bool isChoose);
    /// A card of the choice panel was tapped.
    void OnClickChoose();
    void OnClickUnlockUpgrade() {}
    /// Bonus rows' fighting values of both bonuses at the raw item level.
    static int fighting(CompanionConfig& row);

private:
    void show(std::shared_ptr<CompanionConfig> row, bool isRefresh);
    void RefreshButton();
};
