// The sprite cache: screens set pictures by sprite name ("coin", "RMB_icon").
// Every atlas map, a template under "UI/Atals/" carrying an `AtlasMap`, lists
// the sprites it holds; the cache indexes them all by their short name (the
// part of the sprite path after its last '/'). A lookup that misses before the
// start-up loading has finished loads everything at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"

class UiImage;

/// One cache entry: `sprite` is the picture's full name for `UiImage::sprite`.
struct __ImageCache {
    std::string sprite;
    std::string spriteName;
};

/// An atlas as loaded: its name and its sprites' full names, in order.
struct LoadedAtlas {
    std::string mAtalsName;
    std::vector<std::string> spriteList;
};

class ImageUtil {
public:
    /// Loads every atlas at once; nothing when already loaded.
    static void LoadAll();
    /// The same, one atlas per frame.
    static Routine LoadAllAync();
    /// The full sprite name for `imageName`, loading on a miss; empty when missing.
    static std::string GetSprite(std::string_view imageName);
    static bool HasImage(std::string_view imageName) { return !GetSprite(imageName).empty(); }
    /// Puts the sprite on `image`; a missing one leaves the picture and warns.
    static void SetSprite(UiImage& image, std::string_view spriteName);
    /// Every cached sprite whose short name starts with `prefix`, in cache order.
    static std::vector<std::string> GetSpriteWithPrefix(std::string_view prefix);
    /// The sprite list of the first atlas named `folderName`; null when none.
    static const std::vector<std::string>* GetSpritesAt(std::string_view folderName);
    /// Replaces the entry of `spriteName`, or adds one.
    static void AddSprite(const std::string& spriteName, const std::string& sprite);

    static bool HasLoaded();
    /// Forgets everything (content changed, tests).
    static void Clear();
    /// The folder of atlas templates.
    static constexpr std::string_view AtlasPath = "UI/Atals/";
};
