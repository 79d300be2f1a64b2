/*
 * Builds a debug panel and a frame counter on overlay canvases, entirely from code. A panel button
 * changes some state and sets `dirty_`; the next update rebuilds the page from that state, so a
 * page is not torn down in the middle of its own button's click. The counter measures real time,
 * and a run of quick taps in its corner shows or hides a set of time-scale buttons. The two meet
 * in the static `instance`, which the counter checks to leave room for the tool row.
 */
#include "foundation/sorvik/sorvik_tool_view.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/mask.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/canvas/widgets/button.h"
#include "engine/canvas/widgets/input_field.h"
#include "engine/canvas/widgets/scroll_view.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "foundation/sorvik/sorvik_log.h"

namespace {

/// Above the game's panels and the fade.
constexpr int kOverlayOrder = 30100;
constexpr float kQuickTap = 0.5f;  ///< seconds between taps that count
constexpr int kTapsToToggle = 5;
constexpr float kHalfSecond = 0.5f;
constexpr glm::vec4 kButtonColour{0.15f, 0.15f, 0.2f, 0.85f};

/// Runs its action when its button is clicked.
class ToolAction : public Component {
public:
    static void describe(Type<ToolAction>&) {}
    std::function<void()> action;
    void clicked() {
        // Calling an empty `std::function` would throw, so a button without an action does
        // nothing.
        if (action) action();
    }
};

/// A root canvas over everything, under `owner`.
SceneObject& overlayCanvas(SceneObject& owner, const char* name) {
    SceneObject& root = SceneObject::create(name, &owner);
    root.addComponent<RectTransform>();
    root.addComponent<Canvas>().sortingOrder = kOverlayOrder;
    return root;
}

/// A rectangle of screen pixels (x, y from the top-left) under `parent`.
SceneObject& pixelBox(SceneObject& parent, const std::string& name, glm::vec4 rect) {
    // Canvas units are screen pixels divided by the canvas scale: at scale 2, a box 100 pixels
    // wide gets size 50. The lower bound avoids dividing by zero.
    const float perPixel = 1 / std::max(Canvas::scaleFactor(), 1e-3f);
    SceneObject& box = SceneObject::create(name, &parent);
    RectTransform& area = box.addComponent<RectTransform>();
    // Anchor and pivot sit at the parent's top-left corner, and y grows upwards from there, hence
    // the negated y below: 40 pixels down at scale 2 is -20.
    area.anchorMin = area.anchorMax = area.pivot = {0, 1};
    area.size = glm::vec2(rect.z, rect.w) * perPixel;
    box.setLocalPosition(glm::vec3(rect.x * perPixel, -rect.y * perPixel, 0));
    return box;
}

Text& label(SceneObject& box, const std::string& caption, float pixels, glm::vec4 colour, bool wrap = false) {
    SceneObject& holder = SceneObject::create("Label", &box);
    holder.addComponent<RectTransform>().stretch();
    Text& text = holder.addComponent<Text>();
    text.text = caption;
    // Converted like the boxes, so text keeps its size in pixels at any canvas scale.
    text.size = pixels / std::max(Canvas::scaleFactor(), 1e-3f);
    text.color = colour;
    text.wrap = wrap;
    return text;
}

// fmt gives the shortest digits that read back as the same float, so 0.2f becomes "0.2";
// `std::to_string` would pad it with zeros.
std::string speedText(float speed) { return fmt::format("{}", speed); }

}  // namespace

// ---------------------------------------------------------------- the tool view

struct SorvikToolView::Row {
    SceneObject* holder = nullptr;
    float x = 0;  ///< pixels taken so far
    // Line of the row from the top; its buttons start at this times `btnH`.
    int index = 0;
};

void SorvikToolView::describe(Type<SorvikToolView>&) {}
RIPPLE_TYPE(SorvikToolView);

void SorvikToolView::Show() {
    // `onCreated` sets `instance`, so further calls do nothing while a view exists.
    if (instance) return;
    SceneObject::create(std::string(kObjectName)).addComponent<SorvikToolView>();
}

void SorvikToolView::Log(std::string_view text) {
    // With no view the text is dropped, so callers need not check for one.
    if (SorvikToolView* view = instance.get()) view->LogSelf(text);
}

glm::ivec2 SorvikToolView::buttonSize(glm::ivec2 pixels) {
    // A 1920 x 1080 screen gives buttons of 120 x 135 pixels, and 1080 x 1920 gives 135 x 120. A
    // square screen takes the portrait sizes.
    if (pixels.y < pixels.x) return {pixels.x / 16, pixels.y / 8};
    return {pixels.x / 8, pixels.y / 16};
}

