// Toasts: short lines that confirm or refuse something, any number at once.
// Each label's own template shows it and hides it again; a hidden label is
// reused for the next toast.
#pragma once

#include <string>
#include <vector>

#include "engine/data/templates.h"
#include "engine/scene/component.h"

template <class T>
class Type;
class GameTipLabel;

class GameTipManager : public Component {
public:
    static void describe(Type<GameTipManager>& type);
    static inline Ref<GameTipManager> Instance;

    TemplateRef tipLabel;                         ///< One toast label.
    std::vector<Ref<GameTipLabel>> tipLabelList;  ///< Every label made, in creation order.

    void ShowTip(const std::string& tip);

private:
    void onCreated() override;
    /// A new label at the manager's middle, listed; as active as the template makes it.
    SceneObject& makeLabel();
    void onDestroyed() override;
};
