// What the content check asks of the task, task-card and level-reward tables:
// ids unique, every reward an item that exists, every target of the form its
// kind reads, only kinds something reports, six daily groups of three, cards
// numbered from 0 with three tasks, level rewards in ascending order.
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "engine/data/type.h"
#include "foundation/items/item.h"
#include "foundation/tables/content_tables.h"
#include "meta/levels/speak_system.h"
#include "meta/tasks/main_task_model.h"
#include "meta/tasks/task_manager.h"
#include "meta/tasks/task_types.h"
#include "ui/tasks/level_gift_manager.h"
#include "ui/tasks/model_level_reward_manage.h"
#include "ui/tasks/privilege_manage.h"
#include "ui/tasks/task_cards_manager.h"

namespace {

/// "ITEM_COUNT" entries joined by `separator`; a problem per entry that is not
/// two numbers or names an item the catalogue lacks.
void checkRewards(std::string_view list, char separator, const std::set<int>& items,
                  const std::function<void(const std::string&)>& problem, char inner = '_') {
    for (std::string_view entry : text::split(list, separator)) {
        auto numbers = text::parseInts(entry, inner);
        // With the default separator "2_100" passes, while "2", "2_x" and "2_100_5" are reported.
        // Only a well-formed entry gets its item looked up. An empty `items` set turns the lookup
        // off, so a missing catalogue does not make every reward a problem.
        if (!numbers || numbers->size() != 2) {
            problem(fmt::format("reward '{}' is not ITEM_COUNT", entry));
        } else if (!items.empty() && !items.count((*numbers)[0])) {
            problem(fmt::format("reward item {} is not in items", (*numbers)[0]));
        }
    }
}

// The list is kept by hand: when the game starts to report a new kind, its number has to be added
// here, or tasks of that kind are flagged. Kind 2, for one, is not in it.
bool reported(int kind) {
    static const std::set<int> kinds{1, 3, 4, 7, 9, 12, 16, 19, 20, 21, 23, 25, 26, 28, 29, 30, 31, 32};
    return kinds.count(kind) != 0;
}

bool targetFits(const MainTaskModel& task) {
    const auto kind = static_cast<TaskType>(task.taskType);
    // These kinds read a target of two integers joined by '_'. For `开始游戏` that holds only with
    // `taskGameModel` 2; otherwise it takes a single number like the remaining kinds.
    const bool keyed = kind == TaskType::使用道具 || kind == TaskType::游戏操作 ||
                       kind == TaskType::游戏获得道具 ||
                       (kind == TaskType::开始游戏 && task.taskGameModel == 2);
    if (keyed) {
        // A keyed task fits with "3_10" but not with "10"; for the other kinds "10" fits.
        auto numbers = text::parseInts(task.taskTargetValue, '_');
        return numbers && numbers->size() == 2;
    }
    return text::parseInt(task.taskTargetValue).has_value();
}

// Checks one table of `MainTaskModel` rows. A `requiredRows` of 0 accepts any number of rows. If
// the table cannot be read, the function returns without adding a problem of its own.
void checkTaskTable(const std::string& root, std::string_view name, const std::set<int>& items,
                    ContentErrors& errors, size_t requiredRows) {
    std::vector<MainTaskModel> tasks;
    if (!contentTables::read(root, name, tasks)) return;
    const std::string file = fmt::format("tables/{}.xml", name);
    std::set<int> ids;
    for (const MainTaskModel& task : tasks) {
        // Puts the task's id in front of the message, so `checkRewards` can report without knowing
        // which row it is in.
        auto problem = [&](const std::string& what) {
            errors.add(file, 0, fmt::format("task {}: {}", task.taskId, what));
        };
        // `insert` reports false in `second` for an id already present, so of the ids 5, 6, 5 the
        // third row is flagged.
        if (!ids.insert(task.taskId).second) problem("repeated");
        if (!reported(task.taskType)) problem(fmt::format("kind {} is never reported", task.taskType));
        if (!targetFits(task))
            problem(fmt::format("target '{}' does not fit its kind", task.taskTargetValue));
        checkRewards(task.taskRewardStr, ',', items, problem);
    }
    if (requiredRows && tasks.size() != requiredRows)
        errors.add(file, 0, fmt::format("has {} rows; the daily groups need {}", tasks.size(), requiredRows));
}

void checkTasks(const std::string& root, ContentErrors& errors) {
    const std::set<int> items = contentTables::itemIds(root);
    checkTaskTable(root, TaskManager::MAIN_TASK_CFG_NAME, items, errors, 0);
    // Six daily groups of three tasks make 18 rows; the other tables have no fixed size.
    checkTaskTable(root, TaskManager::DAILY_TASK_CFG_NAME, items, errors, 18);
    checkTaskTable(root, TaskManager::ACHIVIE_TASK_CFG_NAME, items, errors, 0);
    checkTaskTable(root, TaskManager::ENDLESS_TASK_CFG_NAME, items, errors, 0);
}

void checkCards(const std::string& root, ContentErrors& errors) {
    std::vector<TaskCardsItem> cards;
    if (!contentTables::read(root, TaskCardsManager::c_task_cards_attrs, cards)) return;
    const std::string file = "tables/taskCardAttrs.xml";
    const std::set<int> items = contentTables::itemIds(root);
    std::set<int> ids;
    for (TaskCardsItem& card : cards) {
        auto problem = [&](const std::string& what) {
            errors.add(file, 0, fmt::format("card {}: {}", card.ID, what));
        };
        if (!ids.insert(card.ID).second) problem("repeated");
        // Runs the game's own parser, so the lists checked below are the ones `TaskCardsManager`
        // would hold.
        card.init();
        // `init` drops a number that does not parse, so a bad entry shows up as a short list:
        // "A_2_100#B_5_x#C_1_3" gives three items but only two counts.
        if (card.m_taskItemIDList.size() != 3 || card.m_taskNumberList.size() != 3)
            problem("needs three LABEL_ITEM_COUNT tasks");
        for (int item : card.m_taskItemIDList)
            if (!items.empty() && !items.count(item))
                problem(fmt::format("task item {} is not in items", item));
        checkRewards(card.rewardStrs, '#', items, problem);
    }
    // `AddTaskID` steps through 0 to N − 1, so a gap would lead to an order without a card. Ids 0,
    // 1, 3 make three cards and 2 is reported; ids 0, 1, 1 are reported both as repeated and as
    // leaving out 2.
    for (int i = 0; i < static_cast<int>(cards.size()); ++i)
        if (!ids.count(i)) errors.add(file, 0, fmt::format("card ids leave out {}", i));
}

void checkLevelRewards(const std::string& root, ContentErrors& errors) {
    const std::set<int> items = contentTables::itemIds(root);
    std::vector<ModelLevelReward> rewards;
    if (contentTables::read(root, ModelLevelRewardManage::c_path, rewards)) {
        const std::string file = "tables/ModelLevelRewardAttrs.xml";
        // Starting below 0 lets the first row be level 0.
        int last = -1;
        for (const ModelLevelReward& reward : rewards) {
            auto problem = [&](const std::string& what) {
                errors.add(file, 0, fmt::format("level {}: {}", reward.LevelID, what));
            };
            if (reward.LevelID <= last) problem("is not above the level before it");
            // Updated even after a problem, so a row is compared with the one directly before it:
            // in 1, 5, 3, 4 only 3 is reported.
            last = reward.LevelID;
            checkRewards(reward.RewardItem, '#', items, problem);
        }
    }
    // Checked whether or not the level rewards could be read. A gift names a single item id, so
    // there is no list to parse.
    std::vector<LevelGiftItem> gifts;
    if (contentTables::read(root, LevelGiftManager::CfgName, gifts))
        for (const LevelGiftItem& gift : gifts)
            if (!items.empty() && !items.count(gift.rewardItemId))
                errors.add(
                    "tables/levelGiftCfg.xml", 0,
                    fmt::format("level {}: reward item {} is not in items", gift.level, gift.rewardItemId));
}

void checkPrivileges(const std::string& root, ContentErrors& errors) {
    const std::set<int> items = contentTables::itemIds(root);
    std::vector<PrivilegeItem> pools;
    if (contentTables::read(root, PrivilegeManage::c_privilege_attrs_filename, pools)) {
        const std::string file = "tables/privilegeattrs.xml";
        std::set<int> ids;
        for (PrivilegeItem& pool : pools) {
            auto problem = [&](const std::string& what) {
                errors.add(file, 0, fmt::format("pool {}: {}", pool.ID, what));
            };
            if (!ids.insert(pool.ID).second) problem("repeated");
            // Counted from the raw text, because after parsing a bad entry can no longer be told
            // from one that was never there.
            const size_t entries = text::split(pool.infostring, '#').size();
            pool.init();
            // "1_100_100#x_5_0" has two entries, but `init` keeps only species 1, so the sizes
            // differ and the pool is reported.
            if (pool.m_itemSpecies.size() != entries || pool.m_itemNumbers.size() != entries)
                problem("has an entry that is not KIND_COUNT_FREE_COIN_DIAMOND");
            for (int kind : pool.m_itemSpecies)
                if (!items.empty() && !items.count(kind))
                    problem(fmt::format("item {} is not in items", kind));
            const std::pair<const char*, const std::vector<float>*> draws[] = {
                {"free", &pool.m_itemProbabilityForFree},
                {"coin", &pool.m_itemProbabilityForCoin},
                {"diamond", &pool.m_itemProbabilityForDiamond}};
            // The same exact test as in `PrivilegeItem::init`, which only logs; here a wrong sum
            // becomes a content error. A draw without weights sums to 0 and is reported too, so a
            // pool giving only free weights does not pass.
            for (auto [draw, weights] : draws) {
                float sum = 0;
                for (float w : *weights) sum += w;
                if (sum != 100.0f) problem(fmt::format("the {} weights sum to {}, not 100", draw, sum));
            }
        }
    }
    std::vector<LuckyReward> lucky;
    if (contentTables::read(root, LuckyMananger::c_fileNameLuck, lucky)) {
        const std::string file = "tables/LuckyAtts.xml";
        // The raw `reward` text is checked and `init` is not run, since it would leave out the
        // malformed entries this is meant to find. Item and count are joined by ',' here, hence
        // the last argument.
        for (const LuckyReward& row : lucky)
            checkRewards(
                std::string_view(row.reward), '#', items,
                [&](const std::string& what) {
                    errors.add(file, 0, fmt::format("lucky {}: {}", row.ID, what));
                },
                ',');
    }
}

void checkDialogues(const std::string& root, ContentErrors& errors) {
    std::vector<SpeakItem> lines;
    std::vector<SpeakModelLevel> dialogues;
    // Both tables are needed to match dialogues to lines, so if either cannot be read neither is
    // checked.
    if (!contentTables::read(root, SpeakSystem::c_speak_attrs_name, lines) ||
        !contentTables::read(root, SpeakSystem::c_speak_model_level_name, dialogues))
        return;
    // All line ids are gathered before the first dialogue is looked at, so the order of the lines
    // does not matter. A line that no dialogue uses is not reported.
    std::set<int> lineIds;
    for (const SpeakItem& line : lines)
        if (!lineIds.insert(line.ID).second)
            errors.add("tables/speaksItemsAttrs.xml", 0, fmt::format("line {} repeated", line.ID));
    for (SpeakModelLevel& dialogue : dialogues) {
        dialogue.init();
        if (dialogue.speaksList.empty())
            errors.add("tables/speakModelLevels.xml", 0,
                       fmt::format("dialogue {} has no lines", dialogue.ID));
        // An id that a dialogue lists twice is accepted if the line exists, and reported twice if
        // it does not.
        for (int id : dialogue.speaksList)
            if (!lineIds.count(id))
                errors.add("tables/speakModelLevels.xml", 0,
                           fmt::format("dialogue {}: line {} is not in speaksItemsAttrs", dialogue.ID, id));
    }
}

// Initialising this constant registers the rules during static initialisation, with no call from
// elsewhere; the value itself only gives the lambda something to return. A new check in this file
// runs only once it is added here, and it must take the same root and error list as the others.
const bool taskRules = [] {
    content::addCheckRule("tasks", checkTasks);
    content::addCheckRule("task cards", checkCards);
    content::addCheckRule("level rewards", checkLevelRewards);
    content::addCheckRule("privileges", checkPrivileges);
    content::addCheckRule("dialogues", checkDialogues);
    return true;
}();

}  // namespace