void SorvikToolView::LogSelf(std::string_view str) {
    // A line the filter rejects is not counted either, so the shown numbers stay consecutive.
    // Empty text passes any filter.
    if (!logFindStr.empty() && !str.empty() && str.find(logFindStr) == std::string_view::npos) return;
    // Counted in characters, so a line is never cut inside one.
    if (static_cast<int>(text::utf8Length(logStr)) > logLenght) {
        // The length is tested before the new line is added, so the text may run past the limit by
        // that line. With a limit of 1000, a text of 1001 characters loses its oldest 500. The
        // size used for erasing is in bytes, as `erase` expects.
        std::string_view dropped = text::utf8Substr(logStr, 0, static_cast<size_t>(logLenght / 2));
        logStr.erase(0, dropped.size());
    }
    logStr += "\n[" + std::to_string(logCount) + "]" + std::string(str);
    ++logCount;
}

void SorvikToolView::onCreated() {
    instance = this;
    glm::ivec2 size = buttonSize(Canvas::screenPixels());
    btnW = size.x;
    btnH = size.y;
    type = ToolViewType::TOOL;
    fontSize = 28;
    canvas_ = &overlayCanvas(object(), "ToolView");
}

void SorvikToolView::onDestroyed() {
    // Only the current view clears the reference, so destroying an older one leaves a newer one
    // registered.
    if (instance == this) instance.reset();
}

void SorvikToolView::onUpdate() {
    // Rebuilding comes first because it replaces or drops the log label, which is looked up
    // afterwards.
    if (dirty_) rebuild();
    // The comparison leaves the label untouched on frames when the log has not changed.
    if (Text* log = logLabel_.get(); log && shownLog_ != logStr) {
        shownLog_ = logStr;
        log->text = logStr;
    }
}

SorvikToolView::Row& SorvikToolView::newRow() {
    // Rows are held by pointer, so a reference to the first row stays valid when a second one is
    // added.
    rowList_.push_back(std::make_unique<Row>());
    rowList_.back()->index = rows_++;
    return *rowList_.back();
}

void SorvikToolView::addButton(Row& row, std::string caption, std::function<void()> action, float widthShare,
                               float heightShare) {
    glm::vec4 rect(row.x, row.index * btnH, btnW * widthShare, btnH * heightShare);
    // The next button starts where this one ends. With `btnW` 120, a share of 0.5 moves it on by
    // 60 pixels.
    row.x += rect.z;
    SceneObject& box = pixelBox(*page_, caption, rect);
    box.addComponent<UiImage>().color = kButtonColour;
    label(box, caption, static_cast<float>(fontSize), glm::vec4(1));
    ToolAction& handler = box.addComponent<ToolAction>();
    handler.action = action;
    box.addComponent<Button>().onClick.add(&handler, &ToolAction::clicked);
    // The moves come last because the caption and action are still used above. This list is what
    // `press` searches.
    actions_.emplace_back(std::move(caption), std::move(action));
}

// Runs the first action on the current page with this caption, as a click would, and tells whether
// there was one. After a page switch, the new captions can be found only once an update has
// rebuilt the page.
bool SorvikToolView::press(std::string_view caption) {
    for (auto& [name, action] : actions_) {
        if (name != caption) continue;
        auto run = action;  // the page may be rebuilt by it
        run();
        return true;
    }
    return false;
}

