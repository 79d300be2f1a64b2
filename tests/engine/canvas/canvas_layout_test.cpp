// Layout: the scaler's match by screen shape, anchors and pivots, rows,
// grids and fitted sizes, draw order, groups, and zero scales.
#include <cmath>

#include "canvas_fixture.h"
#include "engine/canvas/canvas_layout.h"
#include "engine/canvas/graphics/canvas_group.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/layout/canvas_scaler.h"
#include "engine/canvas/layout/content_size_fitter.h"
#include "engine/canvas/layout/grid_layout.h"
#include "engine/canvas/layout/row_layout.h"
#include "engine/canvas/layout/stay_upright.h"
#include "engine/data/templates.h"
#include "engine/math/rotation.h"
#include "engine/render/backend/ui_batch.h"

namespace {

TEST(CanvasScalerTest, MatchesWidthOnTallScreensHeightOnSquatOnesAndBlendsBetween) {
    struct Case {
        // Screen size in pixels; x divided by y gives the aspect ratio the match is chosen from.
        glm::vec2 pixels;
        // A scale of 0 marks a case whose scale is not compared exactly; 768 × 1024 uses it and is
        // bounded after the loop instead.
        float match, scale;
    };
    // The canvas is designed at 720 × 1280 units. Matched by width, 540 pixels give 540 / 720 =
    // 0.75; matched by height, 1280 pixels give 1280 / 1280 = 1.
    const Case cases[] = {
        {{540, 960}, 0, 0.75f},      // 9:16 keeps all 720 units across
        {{720, 1600}, 0, 1},         // 9:20: taller, still matched by width
        {{1024, 1280}, 1, 1},        // 0.8: matched by height
        {{768, 1024}, 2 / 3.0f, 0},  // 0.75: two thirds of the way to height
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CanvasScaler::matchForAspect(c.pixels.x / c.pixels.y), c.match, 1e-5f) << c.pixels.x;
        if (c.scale > 0) {
            EXPECT_NEAR(CanvasScaler::defaultScaleFactor(c.pixels), c.scale, 1e-5f) << c.pixels.x;
        }
    }
    // Between the two matches the scale lies between the width's and the height's.
    float blended = CanvasScaler::defaultScaleFactor({768, 1024});
    // The bounds are about 1.067 pixels per unit by width and 0.8 by height. A blend on either
    // bound would mean that one side had been ignored.
    EXPECT_LT(blended, 768 / 720.0f);
    EXPECT_GT(blended, 1024 / 1280.0f);
    // A screen with no size yet must give a usable factor: its aspect would be 0 / 0, and a scale
    // of 0 or NaN would spoil whatever is divided by it.
    EXPECT_EQ(CanvasScaler::defaultScaleFactor({0, 0}), 1);
}

TEST_F(CanvasTest, AnchorsFollowTheScreenAndKeepTheirOffsetOnResize) {
    // The position given here ends up as an offset from the anchors, which are set below before
    // the first layout runs.
    SceneObject& corner = box(*root, "Corner", {20, -20}, {100, 50});
    auto& rt = *corner.getComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 1};  // top left
    rt.pivot = {0, 1};
    // With anchors apart on an axis, the size is added to the anchored span: -40 means 40 units
    // narrower than the parent, 720 - 40 = 680. Down the screen the anchors coincide, so 80 is the
    // height itself.
    SceneObject& bar = box(*root, "Bar", {0, 0}, {-40, 80});
    auto& stretched = *bar.getComponent<RectTransform>();
    stretched.anchorMin = {0, 0};
    stretched.anchorMax = {1, 0};
    stretched.pivot = {0.5f, 0};

    Canvas::layoutAll();
    // Canvas coordinates start at the centre with y up, so the top left corner is (-360, 640). The
    // pivot is the box's own top left, hence half of its 100 × 50 is added across and taken off
    // downwards: (-290, 595).
    EXPECT_EQ(rt.canvasCentre(), glm::vec2(-360 + 20 + 50, 640 - 20 - 25));
    EXPECT_EQ(stretched.rectSize(), glm::vec2(680, 80));
    EXPECT_EQ(stretched.canvasCentre(), glm::vec2(0, -640 + 40));

    // 720 × 1600 is matched by width at scale 1, so the canvas is 1600 units high and its edges
    // lie at ±800. The x values stay; the corner moves to 800 - 45 = 755 and the bar to -800 + 40
    // = -760.
    Canvas::setScreenPixels({720, 1600});  // taller: the corner moves up with the screen's top
    Canvas::layoutAll();
    Canvas::layoutAll();  // again: the offset is applied once, not per layout
    EXPECT_EQ(rt.canvasCentre(), glm::vec2(-290, 800 - 45));
    EXPECT_EQ(stretched.canvasCentre(), glm::vec2(0, -760));
}

