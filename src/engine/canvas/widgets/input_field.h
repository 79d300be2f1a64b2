// A box the player types into: a press focuses it (and shows a caret, and
// turns the platform's text input on), typed text arrives through `type` and
// `erase`, an input method's unfinished composition through `setComposition`,
// and `onEndEdit` hears the text when focus leaves. `textComponent` shows the
// text; `placeholder` shows while it is empty.
#pragma once

#include <string>

#include "engine/canvas/widgets/selectable.h"
#include "engine/core/event.h"

class Text;

class InputField : public Selectable, public PointerClickHandler {
public:
    static void describe(Type<InputField>& type);

    std::string text;
    int characterLimit = 0;  ///< Characters (not bytes); 0 for no limit.
    Ref<Text> textComponent;
    Ref<SceneObject> placeholder;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    void setText(std::string value);
    bool focused() const { return focused_; }
    void focus();
    void unfocus();
    /// Adds typed UTF-8 at the end (while focused), within the limit.
    void type(std::string_view utf8);
    /// Removes the last character (while focused); while composing, the
    /// input method handles its own erasing.
    void erase();
    /// What an input method has composed so far, shown before the caret and not
    /// yet part of `text`; empty ends it.
    void setComposition(std::string_view utf8);
    const std::string& composition() const { return composition_; }
    /// The one that has focus, or null.
    static InputField* current();

    void onPointerClick(const PointerEvent& e) override;

private:
    void show();
    void onDisabled() override;
    void onStart() override;

    bool focused_ = false;
    std::string composition_;
};