void SorvikToolView::rebuild() {
    dirty_ = false;
    // Everything tied to the old page is reset along with it. Without the row reset, the new
    // buttons would start below the old ones.
    if (page_) destroyImmediate(*page_);
    actions_.clear();
    logLabel_.reset();
    rows_ = 0;
    rowList_.clear();
    page_ = &SceneObject::create("Page", canvas_.get());
    page_->addComponent<RectTransform>().stretch();
    // Makes an action that switches pages. It captures the target by value because it runs long
    // after this function has returned.
    auto go = [this](ToolViewType to) {
        return [this, to] {
            type = to;
            dirty_ = true;
        };
    };
    Row& first = newRow();
    if (type == ToolViewType::TOOL) {
        if (isToolMini) {
            addButton(
                first, "+", [this] { isToolMini = false, dirty_ = true; }, 0.5f, 0.5f);
        } else {
            addButton(first, "收起", [this] { isToolMini = true, dirty_ = true; });
            addButton(first, "LOG", go(ToolViewType::LOG));
            addButton(first, "Time", go(ToolViewType::TIME_SCALE));
            addButton(first, "FPS", go(ToolViewType::FPS));
        }
        // The menu page is complete here; the other pages all begin with the button back to it.
        return;
    }
    addButton(first, "返回", go(ToolViewType::TOOL));
    glm::ivec2 screen = Canvas::screenPixels();
    if (type == ToolViewType::LOG) {
        if (SorvikLog::IsOpen()) {
            addButton(first, "关", [this] {
                // Switching off also empties the panel and restarts its numbering; `SorvikLog`
                // itself is closed for the whole program, not just for this view.
                logStr.clear();
                logCount = 0;
                SorvikLog::Close();
                dirty_ = true;
            });
        } else {
            addButton(first, "开", [this] {
                SorvikLog::Open();
                dirty_ = true;
            });
        }
        // The filter box starts where the row's two buttons end.
        SceneObject& filter = pixelBox(*page_, "Filter", {first.x, 0, 2 * btnW, btnH});
        filter.addComponent<UiImage>().color = glm::vec4(1, 1, 1, 0.9f);
        InputField& field = filter.addComponent<InputField>();
        field.textComponent = &label(filter, logFindStr, static_cast<float>(fontSize), glm::vec4(0, 0, 0, 1));
        // The saved filter is put back so that it survives a rebuild; the listener is added
        // afterwards, so this does not reach `setFilter`.
        field.setText(logFindStr);
        field.onValueChanged.add(this, &SorvikToolView::setFilter);
        // The view starts under the tool row and stops half a button above the bottom edge: with a
        // height of 1080 and `btnH` 135, it spans 135 to 1012.5. Its content is four screens tall,
        // which gives it room to scroll.
        SceneObject& view = pixelBox(*page_, "LogView",
                                     {0, float(btnH), float(screen.x - 10), float(screen.y) - 1.5f * btnH});
        view.addComponent<Mask>();
        ScrollView& scroll = view.addComponent<ScrollView>();
        SceneObject& content = pixelBox(view, "Content", {0, 0, float(screen.x - 30), float(screen.y) * 4});
        scroll.content = content.getComponent<RectTransform>();
        logLabel_ = &label(content, logStr, static_cast<float>(fontSize), glm::vec4(1, 0, 0, 1), true);
        logLabel_->alignment = TextAnchor::UpperLeft;
        // The new label already holds the text, so the update has nothing to copy.
        shownLog_ = logStr;
    } else if (type == ToolViewType::TIME_SCALE) {
        addButton(first, "恢复", [] { Time::setScale(1); });
        // The caption includes the scale read when the page is built, so this action asks for a
        // rebuild to show the new one. `press` needs the full caption, number included.
        addButton(first, "暂停 " + speedText(Time::scale()), [this] {
            Time::setScale(0);
            dirty_ = true;
        });
        Row& second = newRow();
        for (float speed : {0.2f, 0.6f, 1.5f, 2.f, 3.f})
            addButton(second, speedText(speed) + "X", [this, speed] {
                Time::setScale(speed);
                dirty_ = true;
            });
    } else if (type == ToolViewType::FPS) {
        if (!fpsObj) {
            addButton(first, "ADD", [this] {
                fpsObj = &object().addComponent<SorvikFPS>();
                dirty_ = true;
            });
        } else {
            addButton(first, "Remove", [this] {
                // The reference is checked because the counter may already be gone by the time the
                // button is clicked.
                if (SorvikFPS* counter = fpsObj.get()) destroy(*counter);
                fpsObj.reset();
                dirty_ = true;
            });
        }
    }
}

// Affects only lines logged from now on; text already in the panel stays.
void SorvikToolView::setFilter(const std::string& text) { logFindStr = text; }

// ---------------------------------------------------------------- the frame counter

void SorvikFPS::describe(Type<SorvikFPS>& type) { type.field("fontColor", &SorvikFPS::fontColor); }
RIPPLE_TYPE(SorvikFPS);

void SorvikFPS::onCreated() {
    object().keepAcrossLoads();
    // `rebuild` reads the rectangles and font size, so they must be computed before it.
    layout(Canvas::screenPixels());
    canvas_ = &overlayCanvas(object(), "FPS");
    rebuild();
}

void SorvikFPS::onDestroyed() {
    // The canvas is a separate child object; removing only this component, as the "Remove" button
    // does, would leave it behind.
    if (SceneObject* canvas = canvas_.get()) destroy(*canvas);
}