TEST_F(CanvasTest, RowsGridsAndFittedSizesPlaceChildren) {
    SceneObject& row = box(*root, "Row", {0, 0}, {0, 0});
    auto& group = row.addComponent<RowLayout>();
    group.spacing = 10;
    // The first two values pad the sides and the last two the top and bottom, so the fitted row
    // gains 10 across and 16 down.
    group.padding = {5, 5, 8, 8};
    group.childAlignment = TextAnchor::MiddleCenter;
    auto& fit = row.addComponent<ContentSizeFitter>();
    fit.horizontalFit = fit.verticalFit = FitMode::Preferred;
    SceneObject& a = box(row, "A", {}, {100, 40});
    SceneObject& b = box(row, "B", {}, {50, 60});
    // An inactive child must count neither for the fitted size nor for a slot or its spacing; at
    // 999 units it would show in either at once.
    SceneObject& hidden = box(row, "Hidden", {}, {999, 999});
    hidden.setActive(false);
    Canvas::layoutAll();
    auto* rt = row.getComponent<RectTransform>();
    // Along the row the widths and one gap add up, 100 + 10 + 50, plus 10 of padding: 170. Across
    // it the tallest child decides: 60 + 16 = 76.
    EXPECT_EQ(rt->rectSize(), glm::vec2(100 + 10 + 50 + 10, 60 + 16));
    // The row's left edge is at -170 / 2 = -85. A starts after 5 of padding and is centred at -30;
    // B starts 110 further on, A's width and the gap, and is centred at 55.
    EXPECT_EQ(a.getComponent<RectTransform>()->canvasCentre(), glm::vec2(-85 + 5 + 50, 0));
    EXPECT_EQ(b.getComponent<RectTransform>()->canvasCentre(), glm::vec2(-85 + 5 + 110 + 25, 0));

    // Turning the same group vertical swaps the roles of the axes: heights add up and the widest
    // child sets the width.
    group.vertical = true;
    group.childAlignment = TextAnchor::UpperLeft;
    Canvas::layoutAll();
    Canvas::layoutAll();  // the fitter sees the new content
    EXPECT_EQ(rt->rectSize(), glm::vec2(110, 40 + 10 + 60 + 16));
    // The box is now 110 × 126, so its top left is (-55, 63). B lies under 8 of padding, A's 40
    // and the gap of 10, and its centre is 30 lower: (-25, -25).
    EXPECT_EQ(b.getComponent<RectTransform>()->canvasCentre(), glm::vec2(-55 + 5 + 25, 63 - 8 - 50 - 30));

    SceneObject& grid = box(*root, "Grid", {0, 0}, {330, 400});
    auto& cells = grid.addComponent<GridLayout>();
    cells.cellSize = {100, 100};
    cells.spacing = 10;
    std::vector<SceneObject*> items;
    // The 1 × 1 size is there to be overridden: the grid gives its children the cell size.
    for (int i = 0; i < 5; ++i) items.push_back(&box(grid, "Cell", {}, {1, 1}));
    Canvas::layoutAll();
    // Three columns fit 330 units; the fourth cell starts the second row.
    EXPECT_EQ(items[2]->getComponent<RectTransform>()->canvasCentre(), glm::vec2(-165 + 220 + 50, 200 - 50));
    // Three cells and two gaps take 320 of the 330 units; a fourth would need 430. Its row starts
    // one cell and one gap down, 110 below the top at 200, so the centre is at 200 - 160 = 40.
    EXPECT_EQ(items[3]->getComponent<RectTransform>()->canvasCentre(), glm::vec2(-165 + 50, 200 - 160));
    EXPECT_EQ(items[3]->getComponent<RectTransform>()->rectSize(), glm::vec2(100));
}

