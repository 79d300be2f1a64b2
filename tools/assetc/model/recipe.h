// A model recipe: the XML source of a model, read into shapes, hard parts and a rig.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "field.h"
#include "rig.h"

namespace assetc {

/// A lathed or extruded part: exact, hard-edged geometry that is not blended.
struct HardPart {
    enum class Kind { Lathe, Extrude } kind = Kind::Lathe;
    glm::mat4 toModel{1};
    std::vector<glm::vec2> points;  ///< Lathe: (radius, height) from bottom to top. Extrude: outline (x, y).
    float depth = 0.1f;             ///< Extrude: thickness along local z, centred.
    int segments = 16;              ///< Lathe: steps around the axis.
    glm::vec3 colour{1};
    int bone = 0;
    int line = 0;
};

/// Triangle budgets by kind of model.
int defaultBudget(const std::string& kind);

struct Recipe {
    std::string file;
    std::string name;
    std::string kind = "scenery";  ///< role, obstacle, scenery, coin or prop.
    int budget = 800;              ///< Most triangles the compiled model may have.
    int cells = 48;                ///< Surface-net cells along the model's longest side, 32 to 56.
    std::string clips;             ///< Clip set compiled into the model; empty for none.
    bool rigidSkin = false;        ///< Each vertex follows its nearest bone alone (props with hinges).
    Rig rig;                       ///< One root bone named after the model when the recipe names no rig.
    Field field;
    std::vector<glm::vec3> surfaceColours;  ///< Display colour of each field surface, 0..1.
    std::vector<HardPart> hard;
    std::vector<HardPart> far;  ///< A coarser copy drawn far off (lathes and extrudes); empty for none.
    float farError = 0;         ///< How far the far copy strays from the model at most, metres.
    std::vector<std::string> dependencies;  ///< Files read besides the recipe (rig), for incremental builds.
};

/// Reads a recipe. `contentRoot` is the folder holding animation/ (rigs, clip sets).
/// Throws SourceError with file and line for any fault in the source.
Recipe loadRecipe(const std::string& path, const std::string& contentRoot);
/// The same from text, for tests; `path` names it in messages.
Recipe parseRecipe(const std::string& text, const std::string& path, const std::string& contentRoot);

}  // namespace assetc
