// Text in the world: laid-out glyphs as a flat mesh facing -z (readable by a
// camera looking along +z), centred on the origin. Draw it with a "Text"
// material whose "_MainTex" is the font's atlas.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/models/mesh_data.h"

struct TextLayout;

/// `unitsPerPixel` scales layout pixels to world units. Outline glyphs take
/// `outlineColor`, the others `color` (linear RGBA, as vertex colours).
MeshData buildTextMesh(const TextLayout& layout, float unitsPerPixel, glm::vec4 color = glm::vec4(1),
                       glm::vec4 outlineColor = glm::vec4(0, 0, 0, 1));