TEST_F(CanvasTest, HierarchyOrderDrawsAndHitsNotDepthButSortingOverridesIt) {
    // The later sibling lies farther away (larger z) and still draws over and takes the pointer.
    SceneObject& near = box(*root, "Near", {0, 0}, {200, 200}, -500);
    SceneObject& far = box(*root, "Far", {0, 0}, {200, 200}, 500);
    EXPECT_EQ(Canvas::raycast({0, 0}), &far);
    auto& layout = CanvasLayout::refresh();
    // The root adds no entry of its own: just the two boxes have something to draw.
    ASSERT_EQ(layout.drawOrder.size(), 2u);
    // The draw order holds indices into the nodes, first drawn to last, so the back one is topmost
    // and must agree with the raycast.
    EXPECT_EQ(layout.nodes[layout.drawOrder.back()].object, &far);

    // An overlay canvas on the first one moves its subtree above everything else.
    auto& overlay = near.addComponent<Canvas>();
    overlay.overrideSorting = true;
    overlay.sortingOrder = 10;
    EXPECT_EQ(Canvas::raycast({0, 0}), &near);
    // Both boxes end 100 units from the centre, so a lifted canvas must not catch points outside
    // its graphics.
    EXPECT_EQ(Canvas::raycast({300, 0}), nullptr);
}

TEST_F(CanvasTest, EveryTargetUnderAPointIsFoundTopmostFirstCoveredOnesToo) {
    SceneObject& back = box(*root, "Back", {0, 0}, {400, 400});
    SceneObject& front = box(*root, "Front", {0, 0}, {200, 200});
    SceneObject& aside = box(*root, "Aside", {300, 0}, {50, 50});
    EXPECT_EQ(Canvas::raycastAll({0, 0}), (std::vector<SceneObject*>{&front, &back}));
    // At x = 150 the point is past Front, which ends at 100, and still inside Back, which ends at
    // 200.
    EXPECT_EQ(Canvas::raycastAll({150, 0}), std::vector<SceneObject*>{&back});
    // A graphic that is no raycast target drops out of the list and leaves what lies behind it
    // reachable, though it is still drawn.
    front.getComponent<UiImage>()->raycastTarget = false;
    EXPECT_EQ(Canvas::raycastAll({0, 0}), std::vector<SceneObject*>{&back});
    EXPECT_EQ(Canvas::raycastAll({300, 0}), std::vector<SceneObject*>{&aside});
    EXPECT_TRUE(Canvas::raycastAll({500, 500}).empty());
}

TEST_F(CanvasTest, ACoveringPanelHidesWhatIsDrawnBeforeItUntilItGoes) {
    // A screen with a button and a model, then a full-screen view that draws only a title.
    SceneObject& screen = box(*root, "Screen", {0, 0}, {400, 400});
    SceneObject& button = box(screen, "Button", {0, 100}, {100, 100});
    // The model has no rectangle and no graphic, so it gets no canvas node; whether it is hidden
    // is asked through covered() instead.
    SceneObject& model = SceneObject::create("Model", &screen);
    SceneObject& view = SceneObject::create("View", root);
    view.addComponent<RectTransform>();
    SceneObject& title = box(view, "Title", {0, 500}, {300, 80});
    SceneObject& after = box(*root, "After", {300, 0}, {50, 50});
    // The covering canvas sits on an object without a graphic: its place in the hierarchy decides
    // what is hidden, not the area it paints.
    auto& cover = view.addComponent<Canvas>();
    cover.coversBelow = true;

    // Refreshes on every call, so changes made just before are seen. The pointer leads into the
    // layout's own nodes: use it at once and do not keep it across another refresh.
    auto nodeOf = [](SceneObject& o) -> const CanvasNode* {
        for (const CanvasNode& n : CanvasLayout::refresh().nodes)
            if (n.object == &o) return &n;
        return nullptr;
    };
    for (SceneObject* below : {&screen, &button}) {
        // A covered node stays in the layout with drawn set to false; it is not removed, so a null
        // here would be a different failure.
        ASSERT_NE(nodeOf(*below), nullptr);
        EXPECT_FALSE(nodeOf(*below)->drawn) << below->name();
    }
    EXPECT_TRUE(nodeOf(title)->drawn);
    EXPECT_TRUE(nodeOf(after)->drawn) << "drawn after the view, it stays";
    EXPECT_EQ(Canvas::raycast({0, 100}), nullptr) << "the hidden button takes no tap";
    EXPECT_EQ(Canvas::raycast({0, 500}), &title);
    EXPECT_EQ(Canvas::raycast({300, 0}), &after);
    // last() reads the layout already made and does not ask for a new one, so it is meaningful
    // only after a refresh, here the one inside nodeOf.
    EXPECT_TRUE(CanvasLayout::last().covered(model));
    EXPECT_FALSE(CanvasLayout::last().covered(title));

    // Nothing is restored by hand: the covered state is worked out anew in the next layout.
    view.setActive(false);
    EXPECT_TRUE(nodeOf(button)->drawn);
    EXPECT_EQ(Canvas::raycast({0, 100}), &button);
    EXPECT_FALSE(CanvasLayout::last().covered(model));
}

