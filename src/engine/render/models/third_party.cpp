// The one home of the single-header libraries' code: glTF reading and PNG
// reading and writing. Nothing else may define these.
//
// The game ships only PNG pictures, so the picture reader knows no other
// format: a download in any other (or a damaged one) is no picture, rather than
// a decoder of its own to trust.
#define TINYGLTF_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_IMPLEMENTATION
// Its intrinsics need constant folding, which unoptimised builds lack; only
// JPEG decoding would be faster with them.
#define STBI_NO_SIMD
#include <tiny_gltf.h>
