// Level dialogues: the lines ("speaksItemsAttrs") and the dialogues that list
// them ("speakModelLevels"), with the marks of one-time dialogues seen,
// stored through `PlayerUtils` as 1 under the caller's key or
// "speak_system_level" + the dialogue id.
// The dialogue panel is the screens' (ui/tasks/ui_speak.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ordered_map.h"
#include "engine/data/type_fwd.h"

struct SpeakItem {
    static void describe(Type<SpeakItem>& type);

    int ID = 0;
    std::string headIcon = "xx";
    std::string messeage;
    int appearWay = 0;  ///< the panel's entry animation "UISpeakMove" + number
    float time = 0;     ///< seconds to the next line; 0 or less waits for a tap
    std::string name;
    int soundID = -1;
};

struct SpeakModelLevel {
    static void describe(Type<SpeakModelLevel>& type);

    static constexpr int c_levelOffset = 2001;  ///< the level map's first dialogue

    int ID = 0;
    int UILevelID = -1;
    std::string speaks;  ///< line ids joined by "_"
    std::vector<int> speaksList;
    bool onlyOne = true;
    bool Background = false;

    void init();
};

class SpeakSystem {
public:
    static constexpr std::string_view c_speak_attrs_name = "speaksItemsAttrs";
    static constexpr std::string_view c_speak_model_level_name = "speakModelLevels";
    static constexpr std::string_view kSeenKey = "speak_system_level";

    static SpeakSystem& instance();

    void Initialize();
    void OnCfgUpdateResult(const std::string& cfgName);
    /// Null without a row of that id.
    const SpeakModelLevel* getSpeakModelLevel(int id) const { return m_dicSpeakModel.find(id); }
    const SpeakItem* getSpeakItem(int id) const { return m_dicSpeakItems.find(id); }
    /// True without such a dialogue, or for a one-time dialogue already seen.
    bool isVisit(int id, const std::string& key = {}) const;
    void visit(int id, const std::string& key = {});

private:
    SpeakSystem() = default;
    void loadItems();
    void loadModels();
    static std::string seenKey(int id, const std::string& key);

    OrderedMap<int, SpeakItem> m_dicSpeakItems;
    OrderedMap<int, SpeakModelLevel> m_dicSpeakModel;
};
