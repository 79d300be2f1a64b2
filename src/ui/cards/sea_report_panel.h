// The sea card album: a tab per creature family and a grid of card cells,
// black until the card is owned. A cell opens the card's detail screen, which
// collects its rewards, plays its sea report or goes to find it.
//
// Both are ordinary screens, hidden and kept between openings; the album's
// cells are cloned from the first as a family needs them.
#pragma once

#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;
class UiImage;
class RewardShowLabel;
struct SeaCardData;
enum class CardDataType : int;

/// One card: its name and picture.
class CardItemLabel : public Component {
public:
    static void describe(Type<CardItemLabel>& type);

    Ref<Text> cardName;     ///< may be empty
    Ref<UiImage> cardIcon;  ///< may be empty
    int cardId = 0;         ///< the shown card; 0 for none

    void Refresh(const SeaCardData& _cardData);
    void OnClickToSelect();
};

/// One tab of the album.
struct CardTypeUI {
    static void describe(Type<CardTypeUI>& type);

    int type = 1;                                ///< a `CardDataType`
    std::vector<Ref<SceneObject>> selectList;    ///< shown while the tab is chosen
    std::vector<Ref<SceneObject>> unSelectList;  ///< shown while it is not
};

class SeaReportPanel : public Component {
public:
    static void describe(Type<SeaReportPanel>& type);

    static inline Ref<SeaReportPanel> Instance;
    static constexpr const char* PanelName = "SeaReportPanel_new";
    static constexpr int kOfferChance = 30;  ///< in 100: the gift or the advert on opening

    Ref<SceneObject> itemParentTF;
    Ref<CardItemLabel> cardItemLabel;  ///< the cell cloned for further cards
    std::vector<Ref<CardItemLabel>> cardItemLabelList;
    std::vector<CardTypeUI> cardUiList;
    int curCardType = 1;

    static void Show();
    void Refresh();
    void OnClickToChangeType(int index);
    /// A tester's button: a card drawn from the whole table is added, and the album shows it.
    void OnClickToTestAddCard();
    void OnClickToExit();
    void OnClose();

private:
    void onCreated() override;
    void onEnabled() override;
    void onDestroyed() override;
};

class CardDetailPanel : public Component {
public:
    static void describe(Type<CardDetailPanel>& type);

    static inline Ref<CardDetailPanel> Instance;
    static constexpr const char* PanelName = "ReportViewPanel_new";

    Ref<CardItemLabel> cardItem;
    Ref<Text> cardDescribe;
    Ref<Text> getPath;
    Ref<SceneObject> btnPath;
    Ref<RewardShowLabel> rewardList;
    Ref<SceneObject> btnGet;
    Ref<SceneObject> hasGet;
    int cardId = 0;

    static void Show(int cardId);
    void Refresh();
    void OnClickToGetReward();
    void OnClickToWatch();
    void OnClickToGoPath();
    void OnClickToExit();
    void OnClose();

private:
    void onCreated() override;
    void onDestroyed() override;
    void refreshCollect(const SeaCardData& card);
};
