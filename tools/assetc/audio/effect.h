// Sound effects as short recipes: layers of oscillators, noise and
// instrument notes, each with its start, length and envelope.
//
//   level -16                                   # RMS in dBFS the result is scaled to (peak at most -1)
//   tone square 988 at=0 for=0.06 release=0.05 volume=0.5 duty=0.25
//   tone sine 660..1320 at=0.05 for=0.2 attack=0.01 release=0.1 vibrato=6,30
//   noise at=0 for=0.15 lowpass=4000..400 release=0.1 volume=0.3
//   note program=9 key=c6 at=0.1 for=0.3 velocity=100
//
// `F..G` sweeps exponentially from F to G over the layer; `decay=T` fades by
// e every T seconds on top of the envelope; `length` sets the whole length.
#pragma once

#include <string>
#include <vector>

#include "sound.h"

namespace assetc {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct EffectLayer {
    Wave wave = Wave::Sine;
    double from = 440, to = 440;  ///< Hz; for noise the low-pass cutoff (0: none)
    double at = 0, hold = 0.1, attack = 0.002, release = 0.05, decay = 0;  ///< seconds
    double volume = 1, duty = 0.5;
    double vibratoRate = 0, vibratoCents = 0;
    double highpass = 0;  ///< Hz, noise only
};

struct EffectNote {
    int program = 0, key = 60, velocity = 100;
    double at = 0, hold = 0.2;
};

struct Effect {
    std::vector<EffectLayer> layers;
    std::vector<EffectNote> notes;
    double level = -16;  ///< dBFS RMS
    double length = 0;   ///< seconds; 0: until the last layer has faded
};

/// Reads a recipe; throws SoundError naming `file` and the line.
Effect parseEffect(const std::string& text, const std::string& file);

/// Mono, 44.1 kHz, levelled. Notes go through FluidSynth with `soundFont`, in `work`.
Sound renderEffect(const Effect& effect, const std::string& soundFont, const std::string& work);

}  // namespace assetc