TEST_F(CanvasTest, GroupsFadeAndLetThePointerThrough) {
    SceneObject& under = box(*root, "Under", {0, 0}, {200, 200});
    SceneObject& panel = box(*root, "Panel", {0, 0}, {200, 200});
    SceneObject& child = box(panel, "Child", {0, 0}, {50, 50});
    auto& group = panel.addComponent<CanvasGroup>();
    group.alpha = 0.5f;
    auto& layout = CanvasLayout::refresh();
    // The panel's group reaches the panel and its child alike; Under is a sibling, outside the
    // group, and keeps its full alpha.
    for (const CanvasNode& n : layout.nodes)
        EXPECT_EQ(n.alpha, n.object == &under ? 1 : 0.5f) << n.object->name();
    EXPECT_EQ(Canvas::raycast({0, 0}), &child);
    // Letting the pointer through applies to the whole subtree: Child and Panel are both skipped
    // and the box behind them is hit.
    group.blocksPointer = false;
    EXPECT_EQ(Canvas::raycast({0, 0}), &under);
    // The two switches are independent: a group that lets the pointer through still allows
    // interaction until interactable is cleared, and the child learns that from its parent's
    // group.
    EXPECT_TRUE(CanvasGroup::allowsInteraction(child));
    group.interactable = false;
    EXPECT_FALSE(CanvasGroup::allowsInteraction(child));
}

TEST_F(CanvasTest, DisabledAndDestroyedPartsAreLeftOutOfTheLayout) {
    SceneObject& far = box(*root, "Far", {0, 0}, {200, 200});
    SceneObject& near = box(*root, "Near", {0, 0}, {200, 200});
    // Near now carries two images and two groups, so the layout has to choose by the enabled state
    // and not by which component comes first.
    auto* first = near.getComponent<UiImage>();
    auto& second = near.addComponent<UiImage>();
    auto& fade = near.addComponent<CanvasGroup>();
    auto& idle = near.addComponent<CanvasGroup>();
    fade.alpha = idle.alpha = 0.5f;
    idle.setEnabled(false);
    // Far comes first in the hierarchy and so lies underneath. Only an enabled overlay may lift it
    // over Near.
    auto& overlay = far.addComponent<Canvas>();
    overlay.overrideSorting = true;
    overlay.sortingOrder = 10;
    overlay.setEnabled(false);
    first->setEnabled(false);
    auto nodeOf = [](SceneObject& o) -> const CanvasNode* {
        for (const CanvasNode& n : CanvasLayout::refresh().nodes)
            if (n.object == &o) return &n;
        return nullptr;
    };
    ASSERT_NE(nodeOf(near), nullptr);
    EXPECT_EQ(nodeOf(near)->graphic, &second) << "the first enabled image";
    EXPECT_EQ(nodeOf(near)->alpha, 0.5f) << "a disabled group does not fade";
    EXPECT_EQ(Canvas::raycast({0, 0}), &near) << "a disabled overlay does not lift its subtree";
    idle.setEnabled(true);
    overlay.setEnabled(true);
    // The alphas of the two groups on one object multiply: 0.5 × 0.5 = 0.25.
    EXPECT_EQ(nodeOf(near)->alpha, 0.25f) << "every enabled group, in turn";
    EXPECT_EQ(Canvas::raycast({0, 0}), &far);
    // The world is not stepped between the destroy and the check, so the layout itself must pass
    // over a component already marked for removal. With the first image disabled, Near has no
    // graphic left and loses its node.
    destroy(second);
    EXPECT_EQ(nodeOf(near), nullptr) << "an image on its way out draws no more";
}

