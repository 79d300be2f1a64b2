// Events of the dispatcher: a tag text names each kind. Raisers usually keep
// one object per kind and change its fields before every dispatch, so a
// listener reads the fields during its call and keeps nothing.
#pragma once

#include <string>
#include <string_view>

class Object;

class GameEvent {
public:
    explicit GameEvent(std::string tag) : _TAG(std::move(tag)) {}
    virtual ~GameEvent() = default;
    GameEvent(const GameEvent&) = default;
    GameEvent& operator=(const GameEvent&) = default;

    std::string _TAG;
};

/// Who raised an event: a scene object or component, a text (the run-start
/// event passes its own tag), or nobody (the game values and the inventory).
struct EventSender {
    EventSender() = default;
    EventSender(std::nullptr_t) {}
    EventSender(const Object* raiser) : object(raiser) {}
    EventSender(const char* label) : text(label) {}
    EventSender(std::string_view label) : text(label) {}

    bool empty() const { return !object && text.empty(); }

    const Object* object = nullptr;
    std::string_view text;  ///< Valid during the dispatch only.
};

// ------------------------------------------------------------ the foundation's own events

/// A write of the game status value.
struct G_GameStatusEvent : GameEvent {
    static constexpr std::string_view Tag = "G_GameStatusEvent";
    G_GameStatusEvent() : GameEvent(std::string(Tag)) {}
};
/// A write of the run's coin count.
struct G_CollectionCoinEvent : GameEvent {
    static constexpr std::string_view Tag = "G_CollectionCoinEvent";
    G_CollectionCoinEvent() : GameEvent(std::string(Tag)) {}
};
/// A write of the run's enemy kills.
struct G_KillNpcEvent : GameEvent {
    static constexpr std::string_view Tag = "G_KillNpcEvent";
    G_KillNpcEvent() : GameEvent(std::string(Tag)) {}
};
/// A write of the remaining time of a timed level.
struct G_TimeRemainChangeEvent : GameEvent {
    static constexpr std::string_view Tag = "TimeRemainChangeEvent";
    G_TimeRemainChangeEvent() : GameEvent(std::string(Tag)) {}
};
/// A write of the health value.
struct G_HealthEvent : GameEvent {
    static constexpr std::string_view Tag = "G_HealthEvent";
    G_HealthEvent() : GameEvent(std::string(Tag)) {}
};
/// A write of the last consumed prop.
struct G_ConsumeEvent : GameEvent {
    static constexpr std::string_view Tag = "G_ConsumeEvent";
    explicit G_ConsumeEvent(int consumeItemId = 0) : GameEvent(std::string(Tag)), itemId(consumeItemId) {}
    int itemId;
};
/// A write of the task progress value.
struct G_TaskProgressChangeEvent : GameEvent {
    static constexpr std::string_view Tag = "G_TaskProgressChangeEvent";
    G_TaskProgressChangeEvent() : GameEvent(std::string(Tag)) {}
};
/// The start of every run.
struct G_StartGameEvent : GameEvent {
    static constexpr std::string_view EVT_TAG = "G_StartGameEvent";
    explicit G_StartGameEvent(int levelId = -999) : GameEvent(std::string(EVT_TAG)), curLevelId(levelId) {}
    int curLevelId;  ///< −1 for the endless run.
};
/// Every change of an item's count, raised once the new count is stored.
struct ItemCountChangeEvent : GameEvent {
    static constexpr std::string_view ITEM_COUNT_CHAGE_EVENT_TAG = "ItemCountChangeEvent";
    ItemCountChangeEvent(int id = 0, int change = -1, bool consume = false)
        : GameEvent(std::string(ITEM_COUNT_CHAGE_EVENT_TAG)), itemId(id), nums(change), isConsume(consume) {}
    int itemId;
    int nums;                 ///< The signed change.
    bool isConsume;           ///< The change was negative.
    bool needSendLog = true;  ///< False only for changes made without a log.
};
/// Every change of an item's level, raised once the new level is stored.
struct ItemUpgradeEvent : GameEvent {
    static constexpr std::string_view ITEM_UPGRADE_EVENT_TAG = "ItemUpgradeEvent";
    explicit ItemUpgradeEvent(int id = 0) : GameEvent(std::string(ITEM_UPGRADE_EVENT_TAG)), itemId(id) {}
    int itemId;
};
/// The continue-fishing offer's answer: true when a continue was paid for, false when the offer was
/// closed or ran out.
struct GameContinueFish : GameEvent {
    static constexpr std::string_view Name = "GameContinueFish";
    explicit GameContinueFish(bool paid = false) : GameEvent(std::string(Name)), isContinue(paid) {}
    bool isContinue;
};
