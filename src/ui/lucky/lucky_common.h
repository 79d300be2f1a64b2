// What the lucky wheel and the guess game share: number lists of their
// tables, lamp colours, star rows and prize pictures.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"

class SceneObject;
class Text;
class UiImage;

/// A broadcast line's holder on the lucky wheel: its area and its text. Nothing fills it yet.
struct BroadCastPanel {
    static void describe(Type<BroadCastPanel>& type);
    Ref<SceneObject> BroadCastPanelObj;
    Ref<Text> BroadCastLabel;
};
/// The same holder on the guess game.
struct GuessBroadCastPanel : BroadCastPanel {
    static void describe(Type<GuessBroadCastPanel>& type);
};
/// A player's line on the lucky screens: its object and the player's id.
struct PlayerInfo {
    static void describe(Type<PlayerInfo>& type);
    Ref<SceneObject> PlayInfoObj;
    Ref<Text> playerId;
};

/// A count with its item's picture.
struct DaiBiInfo {
    static void describe(Type<DaiBiInfo>& type);
    Ref<Text> daibi_num;
    Ref<UiImage> daibi_sprite;
};
/// The lucky wheel's two currency displays. Nothing fills them yet.
struct TopInfo {
    static void describe(Type<TopInfo>& type);
    DaiBiInfo daibiInfo_1, daibiInfo_2;
};

/// Direction of a star row.
enum class FivestarsDir : int { Horizontally = 0, Vertically = 1 };
void describe(Enum<FivestarsDir>& e);

/// One lamp colour of a table, channels 0 to 255.
struct LampColour {
    static void describe(Type<LampColour>& type);
    int colorid = 0;  ///< not read
    int r = 0, g = 0, b = 0, a = 0;
    glm::vec4 value() const { return glm::vec4(r, g, b, a) / 255.0f; }
};
/// A colour of the wheel's rim lamps ("BigWheelDengColorsConfigList").
struct BigWheelDengColorsConfig : LampColour {
    static void describe(Type<BigWheelDengColorsConfig>& type);
};
/// A colour of the guess game's marquee lamps ("PaoMaDengColorsConfigList").
struct PaoMaDengColorsConfig : LampColour {
    static void describe(Type<PaoMaDengColorsConfig>& type);
};

namespace lucky {
/// Colour `position` of `table`, wrapping; a pale grey for an empty table.
template <class C>
glm::vec4 colourAt(const std::vector<C>& table, int position) {
    if (table.empty()) return glm::vec4(0.8f, 0.8f, 0.8f, 1);
    const int n = static_cast<int>(table.size());
    return table[static_cast<size_t>(((position % n) + n) % n)].value();
}
/// Colours a lamp cycles through: at least one, so an empty table wraps safely.
template <class C>
int colourCount(const std::vector<C>& table) {
    return table.empty() ? 1 : static_cast<int>(table.size());
}
/// Decimal integers joined by "," (no spaces); false, `out` unchanged, for an
/// empty text or any piece that is not a 32-bit integer.
bool parseNumbers(std::string_view text, std::vector<int>& out);
/// The list, or an empty one when the text does not parse (the caller's
/// table is faulty; it is logged once per call).
std::vector<int> numbersOrEmpty(std::string_view text, std::string_view what);
/// `list[i]`, or `fallback` past either end.
int at(const std::vector<int>& list, int i, int fallback = 0);
/// Destroys `row`'s children and makes `count` copies of `templ` named
/// "FiveStar_" + i, `step` apart along the row's direction and centred.
void createStars(SceneObject& row, const std::string& templ, int count, FivestarsDir dir, float step);
/// Shows the child "YellowFiveStar" of star i of `row` exactly for i < `lit`.
void lightStars(SceneObject& row, int lit);
/// The item's picture on `image`, opaque white, scaled down when its box is
/// larger than `maxSize` design units either way.
void showPrize(UiImage& image, int itemId, int maxSize);
/// The item's name from the catalogue ("" without an inventory).
std::string itemName(int itemId);
/// How many of the item the player holds (0 without an inventory).
int held(int itemId);
/// Plays the named one-shot animation state on `target` (its tween players
/// with that id), as the screens' legacy clips.
void playClip(SceneObject* target, std::string_view clip);
void stopClip(SceneObject* target, std::string_view clip);
bool isPlaying(SceneObject* target, std::string_view clip);
}  // namespace lucky
