// Writes a built model, and the clips of its rig, as binary glTF.
#pragma once

#include <string>

namespace assetc {

struct BuiltModel;
struct ClipSet;

/// glTF is right-handed; the model is written with x negated (so its front faces +z as glTF
/// expects) and triangles turned to counter-clockwise. Loaders negate x again.
/// `clips` may be null. Returns the .glb bytes.
std::string writeGlb(const BuiltModel& model, const ClipSet* clips);

}  // namespace assetc
