// A question with two buttons whose texts the caller gives, opened above the
// current top panel. The answer (true for OK) goes to the callback after the
// panel has closed, so the callback may open it again.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;
class Button;

class SimpleTipsPanel : public Component {
public:
    static void describe(Type<SimpleTipsPanel>& type);
    static constexpr const char* c_name = "TipsPanel_new";
    static inline Ref<SimpleTipsPanel> instance;

    Ref<Text> m_labelInfo;
    Ref<Text> m_labelOK;
    Ref<Text> m_labelCancel;
    Ref<Button> m_buttonOK;
    Ref<Button> m_buttonCancel;
    std::function<void(bool)> m_callBack;  ///< May be empty.

    /// `depth` -1 opens at depth 0, else `depth` above the current top panel.
    static void Show(const std::string& info, const std::string& ok, const std::string& cancel,
                     std::function<void(bool)> callBack, int depth);
    /// An empty `info` hides the question's label.
    void init(const std::string& info, const std::string& ok, const std::string& cancel,
              std::function<void(bool)> callBack);
    void RefreshButton(const std::string& ok, const std::string& cancel);
    void OnClickOK() { answer(true); }
    void OnClickClose() { answer(false); }
    void OnClose() { OnClickClose(); }
    static void Hide();

private:
    void onCreated() override;
    void onDestroyed() override;
    void answer(bool ok);
};
