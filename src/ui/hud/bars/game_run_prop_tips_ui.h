// The small countdown label of a running prop: the prop's name in a format
// ("{0}倒计时:") and the whole seconds left. The fishing run drives it
// through `RefreshTime`; it hides itself at 0.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/items/item.h"

class Text;
class TweenPlayer;
template <class T>
class Type;

class GameRunPropTipsUI : public Component {
public:
    static void describe(Type<GameRunPropTipsUI>& type);

    Ref<Text> m_textName;
    std::optional<Item> m_item;  ///< the prop whose name shows
    Ref<Text> m_textTime;
    std::string m_stringTipsFormat = "{0}倒计时:";

    /// Hides the label, restarts its tweens, keeps `item` when given and prints the name.
    void Show(const Item* item = nullptr);
    /// Hides the label and rewinds its tweens.
    void Hide();
    void Refresh() { RefreshName(); }
    void RefreshName();
    /// At 0 or less hides the label; otherwise shows the whole seconds of `Time`.
    void RefreshTime(float Time);

private:
    const std::vector<Ref<TweenPlayer>>& listAnimtion();
    std::vector<Ref<TweenPlayer>> _listAnimtion;
    bool collected_ = false;
};
