// The question before an advert: a tip, OK and cancel. The answer goes to
// the opener's callback: true for OK, false for cancel.
// Template "ADTipPanel"; the panel sets `Instance` when it is made.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class Text;

class ADTipPanel : public Component {
public:
    static void describe(Type<ADTipPanel>& type);

    static constexpr std::string_view PanelName = "ADTipPanel";
    static constexpr int kDepth = 800;
    static inline Ref<ADTipPanel> Instance;

    Ref<Text> m_tipText;  ///< may be empty

    /// Opens the panel with `tip`; `clickCall` hears the answer once.
    static void Show(const std::string& tip, std::function<void(bool)> clickCall);
    void OnClickOK();
    void OnClickCancel();

private:
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;
    void answer(bool ok);

    std::function<void(bool)> clickCall_;
};
