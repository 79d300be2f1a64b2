// The results, modes and events of the pet module. The numbers are stored or
// passed to the game interface: never renumber them.
#pragma once

#include <string>
#include <string_view>

#include "foundation/events/game_event.h"

/// Item ids of the pets' range: the gift, the pets (31 is pet number 0), the net and the foods.
enum class PetItemID : int {
    PetDoudou = 30,
    Pet1 = 31,
    Pet2 = 32,
    Pet3 = 33,
    PetMax = 49,
    PetNet = 70,
    Fish1 = 71,
    Fish2 = 72,
    Fish3 = 73,
    Fish4 = 74,
    Fish5 = 75,
    Fish6 = 76,
};

enum class FeedResult : int { InsufficientFood = 0, ReachToMaxLevel = 1, EvoLimited = 2, Success = 3 };
enum class EvoResult : int { InsufficientPet = 0, NonQualified = 1, Success = 2 };
enum class EvoMode : int { Normal = 0, Advanced = 1 };
/// Why the pet module asks the game interface to start a payment.
enum class PetPayReason : int {
    None = 0,
    Buy_Food_1 = 1,
    Buy_Food_2 = 2,
    Buy_Pet_Net = 3,
    Evolue_Pet = 4,
    Evolue_Pet_Super = 5,
    Buy_Egg_Normal = 6,
    Buy_Egg_Super = 7,
};

/// Where the pet screen was opened from; nothing reads it.
enum class EnterPetFrom : int { Normal = 0, BOSS_ACTIVITY = 1, ACTIVITY_LEVEL = 2, Other = 3 };

/// The carried pet changed (item ids, −1 for none); one instance reused.
struct OnPetEquipChangeEvent : GameEvent {
    static constexpr std::string_view EVT_TAG = "OnPetEquipChangeEvent";
    OnPetEquipChangeEvent(int cur = -1, int pre = -1)
        : GameEvent(std::string(EVT_TAG)), curPetId(cur), prePetId(pre) {}
    int curPetId;
    int prePetId;
};

/// A pet was upgraded or unlocked during a run and is carried. It shares the
/// player-level tag: the run rebuilds its pet on that tag.
struct PetLevelUpEvent : GameEvent {
    static constexpr std::string_view EVT_TAG = "PlayerLevelUpEvent";
    PetLevelUpEvent() : GameEvent(std::string(EVT_TAG)) {}
};

/// The player picked up a pet prop in a run.
struct PickUpPetEvent : GameEvent {
    static constexpr std::string_view Evt_Tag = "PickUpPetEvent";
    explicit PickUpPetEvent(int pet = -1) : GameEvent(std::string(Evt_Tag)), petId(pet) {}
    int petId;
};

/// A pet grew a stage older.
struct PetAgeChangeEvent : GameEvent {
    static constexpr std::string_view Name = "PET_AGE_CHANGE_EVT";
    explicit PetAgeChangeEvent(int pet = -1) : GameEvent(std::string(Name)), petID(pet) {}
    int petID;
};

/// The pet on show changed.
struct ChangeShowPetEvent : GameEvent {
    static constexpr std::string_view Name = "CHANGE_SHOW_PET_EVT";
    ChangeShowPetEvent() : GameEvent(std::string(Name)) {}
};

/// A pet's model finished downloading.
struct OnPetModelDownloadedEvent : GameEvent {
    static constexpr std::string_view EVT_TAG = "OnPetModelDownloadedEvent";
    explicit OnPetModelDownloadedEvent(int pet = -1) : GameEvent(std::string(EVT_TAG)), petId(pet) {}
    int petId;
};