TEST_F(CanvasTest, AZeroScaleBreaksNothing) {
    SceneObject& flat = box(*root, "Flat", {0, 0}, {200, 200});
    SceneObject& inner = box(flat, "Inner", {10, 0}, {50, 50});
    // Zero across flattens the subtree to a line, and its matrix has no inverse, so canvas points
    // cannot be turned back into local ones.
    flat.setLocalScale({0, 1, 1});
    EXPECT_EQ(Canvas::raycast({0, 0}), nullptr);
    UiBatch batch;
    CanvasLayout::refresh().build(batch);
    // A division by the zero scale would show up here as an infinite or NaN position in the
    // vertices.
    for (const UiVertex& v : batch.vertices())
        EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
    glm::vec2 local;
    // The failure is reported through the return value; local must not be read after false.
    EXPECT_FALSE(inner.getComponent<RectTransform>()->canvasToLocal({0, 0}, local));
    flat.setLocalScale({0, 0, 0});
    world.step();
    EXPECT_EQ(Canvas::raycast({0, 0}), nullptr);
    // The zero must leave no lasting mark: with the scale back, Inner is hit again, over Flat,
    // because a child draws after its parent.
    flat.setLocalScale({1, 1, 1});
    EXPECT_EQ(Canvas::raycast({10, 0}), &inner);
}

}  // namespace

TEST_F(CanvasTest, AMoveToAnotherParentKeepsThePlaceOnScreen) {
    // As the teaching overlay lifts a button above its shadow.
    SceneObject& panel = box(*root, "Panel", {0, 0}, {400, 400});
    SceneObject& button = box(panel, "Button", {20, 30}, {100, 50});
    auto& rt = *button.getComponent<RectTransform>();
    // The offset now counts from the panel's top right corner at (200, 200), which puts the centre
    // at (220, 230).
    rt.anchorMin = rt.anchorMax = {1, 1};
    SceneObject& overlay = box(*root, "Overlay", {0, -100}, {720, 600});
    Canvas::layoutAll();
    glm::vec2 before = rt.canvasCentre();
    EXPECT_EQ(before, glm::vec2(220, 230));
    // The overlay's top right corner is (360, 200), so with the same anchors the offset has to
    // become (-140, 30). Keeping the old (20, 30) would throw the button to (380, 230).
    button.setParent(&overlay);
    Canvas::layoutAll();
    // A second pass shows that the new offset has settled and is not applied again.
    Canvas::layoutAll();
    EXPECT_EQ(rt.canvasCentre(), before);
    button.setParent(&panel);
    Canvas::layoutAll();
    EXPECT_EQ(rt.canvasCentre(), before);
}

TEST_F(CanvasTest, AWidgetMovedOutOfARowKeepsItsRectangleAndGoesBack) {
    // As the teaching overlay lifts one of the hub's column of page buttons:
    // the column hangs off the right edge inside a panel stretched across.
    SceneObject& panel = box(*root, "Panel", {0, 0}, {0, 0}, -100);
    panel.getComponent<RectTransform>()->stretch();
    // The panel is stretched sideways and the overlay is not, so a local position carried over
    // unchanged would land elsewhere. The column's centre is at (360 - 80) × 1.2 = 336 on the
    // canvas.
    panel.setLocalScale({1.2f, 1, 1});
    SceneObject& column = box(panel, "Column", {-80, 124}, {130, 788});
    auto& columnRect = *column.getComponent<RectTransform>();
    columnRect.anchorMin = columnRect.anchorMax = {1, 0.5f};
    auto& rows = column.addComponent<RowLayout>();
    rows.vertical = true;
    rows.spacing = 4;
    rows.childAlignment = TextAnchor::MiddleCenter;
    std::vector<SceneObject*> buttons;
    for (const char* name : {"A", "B", "C", "D"}) buttons.push_back(&box(column, name, {}, {120, 128}));
    SceneObject& overlay = box(*root, "Overlay", {0, 0}, {0, 0}, -800);
    overlay.getComponent<RectTransform>()->stretch();
    Canvas::layoutAll();

    // First, middle and last are lifted in turn, because the buttons left in the column close up
    // differently around each gap.
    for (SceneObject* lifted : {buttons.front(), buttons[2], buttons.back()}) {
        auto& rt = *lifted->getComponent<RectTransform>();
        // Copies taken before the move: rt stays the same component and reports the new place
        // afterwards.
        const glm::vec2 centre = rt.canvasCentre(), size = rt.rectSize();
        // The column stacks its children in sibling order, so the button needs its old index again
        // to return to its old slot.
        const int index = lifted->siblingIndex();
        lifted->setParent(&overlay);
        Canvas::layoutAll();
        Canvas::layoutAll();  // and it stays there
        EXPECT_NEAR(rt.canvasCentre().x, centre.x, 1e-3f) << lifted->name();
        EXPECT_NEAR(rt.canvasCentre().y, centre.y, 1e-3f) << lifted->name();
        EXPECT_EQ(rt.rectSize(), size) << lifted->name();
        lifted->setParent(&column);
        lifted->setSiblingIndex(index);
        Canvas::layoutAll();
        EXPECT_NEAR(rt.canvasCentre().y, centre.y, 1e-3f) << lifted->name() << " back";
    }
}