void SorvikFPS::layout(glm::ivec2 pixels) {
    const bool landscape = pixels.y < pixels.x;
    // At 1920 x 1080 the label is 345.6 by 86.4 pixels with a margin of 21.6 and a font size of
    // 83. With a tool view present, its top moves down from 21.6 to 156.6.
    float width = pixels.x * (landscape ? 0.18f : 0.21f);
    float height = width * 0.25f;
    // The counter and its speeds stand under the tool row, which holds the same corner.
    const float below = SorvikToolView::instance ? float(SorvikToolView::buttonSize(pixels).y) : 0;
    labRec = {height * 0.25f, below + height * 0.25f, width, height};
    fontSizeLabel = static_cast<int>(std::lround(width * 12 / 50));
    // The three extra widths cover the two left free before the first button and the gaps between
    // buttons. With n speeds the last one ends at 1.9 + 1.1n widths, which fits for up to 11.
    int speedWidth = pixels.x / static_cast<int>(speedArr.size() + 3);
    int speedHeight = pixels.y / (landscape ? 10 : 20);
    speedRect = {float(speedWidth), below + float(speedHeight / 3), float(speedWidth), float(speedHeight)};
}

// A tenth of a width separates the buttons: at 100 pixels wide they start at 200, 310, 420.
float SorvikFPS::speedButtonX(int i) const { return 2 * speedRect.z + i * 1.1f * speedRect.z; }

std::string SorvikFPS::GetSpeedLab() const { return speedBln ? "\nTS:" + speedText(Time::scale()) : ""; }

void SorvikFPS::countFrame(float seconds) {
    ++count;
    time += seconds;
    // Each window is half a second, so its frame count is doubled. The excess is carried over
    // instead of dropped: 30 frames in 0.51 s show 60 and leave 0.01 s for the next window.
    if (time < kHalfSecond) return;
    fpsNum = count * 2.f;
    count = 0;
    time -= kHalfSecond;
}

void SorvikFPS::tap(glm::vec2 at, float now, glm::ivec2 pixels) {
    // From rest, the first tap only sets the clock, and the five after it must each follow within
    // half a second. A slow tap leaves `touchNum` as it was; a quick one outside the corner resets
    // it.
    float since = now - speedTime;
    speedTime = now;
    if (since > kQuickTap) return;
    const float right = labRec.x + labRec.z, bottom = labRec.y + labRec.w;
    // Here y counts up from the bottom edge, so this is the top-left corner, out to twice the
    // label's right and bottom edges. At 1920 x 1080 without a tool view, that means x below 734.4
    // and y above 864.
    if (at.x < 2 * right && at.y > pixels.y - 2 * bottom) {
        if (++touchNum < kTapsToToggle) return;
        touchNum = 0;
        speedBln = !speedBln;
    } else {
        touchNum = 0;
    }
}

void SorvikFPS::onUpdate() {
    // Real time keeps the counter and the tap timing working while the time scale is 0.
    realTime_ += Time::realDelta();
    countFrame(Time::realDelta());
    glm::ivec2 pixels = Canvas::screenPixels();
    if (Input::pointerPressed()) {
        glm::vec2 at = Input::pointerPosition();
        tap({at.x, pixels.y - at.y}, realTime_, pixels);
    }
    // Rebuilds once per change of the switch, and before the text is set, because the new label
    // starts at "FPS:0".
    if (shownSpeeds_ != speedBln) rebuild();
    if (Text* text = label_.get()) text->text = "FPS:" + std::to_string(std::lround(fpsNum));
}

void SorvikFPS::rebuild() {
    shownSpeeds_ = speedBln;
    // The loop below ends only because `destroyImmediate` takes the child out at once; a deferred
    // destroy would keep the count from falling.
    SceneObject& canvas = *canvas_;
    while (canvas.childCount() > 0) destroyImmediate(*canvas.child(0));
    SceneObject& back = pixelBox(canvas, "Label", labRec);
    UiImage& image = back.addComponent<UiImage>();
    image.color = glm::vec4(0, 0, 0, 1);
    // Lets clicks on the label through to what lies beneath it.
    image.raycastTarget = false;
    label_ = &label(back, "FPS:0", static_cast<float>(fontSizeLabel), fontColor);
    if (!speedBln) return;
    for (size_t i = 0; i < speedArr.size(); ++i) {
        float speed = speedArr[i];
        SceneObject& box =
            pixelBox(canvas, "Speed", {speedButtonX(int(i)), speedRect.y, speedRect.z, speedRect.w});
        box.addComponent<UiImage>().color = glm::vec4(0, 0, 0, 0.6f);
        label(box, speedText(speed), static_cast<float>(fontSizeLabel), fontColor);
        ToolAction& handler = box.addComponent<ToolAction>();
        handler.action = [speed] { Time::setScale(speed); };
        box.addComponent<Button>().onClick.add(&handler, &ToolAction::clicked);
    }
}
