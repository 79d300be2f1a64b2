// The developer text layer: boxes, labels and bars that developer overlays
// push while the program runs for a developer (`--developer`). What is pushed
// during a step is drawn over the game's screens once the step is done, and
// stays until the next step pushes something else; a step that pushes
// nothing clears the layer. Positions and sizes are the screen's pixels from
// the top left, as an overlay lays itself out against the window.
//
//     developer_text::label({0, 0, 800, 100}, "R1_03_7", {.fontSize = 35});
//
// Outside developer mode every push is ignored.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

template <class T>
class Type;

/// How a developer text looks.
struct DeveloperTextStyle {
    static void describe(Type<DeveloperTextStyle>& type);
    static constexpr float kDefaultFontSize = 16;  ///< pixels

    glm::vec4 color{1};
    float fontSize = kDefaultFontSize;  ///< pixels
    bool operator==(const DeveloperTextStyle&) const = default;
};

namespace developer_text {

enum class Look { Box, Label, Button };

struct Item {
    Look look = Look::Label;
    glm::vec4 rect{0};  ///< x, y from the screen's top left, width, height; pixels
    std::string text;
    DeveloperTextStyle style;
    bool operator==(const Item&) const = default;
};

/// Text on a dark backing, from the box's top left.
void box(glm::vec4 rect, std::string text, const DeveloperTextStyle& style = {});
/// Text alone, from the rectangle's top left.
void label(glm::vec4 rect, std::string text, const DeveloperTextStyle& style = {});
/// A plain button face with its caption in the middle (a bar, a marker).
void button(glm::vec4 rect, std::string text, const DeveloperTextStyle& style = {});

/// What this step has pushed so far.
const std::vector<Item>& pushed();

}  // namespace developer_text

/// The canvas that draws the pushed items, one per scene (made again after a
/// load); it never takes the pointer.
class DeveloperTextLayer : public Component {
public:
    static void describe(Type<DeveloperTextLayer>& type);
    static inline Ref<DeveloperTextLayer> instance;
    /// Above the game's panels, below the developer's tool view.
    static constexpr int kSortingOrder = 30050;

    /// Shows this step's items (making the layer when there is none) and
    /// starts the next step's list; run once a step, after the late updates.
    static void EndStep();
    /// The items on screen.
    const std::vector<developer_text::Item>& shown() const { return shown_; }

private:
    void show(const std::vector<developer_text::Item>& items);

    std::vector<developer_text::Item> shown_;
    float shownScale_ = 0;  ///< pixels per design unit the items were laid out at
};
