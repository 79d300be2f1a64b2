// A segmented bar: `m_IImageCount` background segments spaced by
// `m_vec3Interval` about the first segment's place, and in front of them as
// many filled segments as the value covers.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

template <class T>
class Type;
class UiImage;

class UIProgress : public Component {
public:
    static void describe(Type<UIProgress>& type);

    int maxValue = 100;  ///< Must differ from `minValue`.
    int minValue = 0;
    std::vector<Ref<UiImage>> m_listImageForeground;  ///< At least one each in the template.
    std::vector<Ref<UiImage>> m_listImageBackground;
    int m_IImageCount = 1;
    glm::vec3 m_vec3Interval{0};
    glm::vec3 m_vec3StartForeground{0};
    glm::vec3 m_vec3StartBackground{0};
    bool m_isFirstTime = true;
    int m_IValue = 0;
    std::function<void()> onValueChange;  ///< May be empty.
    int m_testInt = 0;

    void init(int value);
    int value() const { return m_IValue; }
    void test() { init(m_testInt); }

private:
    void layOut(std::vector<Ref<UiImage>>& list, int count, glm::vec3 start, bool inFront);
};
