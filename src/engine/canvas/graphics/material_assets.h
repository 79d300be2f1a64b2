// Materials written as content: "materials/NAME.xml" holds a shader and its
// named properties, whose pictures may be files of the package or sprites of
// its atlases (cut out whole, so a mesh's UVs span the one picture).
//
//   <Material name="sea/fish" shader="Unlit Cutout">
//     <Texture name="_MainTex" sprite="sea/fish"/>   or path="skies/reef.png"
//     <Color name="_Color" value="#FFFFFF"/>
//     <Float name="_Cull" value="0"/>
//   </Material>
#pragma once

#include <memory>
#include <string_view>

class Material;

namespace material_assets {
/// A new material read from "materials/" + `name` + ".xml"; its `name` is the file's own
/// (the asset name when it gives none). Null when there is no such file or it is not a material.
std::shared_ptr<Material> load(std::string_view name);
}  // namespace material_assets
