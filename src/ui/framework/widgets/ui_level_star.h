// A row of stars: the first `m_bloodNumber` filled, the rest empty.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;
class UiImage;

class UILevelStar : public Component {
public:
    static void describe(Type<UILevelStar>& type);

    std::vector<Ref<UiImage>> m_listBlood;
    std::string m_stringBlood;  ///< Cache name of a filled star.
    std::string m_stringEmpty;  ///< Cache name of an empty star.
    int m_bloodNumber = 0;

    /// Clamped to 0..the number of star images.
    void init(int var);
    int GetBloodNumber() const { return m_bloodNumber; }
    int GetBloodCount() const { return static_cast<int>(m_listBlood.size()); }
    void test() { init(1); }
};
