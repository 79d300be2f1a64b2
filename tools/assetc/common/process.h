// Runs the programs the content compilers drive (FluidSynth, rsvg-convert).
#pragma once

#include <string>
#include <vector>

namespace assetc {

/// Runs `args[0]` (looked up on PATH) with the rest as its arguments, no shell
/// between; throws with what it printed when it cannot start or fails.
void runProgram(const std::vector<std::string>& args);

}  // namespace assetc