TEST_F(CanvasTest, ARowThatShrinksToFitScalesItsChildrenTogetherOnlyWhenShort) {
    // Three 100-high buttons 10 apart need 320: a 200-high column holds them at
    // (200 - 20) / 300 = 0.6 of their size, a 400-high one at their own.
    SceneObject& column = box(*root, "Column", {0, 0}, {120, 200});
    auto& rows = column.addComponent<RowLayout>();
    rows.vertical = true;
    rows.spacing = 10;
    rows.childAlignment = TextAnchor::MiddleCenter;
    rows.shrinkToFit = true;
    std::vector<SceneObject*> buttons;
    for (const char* name : {"A", "B", "C"}) buttons.push_back(&box(column, name, {}, {100, 100}));
    Canvas::layoutAll();
    for (SceneObject* button : buttons) EXPECT_NEAR(button->localScale().x, 0.6f, 1e-5f) << button->name();
    // rect() holds left, bottom, right and top in x, y, z and w. Going through toCanvas() measures
    // the edge as drawn, with the scale included, which rectSize() would not show.
    auto top = [&](SceneObject& o) {
        auto& rt = *o.getComponent<RectTransform>();
        return glm::vec2(rt.toCanvas() * glm::vec4(0, rt.rect().w, 0, 1)).y;
    };
    auto bottom = [&](SceneObject& o) {
        auto& rt = *o.getComponent<RectTransform>();
        return glm::vec2(rt.toCanvas() * glm::vec4(0, rt.rect().y, 0, 1)).y;
    };
    // At 0.6 the buttons are 60 high and fill the column exactly: 100 to 40, 30 to -30, and -40 to
    // -100.
    EXPECT_NEAR(top(*buttons[0]), 100, 1e-3f);
    EXPECT_NEAR(bottom(*buttons[0]) - top(*buttons[1]), 10, 1e-3f) << "spacing does not shrink";
    EXPECT_NEAR(bottom(*buttons[2]), -100, 1e-3f);

    column.getComponent<RectTransform>()->size = {120, 400};
    Canvas::layoutAll();
    // Once there is room the group has to set the scale back to exactly 1; merely leaving it alone
    // would keep the earlier 0.6.
    for (SceneObject* button : buttons) EXPECT_EQ(button->localScale(), glm::vec3(1)) << button->name();
    rows.shrinkToFit = false;
    column.getComponent<RectTransform>()->size = {120, 200};
    buttons[0]->setLocalScale({2, 2, 1});  // without it the group leaves scales alone
    Canvas::layoutAll();
    EXPECT_EQ(buttons[0]->localScale(), glm::vec3(2, 2, 1));
}

