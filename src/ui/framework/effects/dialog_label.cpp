/*
 * Types a text out piece by piece. `InitDialog` converts the UTF-8 string to UTF-16 units, and
 * `onUpdate` lengthens the visible part by one unit per interval until the whole string is set.
 * Counting units instead of bytes keeps a multi-byte character from being cut. It runs on real
 * time, so the game's time scale does not slow it.
 */
#include "ui/framework/effects/dialog_label.h"

#include "engine/canvas/graphics/text.h"
#include "engine/core/time.h"
#include "engine/data/type.h"

namespace {
std::u16string toUnits(const std::string& text) {
    std::u16string units;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow. For C3 A9 one follows: C3 & 1F gives 3, and
        // (3 << 6) | 29 gives E9.
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t code = extra == 0 ? c : extra == 1 ? c & 0x1F : extra == 2 ? c & 0x0F : c & 0x07;
        for (int k = 1; k <= extra && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        // A sequence cut off at the end of the text moves the index past the end, which ends the
        // loop.
        i += extra + 1;
        if (code >= 0x10000) {
            // Codes beyond 16 bits take two units: 1F600 less 10000 is F600, which splits into
            // D83D and DE00.
            code -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(code));
        }
    }
    return units;
}

/// UTF-8 of the first `count` units; a surrogate pair cut in half is left out.
std::string fromUnits(const std::u16string& units, size_t count) {
    std::string out;
    for (size_t i = 0; i < count && i < units.size(); ++i) {
        char32_t code = units[i];
        if (code >= 0xD800 && code < 0xDC00) {
            if (i + 1 >= count || i + 1 >= units.size()) break;
            // Takes the second half of the pair as well, so the loop moves on by two units here.
            code = 0x10000 + ((code - 0xD800) << 10) + (units[++i] - 0xDC00);
        }
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}
}  // namespace

void DialogLabel::describe(Type<DialogLabel>& type) {
    type.field("dialogText", &DialogLabel::dialogText).required();
    type.field("intervalTime", &DialogLabel::intervalTime);
}
RIPPLE_TYPE(DialogLabel);

void DialogLabel::showFirst(int count) {
    if (Text* text = dialogText.get()) text->setText(fromUnits(units_, static_cast<size_t>(count)));
}

void DialogLabel::InitDialog(const std::string& str, float showTime) {
    dialogStr = str;
    units_ = toUnits(str);
    allTime = showTime;
    endAni = false;
    // At 0 the first update with any time passed already shows the second unit, without waiting an
    // interval.
    curTime = 0;
    showLen = 1;
    showFirst(1);
}

void DialogLabel::SetEndAni() {
    endAni = true;
    if (Text* text = dialogText.get()) text->setText(dialogStr);
}

void DialogLabel::onUpdate() {
    float dt = Time::realDelta();
    allTime -= dt;
    if (endAni) return;
    curTime -= dt;
    if (curTime >= 0) return;
    // Time beyond the interval is dropped, so an update adds at most one unit however long the
    // frame was.
    curTime = intervalTime;
    ++showLen;
    int length = static_cast<int>(units_.size());
    // A text of 3 units ends on the step that would show a fourth. An empty text ends on its first
    // step, with `showLen` 0.
    if (showLen > length) {
        endAni = true;
        showLen = length;
        // Sets the original string, not one rebuilt from the units, so the final text is exactly
        // what was passed in.
        if (Text* text = dialogText.get()) text->setText(dialogStr);
    } else {
        showFirst(showLen);
    }
}
