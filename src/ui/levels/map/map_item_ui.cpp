/*
 * Draws one level button and starts its level when clicked. `init` takes the level, the label
 * format and the page's shared finger and star effect, then `Refresh` sets the icon, tint, stars
 * and number from the saved progress. Only the button whose index equals the passed-level count
 * takes the two shared objects, so they end up on a single button.
 */
#include "ui/levels/map/map_item_ui.h"

#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/text_format.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "meta/game_helper.h"
#include "meta/levels/model_level_complete_manager.h"
#include "meta/levels/model_level_manager.h"
#include "ui/framework/effects/tween_pop.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/framework/widgets/ui_level_star.h"
#include "ui/levels/ui_model_level_show_panel.h"

void MapItemUI::describe(Type<MapItemUI>& type) {
    type.field("m_star", &MapItemUI::m_star).required();
    type.field("m_imageLevelType", &MapItemUI::m_imageLevelType).required();
    type.field("m_level", &MapItemUI::m_level);
    type.field("m_stringF", &MapItemUI::m_stringF);
    type.field("m_textLevel", &MapItemUI::m_textLevel).required();
    type.field("m_vec3Offset", &MapItemUI::m_vec3Offset);
    type.field("m_vec3StarsOffset", &MapItemUI::m_vec3StarsOffset);
    type.field("m_tweenPop", &MapItemUI::m_tweenPop);
    type.method("OnClickStartGame", &MapItemUI::OnClickStartGame);
}
RIPPLE_TYPE(MapItemUI);

void MapItemUI::init(int level, const std::string& stF, SceneObject* finger, glm::vec3 offset,
                     SceneObject* objectStar, glm::vec3 offsetStar, float delay) {
    m_level = level;
    m_stringF = stF;
    m_objectFinger = finger;
    m_vec3Offset = offset;
    m_objectStars = objectStar;
    m_vec3StarsOffset = offsetStar;
    if (TweenPop* pop = m_tweenPop.get()) pop->init(delay);
    Refresh();
}

// With three levels passed, indexes 0 to 3 can be clicked: the three already won and the next one.
bool MapItemUI::isEnableClick() const { return ModelLevelManager::passedLevels() >= m_level; }

void MapItemUI::Refresh() {
    const ModelLevelCompleteManager& complete = ModelLevelCompleteManager::instance();
    const int id = m_level + 1;
    const bool open = isEnableClick();
    // The colours must be taken before the first tint, and only once; taking them again from a
    // greyed button would darken it further at each refresh. This also runs before the effect and
    // finger are attached below, so neither is tinted by the refresh that brings it in.
    GameHelper::SetSpriteCustom(m_imageLevelType.get(), complete.getMapIcon(id));
    // White when open, grey when not; the tint multiplies each graphic's own colour, so a clear hit
    // area stays clear.
    if (baseColours_.empty())
        for (Graphic* graphic : object().getComponentsInChildren<Graphic>(Inactive::Include))
            baseColours_.emplace_back(graphic, graphic->color);
    // The grey is about 0.45, so a base channel of 0.8 becomes about 0.36, while alpha is
    // multiplied by 1 and kept.
    const glm::vec4 tint = open ? glm::vec4(1) : glm::vec4(kClosedGrey, kClosedGrey, kClosedGrey, 1);
    for (auto& [graphic, base] : baseColours_)
        if (Graphic* g = graphic.get()) g->color = base * tint;
    if (UILevelStar* stars = m_star.get()) stars->init(complete.GetStarNum(id));
    if (Text* label = m_textLevel.get()) label->setText(text::format(m_stringF, id));
    const bool next = ModelLevelManager::passedLevels() == m_level;
    if (SceneObject* effect = m_objectStars.get(); effect && next) {
        effect->setParent(&object(), false);
        effect->setSiblingIndex(0);  // behind the button's face
        effect->setLocalPosition(m_vec3StarsOffset);
    }
    if (SceneObject* finger = m_objectFinger.get(); finger && next) {
        // The finger's offset counts from the icon, or from the button itself when there is no
        // icon.
        SceneObject* icon = m_imageLevelType ? &m_imageLevelType->object() : &object();
        finger->setParent(icon, false);
        finger->setLocalPosition(m_vec3Offset);
        // Undoes the hiding done by `LevelMapUI::RefreshLevelButton` before it set up the buttons.
        finger->setActive(true);
    }
}

void MapItemUI::OnClickStartGame() {
    if (!isEnableClick()) {
        if (UIManager* ui = UIManager::instance.get()) ui->showAlertTip("该关卡尚未开启!");
        return;
    }
    // The current level is recorded before the panel opens, and both get the id, not the index:
    // the button with index 4 passes 5.
    if (ModelLevelManager* levels = ModelLevelManager::instance()) levels->setCurLevelID(m_level + 1);
    UI_ModelLevelShowPanel::Show(m_level + 1);
}
