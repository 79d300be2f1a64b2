// Keeps the level states and the passed-level count (item 1150) in step with
// the stars. A plain object, created on first use, living with the application;
// its item-count listener stays registered as long.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct EventSender;
class GameEvent;
struct ItemCountChangeEvent;

/// One level's progress line; nothing creates one but its text form.
class ModelLevelCompleteMessage {
public:
    ModelLevelCompleteMessage() = default;
    /// "id,canChallenge(1|0),stars,best".
    explicit ModelLevelCompleteMessage(const std::string& text);

    int LevelID() const { return _levelID; }
    bool CanChallenge() const { return _canChallenge; }
    int StarNum() const { return _starNum; }
    int BestScore() const { return _bestScore; }
    std::string toString() const;
    std::string showMessage() const;
    int CompareTo(const ModelLevelCompleteMessage& other) const;

    int _levelID = 0;
    bool _canChallenge = false;
    int _starNum = 0;
    int _bestScore = 0;
};

class ModelLevelCompleteManager {
public:
    static ModelLevelCompleteManager& instance();

    void Init();
    /// Opens level 1 once a level has been passed.
    void Read();
    /// Opens every level up to the passed count.
    void openLevel();
    void OnItemCountChangeEvent(const EventSender& sender, ItemCountChangeEvent& event);
    /// Stores a successful result of the current level.
    void UpdateMessage(int score, int starNum, bool isTimeLimit, bool isOpenNext);
    int GetStarNum(int level) const;
    std::string getMapIcon(int level) const;
    int GetAllStarNumber() const;
    int NextChallengeLevel() const;
    void Save() {}

    std::vector<ModelLevelCompleteMessage> completeMessages;

private:
    ModelLevelCompleteManager() = default;
    static int passedCount();
    /// The map hides the places of levels still to come, so a count that stops before one (a win,
    /// a grant, an older save) rises to just before the next level the map shows, which opens it.
    void stepOverHiddenPlaces();
};
