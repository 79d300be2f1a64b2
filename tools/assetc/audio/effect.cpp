/*
 * Turns a text recipe of one command per line into a short mono sound. parseEffect checks the text
 * and fills an Effect with synthesised layers and instrument notes, throwing a SoundError with
 * file and line at the first mistake. renderEffect adds the layers into one buffer sample by
 * sample, then has the notes played through a Score and mixes them in. Trimming, edge fades and
 * the final level come last, in that order, because each works on the finished mix.
 */
#include "effect.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>

#include "music.h"
#include "score.h"
#include "source_text.h"

namespace assetc {

namespace {

constexpr int kRate = 44100;
constexpr double kEdgeFade = 0.002;  // seconds faded at both ends, so no clip starts or stops on a click
constexpr float kSilence = 0.003f;   // of the peak: about -50 dB
// This only makes the buffer long enough; without a set length, the quiet part of the tail is cut
// off again at the end of renderEffect.
constexpr double kNoteTail = 1.5;    // seconds an instrument note may ring after its release

// The whole text has to be used up, so "3x" fails because stod stops after one of its two
// characters. stod also accepts "inf" and "nan", which the finite check turns away.
double number(const std::string& text, const std::string& what, const std::string& file, int line) {
    size_t used = 0;
    double v = 0;
    try {
        v = std::stod(text, &used);
    } catch (const std::exception&) {
        // Zero characters used never matches a text that has any, so a failed conversion ends in
        // the same error; the empty text is tested for separately.
        used = 0;
    }
    if (text.empty() || used != text.size() || !std::isfinite(v))
        throw SoundError(file, line, what + " must be a number, not \"" + text + "\"");
    return v;
}

/// "F" or "F..G".
void range(const std::string& text, double& from, double& to, const std::string& what,
           const std::string& file, int line) {
    // Without dots the whole text is one number and both ends get it, so nothing sweeps.
    // "800..200" is allowed too and falls.
    const auto dots = text.find("..");
    from = number(text.substr(0, dots), what, file, line);
    to = dots == std::string::npos ? from : number(text.substr(dots + 2), what, file, line);
    if (from < 0 || to < 0) throw SoundError(file, line, what + " cannot be below 0");
}

double envelope(const EffectLayer& l, double t) {
    if (t < 0) return 0;
    double e = 1;
    if (l.attack > 0 && t < l.attack) e = t / l.attack;
    if (t > l.hold) {
        // A release of 0 counts as already over, which avoids dividing by it and silences the
        // layer right after the hold.
        const double r = l.release > 0 ? (t - l.hold) / l.release : 1;
        e *= r >= 1 ? 0 : 0.5 + 0.5 * std::cos(M_PI * r);  // a smooth fall
    }
    // Decay is a time constant counted from the start of the layer, so it lowers the hold and the
    // release alike: after decay seconds about 37% is left.
    if (l.decay > 0) e *= std::exp(-t / l.decay);
    return e;
}

}  // namespace

// Each line stands alone and its first word picks the command. A level or length line with the
// wrong number of words matches no branch and ends in the general error. A later level or length
// replaces an earlier one.
Effect parseEffect(const std::string& text, const std::string& file) {
    Effect effect;
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        const std::vector<std::string> w = lineWords(raw);
        if (w.empty()) continue;
        if (w[0] == "level" && w.size() == 2) {
            effect.level = number(w[1], "level", file, line);
            if (effect.level > -1) throw SoundError(file, line, "a level above -1 dBFS would clip");
            continue;
        }
        if (w[0] == "length" && w.size() == 2) {
            effect.length = number(w[1], "length", file, line);
            continue;
        }
        // Index of the first NAME=VALUE word: 1 after noise or note, 3 after a tone's wave and
        // frequency. The lambda captures it by reference, so the change made for a tone still
        // counts.
        size_t first = 1;
        auto settings = [&](auto&& apply) {
            for (size_t i = first; i < w.size(); ++i) {
                const auto eq = w[i].find('=');
                if (eq == std::string::npos)
                    throw SoundError(file, line, "expected NAME=VALUE, not \"" + w[i] + "\"");
                if (!apply(w[i].substr(0, eq), w[i].substr(eq + 1)))
                    throw SoundError(file, line, "unknown setting \"" + w[i].substr(0, eq) + "\"");
            }
        };
        if (w[0] == "tone" || w[0] == "noise") {
            EffectLayer l;
            if (w[0] == "noise") {
                l.wave = Wave::Noise;
                // Zero at both ends means no low-pass, since renderEffect filters noise only when
                // the frequency is above 0.
                l.from = l.to = 0;
            } else {
                if (w.size() < 3) throw SoundError(file, line, "tone WAVE HZ[..HZ] [settings]");
                static const std::pair<const char*, Wave> kWaves[] = {{"sine", Wave::Sine},
                                                                      {"square", Wave::Square},
                                                                      {"triangle", Wave::Triangle},
                                                                      {"saw", Wave::Saw}};
                auto it = std::find_if(std::begin(kWaves), std::end(kWaves),
                                       [&](auto& p) { return w[1] == p.first; });
                if (it == std::end(kWaves))
                    throw SoundError(file, line, "no wave \"" + w[1] + "\" (sine square triangle saw)");
                l.wave = it->second;
                range(w[2], l.from, l.to, "a frequency", file, line);
                first = 3;
            }
            // lowpass is stored in from and to, which hold the pitch of a tone, so it is accepted
            // for noise only. On a tone it falls through to false and is reported as unknown. The
            // limits on duty keep both halves of a square wave present.
            settings([&](const std::string& k, const std::string& v) {
                if (k == "at")
                    l.at = number(v, k, file, line);
                else if (k == "for")
                    l.hold = number(v, k, file, line);
                else if (k == "attack")
                    l.attack = number(v, k, file, line);
                else if (k == "release")
                    l.release = number(v, k, file, line);
                else if (k == "decay")
                    l.decay = number(v, k, file, line);
                else if (k == "volume")
                    l.volume = number(v, k, file, line);
                else if (k == "duty")
                    l.duty = std::clamp(number(v, k, file, line), 0.05, 0.95);
                else if (k == "lowpass" && l.wave == Wave::Noise)
                    range(v, l.from, l.to, k, file, line);
                else if (k == "highpass" && l.wave == Wave::Noise)
                    l.highpass = number(v, k, file, line);
                else if (k == "vibrato") {
                    const auto comma = v.find(',');
                    if (comma == std::string::npos) throw SoundError(file, line, "vibrato=RATE,CENTS");
                    l.vibratoRate = number(v.substr(0, comma), k, file, line);
                    l.vibratoCents = number(v.substr(comma + 1), k, file, line);
                } else
                    return false;
                return true;
            });
            // renderEffect converts the start time to an unsigned sample index, so a negative one
            // must not get past this point.
            if (l.at < 0 || l.hold < 0 || l.attack < 0 || l.release < 0 || l.decay < 0)
                throw SoundError(file, line, "times cannot be below 0");
            effect.layers.push_back(l);
        } else if (w[0] == "note") {
            EffectNote n;
            // Program and velocity are cut to whole numbers and then clamped, so program 130
            // becomes 127. Velocity starts at 1 because MIDI reads a note-on with velocity 0 as a
            // note-off.
            settings([&](const std::string& k, const std::string& v) {
                if (k == "program")
                    n.program = std::clamp(int(number(v, k, file, line)), 0, 127);
                else if (k == "key")
                    n.key = parseNoteKey(v, file, line);
                else if (k == "velocity")
                    n.velocity = std::clamp(int(number(v, k, file, line)), 1, 127);
                else if (k == "at")
                    n.at = number(v, k, file, line);
                else if (k == "for")
                    n.hold = number(v, k, file, line);
                else
                    return false;
                return true;
            });
            effect.notes.push_back(n);
        } else {
            throw SoundError(file, line, "expected tone, noise, note, level or length");
        }
    }
    if (effect.layers.empty() && effect.notes.empty())
        throw SoundError(file, line, "a recipe with no tone, noise or note");
    return effect;
}

