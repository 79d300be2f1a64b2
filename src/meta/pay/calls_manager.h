// Money prizes on the road: phone credit and red packets. Three tables drive
// them: "callsItemsAttrs" (phone-credit distances and prices),
// "redpaperDistanceAttrs" (red-packet distances and prices) and
// "redpaperAttrs" (the item rewards a level result offers for red-packet
// money). Each request for the next prize answers "interval,price" in road
// counts and money, or "-1,0" once the run's money would pass 99.
//
// Both kinds move one row cursor: a new run (`bl` true) starts at row 1, and
// the last row repeats. The cursor is clamped to the table asked, so tables
// of different lengths, or an empty one, answer safely.
//
// Settings (scrambled): "ballonPackageUI" + index, index 1 per day.
//
// Made on first use of `instance()`; `Initialize` loads the tables, and an
// update replaces the rows of the table it names.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/type_fwd.h"

/// A row of "callsItemsAttrs".
struct CallsItem {
    static void describe(Type<CallsItem>& type);

    int ID = 0;           ///< rows 1, 2, 3 … are used in order
    int minInterval = 0;  ///< road counts
    int maxInterval = 0;  ///< road counts, exclusive
    int price = 0;        ///< money
};

/// A row of "redpaperDistanceAttrs": the same four fields, for red packets.
struct RedPaperDistance {
    static void describe(Type<RedPaperDistance>& type);

    int ID = 0;
    int minInterval = 0;
    int maxInterval = 0;
    int price = 0;
};

/// A row of "redpaperAttrs".
struct RedPaperItem {
    static void describe(Type<RedPaperItem>& type);

    int ID = 1;
    int rewardID = 1;      ///< item id
    int rewardNumber = 1;  ///< items given
    int goal = 1;          ///< red-packet money the row costs on the result screen
    int payID = 0;         ///< not read
};

class CallsManager {
public:
    static constexpr std::string_view c_calls_attrs_name = "callsItemsAttrs";
    static constexpr std::string_view c_redPaper_attrs_name = "redpaperAttrs";
    static constexpr std::string_view c_redPaperDistance_attrs_name = "redpaperDistanceAttrs";
    static constexpr int kMaxRunMoney = 99;
    static constexpr std::string_view kNone = "-1,0";

    static CallsManager& instance();

    void Initialize();
    void OnCfgUpdateResult(const std::string& cfgName);

    /// The next phone credit: "interval,price", or "-1,0". `bl` starts a run.
    std::string getCallsInterValWithClear(bool bl);
    /// The next red packet, the same way.
    std::string getRedIntervalWithClear(bool bl);
    /// Up to three rewards, in table order, leaving out owned roles, riders,
    /// pets and gear; `count` is the number of candidates before the cut.
    std::vector<RedPaperItem> getRandomRedPaperReward(int price, int& count) const;
    /// The first row whose goal is above `price`; null when none.
    const RedPaperItem* getRedPerReward(int price) const;

    int getCountryID() const { return m_countryID; }
    void setCountryID(int id) { m_countryID = id; }

    /// Owns at least one each of items 103, 930 and 853.
    bool isZXJPackage() const;
    int getZXJPackage() const { return 122; }
    bool isXAPackage() const;
    bool isLXEPackage() const { return isXAPackage(); }
    bool getBollonProgress(int i) const;
    void setBollonProgress(int i, int data);
    bool getAllBollonProgress() const;

    const std::map<int, CallsItem>& callsItems() const { return m_dicCallsItems; }
    const std::map<int, RedPaperItem>& redPaperItems() const { return m_dicRedPaperItems; }
    const std::map<int, RedPaperDistance>& redPaperDistances() const { return m_dicRedPaperDistance; }

private:
    CallsManager() = default;
    void loadCalls();
    void loadRedPaper();
    void loadRedPaperDistance();
    /// Moves the cursor and gives the row to use; null when the table lacks it.
    template <class Row>
    const Row* nextRow(const std::map<int, Row>& rows, bool bl, std::string_view table);
    static std::string bollonKey(int i);

    int m_accessID = 0;
    int m_countryID = 0;
    std::map<int, CallsItem> m_dicCallsItems;
    std::map<int, RedPaperItem> m_dicRedPaperItems;
    std::map<int, RedPaperDistance> m_dicRedPaperDistance;
};
