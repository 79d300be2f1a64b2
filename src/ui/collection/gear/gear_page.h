// What the paged collection screens (pets, weapons, hats, backpacks,
// companions, ships) do alike: show or hide their groups, write texts that
// may be missing from a template, read a bonus row's display name and value,
// slide a page in and step a page with wrap-around.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "foundation/events/callbacks.h"

class ButtonPayConfig;
enum class TypeButtonPay : int;
class SceneObject;
class Text;
class UiImage;
class TweenPosition;
class IPayData;

namespace gear_page {

void show(const Ref<SceneObject>& object, bool shown);
void showAll(const std::vector<Ref<SceneObject>>& objects, bool shown);
/// A gear page's two groups: every object of `unlock` shown as `isUnlock`, of `upgrade` as `isUpgrade`.
void RefreshObejct(const std::vector<Ref<SceneObject>>& unlock, const std::vector<Ref<SceneObject>>& upgrade,
                   bool isUnlock, bool isUpgrade);
/// The object of a text, shown or hidden (nothing when the text is missing).
void showText(const Ref<Text>& label, bool shown);
void setText(const Ref<Text>& label, const std::string& text);
/// The sprite named, or the image hidden for an empty name.
void setSprite(const Ref<UiImage>& image, const std::string& sprite);

/// The display name and value of bonus row `additionId` ("label:value").
struct Bonus {
    std::string name;
    std::string value;
};
Bonus bonus(int additionId);
/// A table format with {0} the name, {1} ":" and {2} the value.
std::string line(const std::string& format, const Bonus& b);

/// Starts every slide-in the page has (their start writes the new page);
/// false when it has none.
bool slideIn(const std::vector<Ref<TweenPosition>>& slides);

/// Page `page` + `step` within first … last, wrapping at both ends.
int step(int page, int stepBy, int first, int last);

/// Shows the button and sets it to pay point `payId` (−1: none) with its
/// captions; nothing when the template has no such button.
void pay(const Ref<ButtonPayConfig>& button, int payId, CallBack_Bool_V when, const std::string& caption,
         const std::string& captionNot, TypeButtonPay type, int number);
/// The same without any pay point (a free caption or a top-level mark).
void free(const Ref<ButtonPayConfig>& button, CallBack_Bool_V when, const std::string& caption,
          const std::string& captionNot, TypeButtonPay type, int number);
void hide(const Ref<ButtonPayConfig>& button);
inline CallBack_Bool_V always() {
    return [] { return true; };
}

/// The model's item count is above 0.
bool owned(IPayData& data);

}  // namespace gear_page