Sound renderEffect(const Effect& effect, const std::string& soundFont, const std::string& work) {
    double end = 0;
    for (const auto& l : effect.layers) end = std::max(end, l.at + l.hold + l.release);
    for (const auto& n : effect.notes) end = std::max(end, n.at + n.hold + kNoteTail);
    // A set length wins over the computed end: a longer one adds silence, a shorter one cuts off
    // what is still sounding.
    if (effect.length > 0) end = effect.length;
    Sound sound;
    sound.rate = kRate;
    sound.channels = 1;
    // The extra sample means the buffer is not empty even when the end is 0.
    sound.samples.assign(size_t(std::ceil(end * kRate)) + 1, 0.0f);

    // The generator must not start at 0, or it would give nothing but 0. It runs on from layer to
    // layer, so two noise layers do not repeat each other.
    uint32_t seed = 0x2545F491;  // the same recipe, the same noise
    for (const EffectLayer& l : effect.layers) {
        const double span = l.hold + l.release;
        double phase = 0, low = 0, high = 0, lastNoise = 0;
        const size_t begin = size_t(l.at * kRate);
        // The inner min keeps the unsigned subtraction from wrapping. With length 1 there are
        // 44101 frames; a layer at 2 s begins at 88200, so the count is 0 and nothing is written.
        const size_t count =
            std::min(sound.frames() - std::min(sound.frames(), begin), size_t(span * kRate) + 1);
        for (size_t i = 0; i < count; ++i) {
            const double t = double(i) / kRate;
            const double k = span > 0 ? std::min(1.0, t / span) : 0;
            // The sweep goes by ratio, which the ear hears as even: halfway from 200 to 800 Hz it
            // is at 400, not 500. A ratio needs both ends above 0, so otherwise it is linear.
            double f =
                l.from > 0 && l.to > 0 ? l.from * std::pow(l.to / l.from, k) : l.from + (l.to - l.from) * k;
            // 1200 cents make an octave, so a depth of 100 swings the pitch a semitone up and
            // down.
            if (l.vibratoRate > 0)
                f *= std::pow(2.0, l.vibratoCents / 1200 * std::sin(2 * M_PI * l.vibratoRate * t));
            double v = 0;
            if (l.wave == Wave::Noise) {
                // The three shifts step the 32-bit state; the next line scales it to the range -1
                // to 1.
                seed ^= seed << 13, seed ^= seed >> 17, seed ^= seed << 5;
                double n = double(seed) / 4294967295.0 * 2 - 1;
                if (f > 0) {  // one-pole low-pass
                    // The share of the difference taken over at each sample: at 1000 Hz it is
                    // about 0.13, and a lower cutoff gives a smaller share and duller noise.
                    const double a = 1 - std::exp(-2 * M_PI * f / kRate);
                    low += a * (n - low);
                    n = low;
                }
                if (l.highpass > 0) {
                    const double a = std::exp(-2 * M_PI * l.highpass / kRate);
                    // This needs the input and output of the previous sample, so lastNoise may
                    // only be replaced afterwards. Its input has already been through the
                    // low-pass.
                    high = a * (high + n - lastNoise);
                    lastNoise = n;
                    n = high;
                }
                v = n;
            } else {
                // The phase is added up step by step instead of computed from f times t, so a
                // sweep or vibrato bends the wave without jumps. Wrapping keeps it in [0, 1), as
                // the shapes below expect.
                phase += f / kRate;
                phase -= std::floor(phase);
                switch (l.wave) {
                    case Wave::Sine:
                        v = std::sin(2 * M_PI * phase);
                        break;
                    case Wave::Square:
                        // At 0.7 a square wave is about as strong as a full sine, whose RMS is
                        // 0.707.
                        v = phase < l.duty ? 0.7 : -0.7;
                        break;
                    case Wave::Triangle:
                        // Runs from -1 at phase 0 through 0 at a quarter to 1 at the half, and
                        // back.
                        v = 1 - 4 * std::fabs(phase - 0.5);
                        break;
                    case Wave::Saw:
                        v = 0.7 * (2 * phase - 1);
                        break;
                    default:
                        break;
                }
            }
            sound.samples[begin + i] += float(v * l.volume * envelope(l, t));
        }
    }

    if (!effect.notes.empty()) {
        // One second a quarter and a tick a step: note times keep about 2 ms.
        Score score;
        score.tempo = 60;
        score.grid = 1920;
        // 1920 steps a whole note are 480 a quarter, and so 480 a second at this tempo. The length
        // is rounded up, with one step to spare.
        ScorePattern pattern{"notes", int(std::ceil(end * 480)) + 1, {}};
        for (const EffectNote& n : effect.notes) {
            auto it = std::find_if(score.instruments.begin(), score.instruments.end(),
                                   [&](const ScoreInstrument& i) { return i.program == n.program; });
            if (it == score.instruments.end()) {
                // Notes of the same program share an instrument and a channel. Counting from 0,
                // channel 9 is percussion in General MIDI, so the tenth instrument gets 10
                // instead.
                const int channel = int(score.instruments.size());
                score.instruments.push_back({"p" + std::to_string(n.program), n.program, false, 127, 64, 20,
                                             channel < 9 ? channel : channel + 1});
                // parts runs parallel to the instruments, and the index of the one is used for the
                // other below, so both must grow together.
                pattern.parts.emplace_back();
                it = score.instruments.end() - 1;
            }
            // A note at 0.25 s starts at step 120. One too short to fill a step still gets 1, so
            // it is not lost in rounding.
            pattern.parts[size_t(it - score.instruments.begin())].push_back(
                {int(std::lround(n.at * 480)), std::max(1, int(std::lround(n.hold * 480))), n.key,
                 n.velocity});
        }
        score.patterns.push_back(pattern);
        score.song = {0};
        const Sound notes = renderPasses(score, 1, soundFont, work);
        // The rendered notes hold left and right samples in turn; their mean goes into the mono
        // buffer. Stopping at the shorter of the two lengths keeps both reads and writes in
        // bounds.
        for (size_t i = 0; i < sound.frames() && i < notes.frames(); ++i)
            sound.samples[i] += 0.5f * (notes.samples[2 * i] + notes.samples[2 * i + 1]);
    }

    if (effect.length <= 0) {
        // Instrument notes ring out into near silence; end where they fade below hearing.
        float peak = 0;
        for (float v : sound.samples) peak = std::max(peak, std::fabs(v));
        // Becomes one past the last sample that can be heard. The cut leaves up to 88 samples more
        // (0.002 s), so the fade-out falls on the quiet part. In an all-zero buffer nothing is
        // below the limit of 0, so nothing is cut.
        size_t last = sound.frames();
        while (last > 1 && std::fabs(sound.samples[last - 1]) < peak * kSilence) --last;
        sound.samples.resize(std::min(sound.frames(), last + size_t(kEdgeFade * kRate)));
    }
    // Taking at most half the frames keeps the two ramps from overlapping in a very short sound.
    // With fewer than two frames the fade is 0 and the loop, with its division, is skipped.
    const size_t fade = std::min(sound.frames() / 2, size_t(kEdgeFade * kRate));
    for (size_t i = 0; i < fade; ++i) {
        const float g = float(i) / float(fade);
        sound.samples[i] *= g;
        sound.samples[sound.frames() - 1 - i] *= g;
    }
    // Done last, because the mixing and the fades above all change the samples whose level is
    // being set.
    level(sound, effect.level);
    return sound;
}

}  // namespace assetc
