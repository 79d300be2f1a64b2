// One level button of the level map: the level's icon, its best stars and
// its number, grey while the level is not open; the finger and the star
// effect come to the next level to play.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

template <class T>
class Type;
class Graphic;
class Text;
class TweenPop;
class UILevelStar;
class UiImage;

class MapItemUI : public Component {
public:
    static void describe(Type<MapItemUI>& type);
    /// The tint of a level not yet open.
    static constexpr float kClosedGrey = 115.0f / 255.0f;

    Ref<UILevelStar> m_star;
    Ref<UiImage> m_imageLevelType;
    int m_level = 0;  ///< from 0; the level id is one more
    std::string m_stringF = "{0}";
    Ref<Text> m_textLevel;
    Ref<SceneObject> m_objectFinger;
    glm::vec3 m_vec3Offset{0};
    Ref<SceneObject> m_objectStars;
    glm::vec3 m_vec3StarsOffset{0};
    Ref<TweenPop> m_tweenPop;  ///< may be empty

    void init(int level, const std::string& stF, SceneObject* finger, glm::vec3 offset,
              SceneObject* objectStar, glm::vec3 offsetStar, float delay);
    void Refresh();
    /// The level is open: the passed-level count has reached its index.
    bool isEnableClick() const;
    void OnClickStartGame();

private:
    /// Each graphic's own colour, which the open or closed tint multiplies; taken on first refresh.
    std::vector<std::pair<Ref<Graphic>, glm::vec4>> baseColours_;
};
