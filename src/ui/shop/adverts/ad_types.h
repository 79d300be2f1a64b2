// Advert results and kinds, as the host speaks them.
#pragma once

#include <functional>

/// The result of an advert; an int on the wire.
enum class ADResult : int { Fail = 0, Success = 1, Click = 5, Close = 6 };

enum class AdType : int { splash = 0, video = 1, banner = 2, interstitial = 3, url = 4 };

using ADResultCallback = std::function<void(ADResult)>;

/// The game's sound switch, as the audio manager offers it. The advert and
/// message code mutes the game around adverts and follows the host's pause
/// and resume; the audio manager fills these in when it starts. Until then
/// each use is reported as pending and the sound counts as off.
struct GameSound {
    static inline std::function<bool()> isMusicOn;
    static inline std::function<void()> toggle;
    static inline std::function<void()> pause;
    static inline std::function<void()> resume;

    static bool IsMusicOn();
    static void Toogle();
    static void Pause();
    static void Resume();
};
