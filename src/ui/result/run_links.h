// What the run-end screens need of the run display, the facade, the role
// manager and the level interface, in one place. Each call that reaches a
// class not yet in the game says so once in the log and does the least that
// keeps the player moving; a getter then answers the plain run value.
#pragma once

#include <string>
#include <string_view>

class SceneObject;

namespace run_links {

// The run display.
/// Hides the run display and its target panel.
void hideRunDisplay();
/// Shows the run display's pause button again.
void showPauseButton();

// The pause panels.
/// Closes the pause panel `panel`: the run goes on at once and its pause button shows again.
void closePause(const std::string& panel);
/// Gives the run up from the pause panel `panel`: the panel, the run display
/// and any teaching close, and the level interface takes the player to the hub.
void leaveRun(const std::string& panel);
/// The menu has loaded after a run given up: the main panel shows.
void showMainPanel();

// The facade.
void payPlayerResurrection();
void resumeGame();
/// Remembers the run state and pauses, then books `Score_Game` (the level interface).
void sendGameOverLog(bool isSuccess);
bool isTutorial();
/// The run score, whole points, without bonus.
int runScore();
/// The run score with the bonus calculator's share.
int runScoreWithAdd();
/// The run's coins (`Coin_Collection`) with the bonus calculator's share.
int coinsWithAdd();
/// "hh:mm:ss" of the whole seconds of the run.
std::string runTime();
/// Loads the menu scene at `page` (2: the activity page).
void gotoMenuScene(int page);

// The level interface: back to the hub (0) or the building scene (1).
void gameOver(int page);
/// Records a failed level at `point`; the level's goal, 0 without a level manager.
int challengeFailed(int point);

// Roles and the loadout.
int curRoleID();
/// Shows the current role's picture on `slot`'s image (until the role model view exists).
void showRole(SceneObject* slot);
bool hasTryRole();
void resetTryRole();
/// Paid and advert resurrections since the last run entry.
int reliveNum();
void addReliveNum();
int scoreHighestHistory();
void setScoreHighestHistory(int score);

// Sea cards found in runs, waiting for the report.
void addSeaCardsInGame(int cards);

// Sounds and toasts.
void playClick();
void playBackClick();
/// The result's music: the menu theme, ducked under the result's jingle (a win
/// for a new best, the plain one otherwise).
void playResultMusic(bool best);
void playRelive();
void playSettle();
void playRewardOpen();
void playPanelOpen();
void playPanelClose();
void playGameOver();
/// Item-get clip `index` modulo their number.
void playItemGet(int index);
void toast(std::string_view text);

}  // namespace run_links
