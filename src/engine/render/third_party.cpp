// The one home of the single-header libraries' code: glTF reading and PNG
// reading and writing. Nothing else may define these.
#define TINYGLTF_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#ifndef __OPTIMIZE__
#define STBI_NO_SIMD  // its intrinsics need constant folding, which unoptimised builds lack
#endif
#include <tiny_gltf.h>
