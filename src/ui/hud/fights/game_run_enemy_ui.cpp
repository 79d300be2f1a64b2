/*
 * Show() turns the screen points into display points and keeps them in m_position, and
 * RefreshFinger() matches the list of fingers to them, so Refresh() can place the fingers again
 * without new points.
 */
#include "ui/hud/fights/game_run_enemy_ui.h"

#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "ui/hud/game_run_ui.h"

void GameRunEnemyUI::describe(Type<GameRunEnemyUI>& type) {
    type.field("m_listFinger", &GameRunEnemyUI::m_listFinger);
    type.method("Hide", &GameRunEnemyUI::Hide);
    type.method("Refresh", &GameRunEnemyUI::Refresh);
}
RIPPLE_TYPE(GameRunEnemyUI);

void GameRunEnemyUI::Show(const std::vector<glm::vec3>& position) {
    object().setActive(true);
    m_position.clear();
    for (const glm::vec3& screen : position) m_position.push_back(GameRunUI::screenToDisplay(screen));
    RefreshFinger();
}

void GameRunEnemyUI::RefreshFinger() {
    SceneObject* model = m_listFinger.empty() ? nullptr : m_listFinger.front().get();
    if (!model) return;
    for (size_t i = 0; i < m_position.size(); ++i) {
        // Covers both a list that is too short and a slot whose finger is gone. With one finger
        // and three points, slots 1 and 2 are cloned from finger 0.
        if (i >= m_listFinger.size() || !m_listFinger[i]) {
            SceneObject& copy = clone(*model, model);
            copy.setLocalScale(model->localScale());
            copy.setLocalRotation(model->localRotation());
            if (i < m_listFinger.size())
                m_listFinger[i] = copy;
            else
                m_listFinger.emplace_back(&copy);
        }
        SceneObject& finger = *m_listFinger[i];
        finger.setActive(true);
        finger.setPosition(m_position[i]);
        glm::vec3 local = finger.localPosition();
        local.z = 0;
        finger.setLocalPosition(local);
    }
    // Fingers beyond the points are hidden, not destroyed: three points followed by one leave
    // fingers 1 and 2 inactive.
    for (size_t i = m_position.size(); i < m_listFinger.size(); ++i)
        if (SceneObject* finger = m_listFinger[i].get()) finger->setActive(false);
}

void GameRunEnemyUI::Hide() { object().setActive(false); }
