/*
 * Fills one page of level buttons from its `MapInfo`, marks the next level to play and scrolls to
 * it. `Show` brings the page up from the pool, records it in `instance` and runs `init`, which
 * stores the page's info, refreshes buttons, arrows and scroll, and then starts the level
 * dialogue. The finger and the star effect belong to the page and are lent to its buttons;
 * `MapItemUI` moves them onto the next level. Progress is read afresh from
 * `ModelLevelManager::passedLevels`, so a page already on screen needs `Refresh` to show a change.
 */
#include "ui/levels/map/level_map_ui.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "meta/levels/model_level_interface.h"
#include "meta/levels/model_level_manager.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/levels/map/map_item_ui.h"

namespace {

/// The level dialogues of the map are numbered from this plus the passed-level count.
constexpr int kMapSpeakBase = 2001;

ModelLevelInterface* levelMode() { return ModelLevelUIController::ModelLevelImpl(); }

}  // namespace

void LevelMapUI::describe(Type<LevelMapUI>& type) {
    type.field("m_listMapButton", &LevelMapUI::m_listMapButton);
    type.field("m_stringLevelFormat", &LevelMapUI::m_stringLevelFormat);
    type.field("m_buttonLeft", &LevelMapUI::m_buttonLeft);
    type.field("m_buttonRight", &LevelMapUI::m_buttonRight);
    type.field("m_scrollMap", &LevelMapUI::m_scrollMap).required();
    type.field("m_objecetFinger", &LevelMapUI::m_objecetFinger).required();
    type.field("m_vec3Finger", &LevelMapUI::m_vec3Finger);
    type.field("m_starsTemplate", &LevelMapUI::m_starsTemplate).required();
    type.field("m_delay", &LevelMapUI::m_delay);
    type.field("m_guid", &LevelMapUI::m_guid);
    type.method("OnClose", &LevelMapUI::OnClose);
    type.method("OnClickLeft", &LevelMapUI::OnClickLeft);
    type.method("OnClickRight", &LevelMapUI::OnClickRight);
    type.method("OnClickPackRoleLog", &LevelMapUI::OnClickPackRoleLog);
    type.method("OnClickPackCompaionLog", &LevelMapUI::OnClickPackCompaionLog);
    type.method("OnClickPackPetLog", &LevelMapUI::OnClickPackPetLog);
}
RIPPLE_TYPE(LevelMapUI);

void LevelMapUI::onCreated() {}

// Several map pages can exist at once, so a page clears `instance` only while it is the one
// recorded there.
void LevelMapUI::onDestroyed() {
    if (instance == this) instance = nullptr;
}

void LevelMapUI::Show(const MapInfo& info) {
    pooled_panels::show(info.Name, 0);
    // The pool keeps one copy of each page.
    LevelMapUI* shown = nullptr;
    if (UIManager* ui = UIManager::instance.get())
        if (SceneObject* panel = ui->GetPanel(info.Name)) shown = panel->getComponent<LevelMapUI>();
    // If the panel cannot be found, `instance` still names the page shown before.
    if (!shown) return;
    instance = shown;
    shown->init(info);
}

void LevelMapUI::Hide() {
    if (LevelMapUI* shown = instance.get()) pooled_panels::hide(shown->m_mapInfo.Name, false);
}

// The info must be stored first, because each refresh step counts from its `fromLevel`. `initGuid`
// comes last because it shows or hides the star effect, which `RefreshLevelButton` creates.
void LevelMapUI::init(const MapInfo& info) {
    m_mapInfo = info;
    Refresh();
    initGuid();
}

void LevelMapUI::Refresh() {
    RefreshLevelButton();
    RefreshLeftRightButton();
    RefreshMapToCenter();
}

SceneObject* LevelMapUI::m_objectStars() {
    if (!_objectStars && m_starsTemplate) {
        SceneObject& stars = m_starsTemplate.instantiate(&object());
        stars.setLocalScale(glm::vec3(1));
        _objectStars = &stars;
    }
    return _objectStars.get();
}

