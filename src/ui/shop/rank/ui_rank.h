// The competition ranking ("UIRank"): a titled event with its end count-down,
// the player's own row and a scrolling list of ranked players. A ranking
// arrives as one JSON record (`parseCompetitionData`); nothing here fetches
// one, so without a source the screen opens empty once and then answers
// "当前活动已关闭!".
//
// Plain keys: "rank_first_open_open" (1 once the screen has been opened) and
// "ui_rank_nickName" (the name of the player's row).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "ui/shop/rank/ui_rank_item.h"

class Mask;
class RectTransform;
class Text;

/// One competition as the record gives it.
struct CompetitionData {
    int overTime = 0;  ///< s until the end; the count-down lowers it
    std::string id, imgURL, bannerURL, title;
    std::shared_ptr<TrelmoUserInfo> mRankInfo;
    std::vector<std::shared_ptr<TrelmoUserInfo>> otherRankInfos;
    bool hasList = false;
};

class UIRank : public Component {
public:
    static void describe(Type<UIRank>& type);
    static constexpr const char* c_name = "UIRank";
    static constexpr int c_day = 86400, c_hour = 3600;  ///< s
    static constexpr const char* kFirstKey = "rank_first_open_open";
    static constexpr const char* kNameKey = "ui_rank_nickName";
    static inline Ref<UIRank> instance;
    static inline std::shared_ptr<CompetitionData> s_data;
    static inline std::string s_stringRankBanner, s_id;

    std::vector<Ref<UIRankItem>> m_listRankItem;  ///< row 0 gives the row height
    Ref<UIRankItem> m_rankItemMy;
    Ref<Text> m_textTitle, m_textTime;
    Ref<RectTransform> m_scrollRect;
    Ref<Mask> m_mask;
    std::string testData;  ///< a record read only inside the development environment

    static void Show();
    static void Hide();
    void init();
    void initData();
    /// Reads a record into `s_data`; `isOnlyRank` keeps the title, id, addresses and time.
    static void parseCompetitionData(std::string_view data, bool isOnlyRank);
    void getData(std::shared_ptr<CompetitionData> cd);
    void getDataNotLast(std::shared_ptr<CompetitionData> cd);
    /// The banner picture's name once loaded, else empty (a download would start).
    std::string getBackground();
    void Refresh();
    void RefreshRank();
    void RefreshMyRank();
    void RefreshTime();
    void RefreshTitle();
    void OnClose();

    static bool s_isFirstTime();
    static void setIsFirstTime(bool first);
    static std::string s_stringName();
    /// "{0:D2}天{1:D2}时{2:D2}分{3:D2}秒" of `seconds`.
    static std::string timeText(int seconds);

private:
    void onCreated() override;
    void onDestroyed() override;
    Routine countDown();
    std::string m_spriteBackground;
};
