/*
 * Edits one line of UTF-8 text for the field that has focus, of which there is one at a time.
 * Typed input passes through `type` and `erase` into `setText`, which stores the value, redraws
 * and then tells listeners. Unfinished composition text is kept apart from `text` and appears just
 * in the display.
 */
#include "engine/canvas/widgets/input_field.h"

#include "engine/canvas/graphics/text.h"
#include "engine/core/text.h"
#include "engine/data/type.h"
#include "engine/platform/input.h"
#include "engine/render/text/font.h"

namespace {

Ref<InputField>& focusedField() {
    static Ref<InputField> field;
    return field;
}

/// Byte length of the last UTF-8 character of `s`.
size_t lastCharacterBytes(const std::string& s) {
    // Steps back over continuation bytes (10xxxxxx) to the lead byte, so a two-byte "é" is removed
    // whole.
    size_t n = s.size();
    if (n == 0) return 0;
    size_t i = n - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return n - i;
}

}  // namespace

void InputField::describe(Type<InputField>& type) {
    type.base<Selectable>();
    type.field("text", &InputField::text);
    type.field("characterLimit", &InputField::characterLimit);
    type.field("textComponent", &InputField::textComponent);
    type.field("placeholder", &InputField::placeholder);
    type.method("SetText", &InputField::setText);
}

RIPPLE_TYPE(InputField);

InputField* InputField::current() { return focusedField().get(); }

void InputField::onStart() { show(); }

void InputField::show() {
    // The composition and the "|" caret go to the text component alone and never enter `text`.
    if (Text* t = textComponent.get()) t->text = focused_ ? text + composition_ + "|" : text;
    if (SceneObject* p = placeholder.get()) p->setActive(text.empty() && !focused_);
}

void InputField::setText(std::string value) {
    // An equal value raises no event, so a listener that sets the same text again does not loop.
    if (value == text) return;
    text = std::move(value);
    show();
    onValueChanged(text);
}

void InputField::focus() {
    if (focused_ || !isInteractable()) return;
    // Must come before the lines below: the other field's `unfocus` clears the shared reference
    // and turns text input off, which would undo this field's focus.
    if (InputField* other = current(); other && other != this) other->unfocus();
    focused_ = true;
    focusedField() = this;
    Input::setTextWanted(true);
    show();
}

void InputField::unfocus() {
    if (!focused_) return;
    // Cleared before `onEndEdit` runs, so a listener that calls `unfocus` again returns at once.
    focused_ = false;
    composition_.clear();
    if (current() == this) {
        focusedField().reset();
        Input::setTextWanted(false);
    }
    show();
    onEndEdit(text);
}

void InputField::setComposition(std::string_view utf8) {
    if (!focused_ || composition_ == utf8) return;
    composition_ = utf8;
    show();
}

void InputField::type(std::string_view utf8) {
    if (!focused_) return;
    composition_.clear();  // a committed choice ends the composition
    std::string next = text;
    for (char32_t c : text::decodeUtf8(utf8)) {
        // Counts code points, not bytes, and includes those just added; 0 or less means no limit.
        if (characterLimit > 0 && int(text::decodeUtf8(next).size()) >= characterLimit) break;
        if (c < 0x20) continue;  // no control characters in a one-line field
        std::string bytes;
        if (c < 0x80) {
            bytes = char(c);
        } else if (c < 0x800) {
            // Lead byte takes the high bits, then six bits per following byte: U+00E9 becomes C3
            // A9.
            bytes = {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
        } else if (c < 0x10000) {
            bytes = {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
        } else {
            bytes = {char(0xF0 | (c >> 18)), char(0x80 | ((c >> 12) & 0x3F)), char(0x80 | ((c >> 6) & 0x3F)),
                     char(0x80 | (c & 0x3F))};
        }
        next += bytes;
    }
    // Set once after the loop, so a longer insertion raises one change event, not one per
    // character.
    setText(next);
}

void InputField::erase() {
    // While a composition is open, the committed text stays as it is.
    if (!focused_ || !composition_.empty() || text.empty()) return;
    setText(text.substr(0, text.size() - lastCharacterBytes(text)));
}

void InputField::onPointerClick(const PointerEvent&) { focus(); }

// A field that gets disabled gives up focus and text input, and ends its edit as usual.
void InputField::onDisabled() { unfocus(); }
