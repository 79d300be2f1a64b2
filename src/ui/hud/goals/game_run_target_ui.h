// The level goal on the run display: an introduction with the goal's icon and
// text, then a counter bar whose text is the level's format filled with the
// goal value, the star thresholds and two clocks. An icon flies into the
// counter each time the goal value passes a new whole number. It also plays
// the coin burst of food pickups, a pop-up image, hides the rest of the run
// display for a white flash, and opens the level result when the level ends.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/data/templates.h"
#include "engine/scene/component.h"

template <class T>
class Type;
class Text;
class UiImage;
class Bezier;

/// What the display reads of the current level's record.
struct TargetLevelMessage {
    static void describe(Type<TargetLevelMessage>& type);
    std::string iconSpriteName;       ///< Goal icon; empty hides it.
    std::string targetDescription;    ///< Shown as stored.
    std::string gameTweenIconSprite;  ///< Flight icon; empty: no flights.
    /// The counter's format: {0} value, {1}..{3} star thresholds, {4} base less
    /// value, {5}:{6} that as minutes and seconds, {7}:{8} the value so. A unit without
    /// placeholders ("分") is written after the value.
    std::string Unit = "{0}";
    int minNumber = 0;                     ///< The level's base number (a distance or time limit).
    std::array<int, 3> startConditions{};  ///< Thresholds of 1, 2 and 3 stars.
};

class GameRunTargetUI : public Component {
public:
    static void describe(Type<GameRunTargetUI>& type);

    Ref<SceneObject> m_objectTips;  ///< The introduction.
    Ref<UiImage> m_imageTargetTips;
    Ref<Text> m_textTargetTips;
    Ref<SceneObject> m_objectTop;   ///< The counter bar.
    Ref<UiImage> m_imageTargetTop;  ///< Also where flying icons land.
    Ref<Text> m_textTargetTop;
    std::vector<Ref<SceneObject>> m_listObjectsTop;    ///< Shown once the icon is in place.
    std::vector<Ref<SceneObject>> m_listStartAnimtor;  ///< Restarted ("Start") when a level opens.
    float m_timeMove = 0.5f;                           ///< Seconds of the icon's move to the bar.
    Ref<Bezier> m_objectBezier;                        ///< Inactive model of the flying icon.
    bool m_isShowChange = false;
    glm::vec3 m_vec3Bezier{0};    ///< Middle control point, in the model's parent space.
    TemplateRef Gold100Particle;  ///< Coin burst while coins count double.
    TemplateRef Gold50Particle;
    Ref<UiImage> m_imageBingGan;  ///< Pop-up image with a `TweenPop`.
    int m_tempPoint = 0;          ///< Highest whole value that launched a flight.
    float m_lastPoint = 0;        ///< The value the counter was last given.
    /// The current level's record; the template's until the level mode fills it.
    TargetLevelMessage m_levelMessage;
    int m_rank = 0;                 ///< A race's place, shown in place of the goal value; 0 outside a race.
    Ref<SceneObject> m_objectTime;  ///< The time-left line of a timed level; hidden otherwise.
    Ref<Text> m_textTime;
    /// The counter's format while a shooter stretch counts the enemies shot ({0}: the count).
    std::string m_unitEnemyStretch = "击倒{0}个";
    bool m_isEnemyStretch = false;
    int m_timeShown = -1;

    void init();
    void initObject();
    /// From the introduction to the counter bar (called by the start animation).
    void callback_showTops();
    void changeUIShow(float point);
    void RefreshTopFormat(float xx);
    void ShowGold50(SceneObject* obj);
    void PlayBingan();
    void playBezierIcon();
    void GameFinish(float time);
    void PlayGameEndAni();
    /// The time limit ran out; the level-goal manager ends the level as a failure.
    void GameTimeOver(float point);
    void GameDead(float point);
    void RefreshLeftAsNPCDistance(int point);
    /// In a race the counter shows the player's place ("第2名") from now on.
    void ShowRank(int rank);
    /// A timed level's whole seconds left ("剩余57秒").
    void ShowTimeRemain(int seconds);
    /// The seconds the time line shows; -1 while it is hidden.
    int timeShown() const { return m_timeShown; }
    /// A shooter stretch begins (its kills take the counter) or ends (the level's goal returns).
    void ShowEnemyStretch(bool on);
    void HideUIElements();
    /// Whether the goal's introduction card is up (before it gives way to the counter bar).
    bool isIntroShown() const;

    /// The counter text of `format` for the value `xx`.
    static std::string counterText(const TargetLevelMessage& level, float xx);
    /// The counter text of a race's place: "第" and the place before a plain unit ("名").
    static std::string rankText(const TargetLevelMessage& level, int rank);
    static std::string timeText(int seconds);

private:
    /// The current level's record from the level table, when there is one.
    void readLevel();
    Routine flyIcon();
    Routine popBingGan();
};
