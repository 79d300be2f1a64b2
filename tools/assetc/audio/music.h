// Renders a score to a seamless loop through FluidSynth.
#pragma once

#include <string>

#include "score.h"
#include "sound.h"

namespace assetc {

/// The Debian package's small General MIDI font.
constexpr const char* kDefaultSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

/// Plays the song twice and keeps the second pass: it starts with the first
/// pass's ringing tail, just as the song's start follows its own end when
/// looped, so the last sample runs into the first without a seam. Stereo,
/// 44.1 kHz. `work` is a folder for the intermediate files.
Sound renderMusic(const Score& score, const std::string& soundFont, const std::string& work);

/// The song played `passes` times, one after another, with its ringing tail
/// (instrument notes of effects: once).
Sound renderPasses(const Score& score, int passes, const std::string& soundFont, const std::string& work);

}  // namespace assetc