TEST_F(CanvasTest, ALineWithAMinimumSizeShrinksIntoItsBoxAndNoFurther) {
    // A price label of a rich player: "102499/1000" in a 150-wide button.
    SceneObject& label = SceneObject::create("Price", root);
    label.addComponent<RectTransform>().size = {150, 50};
    Text& text = label.addComponent<Text>();
    text.text = "102499/1000";
    text.size = 40;
    text.wrap = false;
    // Measures the line as drawn, from the leftmost to the rightmost vertex; the label is all this
    // canvas draws. lo and hi start crossed so that the first vertex sets both. With no vertices
    // the result is hugely negative, which the assertion on the natural width catches.
    auto width = [&] {
        UiBatch batch;
        CanvasLayout::refresh().build(batch);
        float lo = 1e9f, hi = -1e9f;
        for (const UiVertex& v : batch.vertices()) {
            lo = std::min(lo, v.position.x);
            hi = std::max(hi, v.position.x);
        }
        return hi - lo;
    };
    const float natural = width();
    ASSERT_GT(natural, 160) << "the case needs a line wider than its box";
    text.minSize = 10;
    // The box is 150 wide, with 2 units to spare for the edges of the glyphs.
    EXPECT_LE(width(), 152);
    EXPECT_GT(width(), 140) << "it shrinks only as far as it must";
    text.minSize = 30;  // not so far
    // The minimum stops the shrinking at 30 / 40 = three quarters of the natural width, even if
    // the line still overruns its box.
    EXPECT_NEAR(width(), natural * 30 / 40, natural * 0.05f);
    text.text = "99";  // a short line keeps its size
    text.minSize = 10;
    const float shortLine = width();
    // The same line measured without a minimum is the yardstick; the widths must agree exactly, as
    // no scaling may have touched a line that fits.
    text.minSize = 0;
    EXPECT_EQ(width(), shortLine);
}

TEST_F(CanvasTest, ATallCardDrawsSmallerToFitAShortScreenAndTakesThePointerThere) {
    // A 680 × 1120 shop card with margins of 20 and 56 needs 720 × 1232: on
    // 1280 it keeps its size, on a squatter screen it is drawn to leave the margin.
    SceneObject& card = box(*root, "Card", {0, 0}, {680, 1120});
    auto& rt = *card.getComponent<RectTransform>();
    rt.fitMargin = {20, 56};
    // Lays out first, then measures from the bottom edge to the top through the canvas matrix, so
    // the shrinking counts although the card's own size stays 1120.
    auto height = [&] {
        Canvas::layoutAll();
        return glm::vec2(rt.toCanvas() * glm::vec4(0, rt.rect().w, 0, 1)).y -
               glm::vec2(rt.toCanvas() * glm::vec4(0, rt.rect().y, 0, 1)).y;
    };
    EXPECT_NEAR(height(), 1120, 1e-3f);
    Canvas::setScreenPixels({720, 1000});
    const float tall = Canvas::designSize().y;
    ASSERT_LT(tall, 1120 + 112);
    // The margin of 56 is kept above and below, so the drawn height is the screen's less 112.
    EXPECT_NEAR(height(), tall - 112, 1e-2f);
    EXPECT_EQ(card.localScale(), glm::vec3(1)) << "its own scale is left to its animations";
    // The drawn top edge is at tall / 2 - 56, so the first point is 4 units inside it and the
    // second 6 outside.
    EXPECT_EQ(Canvas::raycast({0, tall / 2 - 60}), &card);
    EXPECT_EQ(Canvas::raycast({0, tall / 2 - 50}), nullptr) << "it takes the pointer only where it is drawn";
    // Negative margins turn the fitting off: the card is full size again although the screen is
    // still too short for it.
    rt.fitMargin = {-1, -1};
    EXPECT_NEAR(height(), 1120, 1e-3f);
}

TEST_F(CanvasTest, AGroupPinnedToTheTopMovesDownByItsShareOfATallScreensExtraHeight) {
    SceneObject& upper = box(*root, "Upper", {0, -20}, {0, 700});
    auto& rt = *upper.getComponent<RectTransform>();
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    rt.tallDrop = 0.5f;
    // Distance from the screen's top to the group's: the group is 700 high, so its top is 350
    // above its centre.
    auto fromTop = [&] {
        Canvas::layoutAll();
        return Canvas::designSize().y / 2 - (rt.canvasCentre().y + 350);
    };
    struct Case {
        glm::ivec2 screen;
        float fromTop;  // design units from the screen's top to the group's
    };
    // A phone and a squatter tablet keep it at its anchors; 720 × 1600 is 320 units taller than
    // the design and drops it by half of that. Shown again on a phone, it is back.
    for (const Case& c :
         {Case{{540, 960}, 20}, Case{{768, 1024}, 20}, Case{{720, 1600}, 180}, Case{{540, 960}, 20}}) {
        Canvas::setScreenPixels(c.screen);
        EXPECT_NEAR(fromTop(), c.fromTop, 1e-2f) << c.screen.y;
    }
}