void LevelMapUI::RefreshLevelButton() {
    // Hidden first and switched on again only by the button of the next level, so a page without
    // that level shows no finger.
    if (SceneObject* finger = m_objecetFinger.get()) finger->setActive(false);
    ModelLevelManager* levels = ModelLevelManager::instance();
    SceneObject* stars = m_objectStars();
    for (size_t i = 0; i < m_listMapButton.size(); ++i) {
        MapItemUI* button = m_listMapButton[i].get();
        if (!button) continue;
        // Levels count from 0 and ids from 1: on a page starting at 10, the third button is level
        // 12 with id 13.
        const int level = m_mapInfo.fromLevel + int(i);
        // A button past the table's last row has no level to show: it waits for one to be appended.
        const bool hasRow = levels && levels->isMapLevel(level + 1);
        button->object().setActive(hasRow);
        if (!hasRow) continue;
        // Each button pops in one delay after the one before: at 0.03 the first waits 0.03 seconds
        // and the second 0.06.
        button->init(level, m_stringLevelFormat, m_objecetFinger.get(), m_vec3Finger, stars, glm::vec3(0),
                     m_delay * float(i + 1));
    }
}

void LevelMapUI::RefreshLeftRightButton() {
    UIMapManager* manager = UIMapManager::instance.get();
    if (SceneObject* left = m_buttonLeft.get()) left->setActive(m_mapInfo.fromLevel != 0);
    if (SceneObject* right = m_buttonRight.get())
        right->setActive(manager && !manager->isMaxLevel(m_mapInfo));
}

void LevelMapUI::RefreshMapToCenter() {
    RectTransform* content = m_scrollMap.get();
    if (!content || m_listMapButton.empty()) return;
    const int last = int(m_listMapButton.size()) - 1;
    // The passed count is also the index of the next level, here made relative to the page. With
    // 10 buttons from level 10, 13 passed gives button 3, 25 passed stops at the last button, 9,
    // and 4 passed stops at 0.
    const int i = std::clamp(ModelLevelManager::passedLevels() - m_mapInfo.fromLevel, 0, last);
    MapItemUI* button = m_listMapButton[size_t(i)].get();
    if (!button) return;
    // A page brought back from the pool is laid out under its view again first, so that the
    // content's height counts from the view's foot.
    Canvas::layoutAll();
    content->object().setLocalPosition(
        scrolledTo(content->object().localPosition(), button->object().localPosition().y));
}

glm::vec3 LevelMapUI::scrolledTo(glm::vec3 content, float buttonY) {
    // A button at height 200 puts the content at 250, and 250 + 200 is the wanted 450. A button at
    // 600 would need -150, which is held at 0.
    content.y = std::max(0.0f, kNextLevelHeight - buttonY);
    return content;
}

void LevelMapUI::setStarVisible(bool visible) {
    // Uses the stored effect, not `m_objectStars()`, so that hiding the stars never creates them.
    if (SceneObject* stars = _objectStars.get()) stars->setActive(visible);
}

bool LevelMapUI::m_isGuid() const { return m_guid && m_guid->activeSelf(); }

void LevelMapUI::initGuid() {
    SceneObject* guide = m_guid.get();
    if (!guide) return;
    guide->setActive(false);
    ModelLevelInterface* mode = levelMode();
    if (!mode) return;
    const int passed = ModelLevelManager::passedLevels();
    Ref<LevelMapUI> self(this);
    // The dialogue id follows progress: 2001 with nothing passed, 2004 after three levels. The
    // callback may run after the page has gone, so it looks up both the page and the level mode
    // again; it shows the guide only when nothing had been passed and that dialogue is no longer
    // being spoken.
    const bool speaking = mode->startSpeak(passed + kMapSpeakBase, [self, passed] {
        LevelMapUI* map = self.get();
        ModelLevelInterface* inf = levelMode();
        if (!map || !inf || passed != 0 || inf->isSpeak(passed + kMapSpeakBase)) return;
        if (SceneObject* g = map->m_guid.get()) g->setActive(true);
        map->setStarVisible(true);
    });
    // The star effect stays out of the way while a dialogue runs, and shows at once if none
    // started.
    setStarVisible(!speaking);
}

void LevelMapUI::OnClose() {
    pooled_panels::hide(m_mapInfo.Name, false);
    if (ModelLevelInterface* mode = levelMode()) mode->BackToMenu();
}

void LevelMapUI::OnClickLeft() {
    if (UIMapManager* manager = UIMapManager::instance.get()) manager->ShowPre();
}

void LevelMapUI::OnClickRight() {
    if (UIMapManager* manager = UIMapManager::instance.get()) manager->ShowNext();
}
