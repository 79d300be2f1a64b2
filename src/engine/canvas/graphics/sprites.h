// Pictures for the interface, by name. A name is a PNG under the content's
// sprites/ folder without its extension ("ui/coin" is sprites/ui/coin.png),
// or a whole asset path ("sprites/ui/coin.png"),
// or one of the built-in shapes ("builtin/white", "builtin/round" a rounded
// square sliced 24 pixels in, "builtin/circle"). Pictures up to 1024 pixels
// a side are packed into shared atlas pages as they are first asked for, so
// a screen of them draws in a few batches; packed atlases from the content
// build join through `add`.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct Sprite;
class Texture;

class Sprites {
public:
    /// The sprite named `name`, or null (logged once per name) when there is none.
    /// The pointer stays valid until `clear`.
    static const Sprite* find(std::string_view name);
    /// Registers a sprite under `name` (an atlas's part); replaces one of that name.
    static void add(std::string name, const Sprite& sprite);
    /// Registers the whole of `picture` (a downloaded one) as a sprite named `name`.
    static void addPicture(std::string name, std::shared_ptr<Texture> picture);
    /// Forgets every sprite (content changed, tests).
    static void clear();
    /// Atlas pages made so far.
    static int pages();
};
