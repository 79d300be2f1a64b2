// The content of an atlas template: its name and the sprites it holds, by
// full sprite name ("kit/coin"). Read by the sprite cache.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;

class AtlasMap : public Component {
public:
    static void describe(Type<AtlasMap>& type);

    std::string mAtalsName;
    std::vector<std::string> spriteList;

    void AddSprite(std::string sp) { spriteList.push_back(std::move(sp)); }
    /// The first sprite whose short name is `name`; empty when none.
    std::string GetSpriteByName(std::string_view name) const;
    void SetName(std::string atlasName) { mAtalsName = std::move(atlasName); }
    const std::vector<std::string>& Sprites() const { return spriteList; }
};

/// "kit/coin" -> "coin".
std::string_view spriteShortName(std::string_view sprite);