TEST_F(CanvasTest, ACardGrowsWithAWideScreenAsFarAsItsRoomAllows) {
    // On a 3:4 tablet the canvas is wider than 720 units: a small card keeps the share of the width
    // it has on a phone, a tall one grows only as far as the height leaves room.
    SceneObject& card = box(*root, "Card", {0, 0}, {620, 700});
    auto& rt = *card.getComponent<RectTransform>();
    rt.fitMargin = {20, 56};
    // The drawn width and height: the top right corner less the bottom left, both taken to the
    // canvas.
    auto drawn = [&] {
        Canvas::layoutAll();
        return glm::vec2(rt.toCanvas() * glm::vec4(rt.rect().z, rt.rect().w, 0, 1)) -
               glm::vec2(rt.toCanvas() * glm::vec4(rt.rect().x, rt.rect().y, 0, 1));
    };
    EXPECT_NEAR(drawn().x, 620, 1e-2f) << "a phone's width draws it as it is";
    Canvas::setScreenPixels({768, 1024});
    const glm::vec2 screen = Canvas::designSize();
    ASSERT_GT(screen.x, 800);
    // Both sides grow by the canvas width over 720, so the card keeps its proportions as well as
    // its share of the width.
    EXPECT_NEAR(drawn().x / screen.x, 620 / 720.0f, 1e-4f);
    EXPECT_NEAR(drawn().y, 700 * screen.x / 720, 1e-2f);
    // The canvas is over 800 wide, so this point lies beyond 333, outside the ungrown half width
    // of 310 but inside the grown card.
    EXPECT_EQ(Canvas::raycast({300 * screen.x / 720, 0}), &card) << "it takes the pointer where it is drawn";
    rt.size = {620, 1000};
    EXPECT_NEAR(drawn().y, screen.y - 112, 1e-2f) << "a tall one grows only to the margin";
    // Here the canvas is 720 units wide again, so there is nothing to grow by, however much height
    // is free.
    Canvas::setScreenPixels({720, 1600});
    EXPECT_NEAR(drawn().x, 620, 1e-2f) << "a tall phone leaves it as it is";
}

TEST_F(CanvasTest, ACopyOfAPlacedWidgetLandsOnTheOriginal) {
    // As a number widget copies its first digit image.
    SceneObject& digit = box(*root, "Digit", {30, -40}, {50, 80});
    auto& rt = *digit.getComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 1};
    // The layout has to run before the copy: it moves the digit from (30, -40) to its place by the
    // top left corner, (-330, 600).
    Canvas::layoutAll();
    SceneObject& copy = clone(digit, root);
    // The copy takes over a position with the anchors already worked in; adding the corner a
    // second time would send it off the screen.
    Canvas::layoutAll();
    EXPECT_EQ(copy.getComponent<RectTransform>()->canvasCentre(), rt.canvasCentre());
}

// A label on a turning wheel goes round with it and stays upright, from its first frame on.
TEST_F(CanvasTest, AnUprightChildTurnsAboutItsParentButNotItself) {
    SceneObject& wheel = box(*root, "Wheel", {0, 0}, {400, 400});
    SceneObject& label = box(wheel, "Label", {0, 150}, {80, 40});
    // A tilted start shows that adding the component straightens the label at once, before the
    // world has stepped.
    label.setLocalRotation(math::euler(0, 0, -135));
    label.addComponent<StayUpright>();
    // A quaternion and its negative are the same rotation, hence the absolute value: 1 means no
    // turn at all.
    EXPECT_NEAR(std::abs(glm::dot(label.rotation(), glm::quat(1, 0, 0, 0))), 1, 1e-5f) << "at once";
    for (float turn : {90.0f, 180.0f, 275.0f}) {
        wheel.setLocalRotation(math::euler(0, 0, turn));
        world.step();
        EXPECT_NEAR(std::abs(glm::dot(label.rotation(), glm::quat(1, 0, 0, 0))), 1, 1e-5f) << turn;
        const glm::vec3 at = label.position();
        // The label starts 150 from the hub; its distance must hold while its own rotation is
        // undone, so only the turn is cancelled and not the movement round the wheel.
        EXPECT_NEAR(glm::length(glm::vec2(at)), 150, 1e-3f) << "still on the rim at " << turn;
    }
}
