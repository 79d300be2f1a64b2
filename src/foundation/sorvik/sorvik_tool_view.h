// The utility library's developer overlay. `SorvikToolView` shows a row of
// tool buttons that open three pages: the log (SorvikLog's lines, with a
// filter), game speed (pause and speeds) and the frame counter (add or remove
// it). `SorvikFPS` shows the frame rate in the top-left corner and, after five
// quick taps there, a row of game-speed buttons. Neither exists in a player's
// game: a developer build shows the tool view (--developer).
//
// Sizes are the screen's pixels, as the layout below works them out; the
// overlay is a canvas over everything, rebuilt when its page changes.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

template <class T>
class Type;
class Text;

enum class ToolViewType : int { TOOL = 0, LOG = 1, TIME_SCALE = 2, FPS = 3 };

class SorvikFPS;

class SorvikToolView : public Component {
public:
    static void describe(Type<SorvikToolView>& type);

    static inline Ref<SorvikToolView> instance;
    static constexpr std::string_view kObjectName = "SorvikLogView";

    ToolViewType type = ToolViewType::TOOL;
    bool isToolMini = false;
    int btnW = 0, btnH = 0;  ///< pixels
    int fontSize = 28;       ///< pixels
    Ref<SorvikFPS> fpsObj;
    std::string logStr;
    int logCount = 0;
    int logLenght = 8192;  ///< characters above which the oldest half goes
    std::string logFindStr;
    glm::vec2 scrollVec{0};

    /// Makes the tool view on a new object when there is none.
    static void Show();
    /// A line of the log page, when a tool view exists.
    static void Log(std::string_view text);
    void LogSelf(std::string_view str);
    /// Button size for a screen of `pixels`: an eighth of the width by a sixteenth of the height upright.
    static glm::ivec2 buttonSize(glm::ivec2 pixels);

    /// Runs the button with this caption on the page shown (what a click does); false when there is none.
    bool press(std::string_view caption);

protected:
    void onCreated() override;
    void onDestroyed() override;
    void onUpdate() override;

private:
    struct Row;
    void rebuild();
    void addButton(Row& row, std::string caption, std::function<void()> action, float widthShare = 1,
                   float heightShare = 1);
    Row& newRow();
    void setFilter(const std::string& text);

    Ref<SceneObject> canvas_;
    Ref<SceneObject> page_;
    Ref<Text> logLabel_;
    std::vector<std::pair<std::string, std::function<void()>>> actions_;
    int rows_ = 0;
    std::vector<std::unique_ptr<Row>> rowList_;
    bool dirty_ = true;
    std::string shownLog_;
};

class SorvikFPS : public Component {
public:
    static void describe(Type<SorvikFPS>& type);

    static constexpr std::array<float, 5> kSpeeds{0.2f, 0.5f, 1, 2, 3};

    glm::vec4 fontColor{1, 0, 0, 1};
    glm::vec4 labRec{10, 10, 100, 32};  ///< x, y, width, height in pixels (origin top-left)
    int fontSizeLabel = 0;
    float fpsNum = 0;
    int count = 0;
    float time = 0;  ///< seconds in the current half second
    std::array<float, 5> speedArr = kSpeeds;
    bool speedBln = false;
    glm::vec4 speedRect{0};  ///< the first speed button, pixels
    float speedTime = 0;     ///< real time of the last tap
    int touchNum = 0;

    /// "\nTS:" and the time scale while the speed buttons show, else empty.
    std::string GetSpeedLab() const;
    /// Lays out the label and the speed buttons for a screen of `pixels`.
    void layout(glm::ivec2 pixels);
    /// One frame of `seconds`: counts it, and shows the rate every half second.
    void countFrame(float seconds);
    /// A tap at `at` (pixels, origin bottom-left) at real time `now`.
    void tap(glm::vec2 at, float now, glm::ivec2 pixels);
    /// The x of speed button `i`, pixels.
    float speedButtonX(int i) const;

protected:
    void onCreated() override;
    void onUpdate() override;
    void onDestroyed() override;

private:
    void rebuild();
    Ref<SceneObject> canvas_;
    Ref<Text> label_;
    bool shownSpeeds_ = false;
    float realTime_ = 0;
};
