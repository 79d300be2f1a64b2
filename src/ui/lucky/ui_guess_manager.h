// The guess-big-or-small game's tables and its current configuration for a
// competition version, remembered under "GuessCompetitionVersion." + version
// (scrambled; "-1" for none chosen yet).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "ui/lucky/lucky_common.h"

/// One guess configuration; its id is its position in the table.
struct GuessConfig {
    static void describe(Type<GuessConfig>& type);
    int id = 0;
    int use_itemid = 0;  ///< staked on each press
    int use_itemnum = 0;
    int rewarditem_id = 0;  ///< one of it for the big win
    int competition_version = 0;
    std::string imagepath;    ///< not read
    std::string chances;      ///< a win threshold a star, 0..99
    std::string fromserver;   ///< not used
    std::string ifsavestars;  ///< "Y": lit stars and lost levels are kept
    int continue_itemid = 0;  ///< paid to go on after a loss
    int coutinue_itemnum = 0;
    std::string ifsingle;  ///< "Y": the reward can be won once
};

/// One entry of the game's broadcast ticker.
struct GuessBroadCastConfig {
    static void describe(Type<GuessBroadCastConfig>& type);
    int id = 0;
    std::string desc;
    std::string itemname;
    int itemnum = 0;
    int chance = 0;  ///< weight
};

/// A host or server side of the game; nothing implements or calls it.
class UIGuessInf {
public:
    virtual ~UIGuessInf() = default;
    virtual void OpenShop(int itemId) = 0;
    virtual std::string GetUserIdFromLocal() = 0;
    virtual bool GetGuessResultFromServer(int guessConfigId) = 0;
    virtual void ConnectServerToGetGuessResult(std::string userid, int guessConfigId) = 0;
    virtual void DoGetBigReward() = 0;
    virtual void SendEmailToPlayer() = 0;
};

class UIGuessManager : public Component {
public:
    static void describe(Type<UIGuessManager>& type);
    static inline Ref<UIGuessManager> instance;
    static constexpr std::string_view kConfigTable = "GuessConfigList";
    static constexpr std::string_view kColourTable = "PaoMaDengColorsConfigList";
    static constexpr std::string_view kBroadcastTable = "GuessBroadCastConfigList";

    UIGuessInf* mInf = nullptr;
    bool isMusicOn = false;
    std::vector<GuessConfig> guessConfigList;
    std::vector<PaoMaDengColorsConfig> pmdColorsConfigList;
    std::vector<GuessBroadCastConfig> gBroadCastConfigList;
    int curCompetition_version = 0;
    std::vector<GuessConfig> curcompetition_version_guessconfigList;
    int guessCfgId = 0;
    bool isUseBroadCast = false;
    int BroadCast_MaxTime = 0;
    float allchance = 0;

    static UIGuessManager* SharedUIGuessManager() { return instance.get(); }
    void LoadConfigXml();
    /// Makes `cv` current and takes its saved configuration, or saves its first.
    void init(int cv);
    void MakeCurCompetitionVersionGuessConfigList(int competition_version);
    void RegisterInf(UIGuessInf* inf) { mInf = inf; }
    void CreateXml();
    static std::string versionKey(int cv) { return "GuessCompetitionVersion." + std::to_string(cv); }
    /// The configuration at position `id`, or null.
    const GuessConfig* config(int id) const;

private:
    void onCreated() override;
    void onDestroyed() override;
    void onStart() override;
};
