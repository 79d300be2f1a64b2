// A number drawn with one sprite per character ("num_{0}" for each digit),
// laid side by side from its anchor's share of the total width.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

template <class T>
class Type;
class UiImage;

class UINumber : public Component {
public:
    static void describe(Type<UINumber>& type);

    std::vector<Ref<UiImage>> m_listSprite;  ///< At least one in the template; grows by copies.
    glm::vec2 m_anchor{0.5f};                ///< Shares of the total width and height.
    std::string m_stringName = "{0}";        ///< Sprite name of a character, the character as {0}.
    float _width = 0;                        ///< Design units, of the last `init`.
    float _height = 0;

    void init(const std::string& number, bool setAnichor);
    float width() const { return _width; }
    float height() const { return _height; }
    void initAnichor() { m_anchor = glm::clamp(m_anchor, glm::vec2(0), glm::vec2(1)); }
};
