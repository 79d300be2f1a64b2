// One page of the level map ("LevelMap1", "LevelMap2", ...): its level
// buttons from the page's first level on, the finger and the star effect on
// the next level to play, the previous and next page buttons, and the scroll
// that brings the next level into view.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/data/templates.h"
#include "engine/scene/component.h"
#include "ui/levels/map/ui_map_manager.h"

template <class T>
class Type;
class MapItemUI;
class RectTransform;

class LevelMapUI : public Component {
public:
    static void describe(Type<LevelMapUI>& type);
    /// The page shown last.
    static inline Ref<LevelMapUI> instance;

    MapInfo m_mapInfo;
    std::vector<Ref<MapItemUI>> m_listMapButton;  ///< in level order
    std::string m_stringLevelFormat = "{0}";      ///< the level label, {0} the level id
    Ref<SceneObject> m_buttonLeft, m_buttonRight;
    Ref<RectTransform> m_scrollMap;  ///< the scrolled content
    Ref<SceneObject> m_objecetFinger;
    glm::vec3 m_vec3Finger{0};
    TemplateRef m_starsTemplate;  ///< the star effect, made on first use
    float m_delay = 0.03f;        ///< seconds between the buttons' pop-ins
    Ref<SceneObject> m_guid;      ///< shown to a player who has passed nothing; may be empty

    static void Show(const MapInfo& info);
    static void Hide();
    void init(const MapInfo& info);
    void Refresh();
    void RefreshLevelButton();
    void RefreshLeftRightButton();
    /// Scrolls the content so that the next level's button stands `kNextLevelHeight` above the
    /// view's origin (the map page puts it at the view's foot); a button already that high leaves
    /// the content at 0.
    void RefreshMapToCenter();
    static constexpr float kNextLevelHeight = 450;
    /// The content's place for a next level at local height `buttonY`: only its height changes.
    static glm::vec3 scrolledTo(glm::vec3 content, float buttonY);
    void setStarVisible(bool visible);
    SceneObject* m_objectStars();
    bool m_isGuid() const;
    void initGuid();

    void OnClose();
    void OnClickLeft();
    void OnClickRight();
    void OnClickPackRoleLog() {}
    void OnClickPackCompaionLog() {}
    void OnClickPackPetLog() {}

private:
    void onCreated() override;
    void onDestroyed() override;

    Ref<SceneObject> _objectStars;
};
