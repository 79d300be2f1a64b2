// A downloaded picture decoded on a thread of its own, so that a slow or
// damaged one never holds up the step loop (drawing, input, saving, quitting).
// One that takes longer than its limit is given up: its result is dropped
// whenever the thread ends.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

class Texture;

class PictureDecode {
public:
    /// How long a download's decoding may take.
    static constexpr std::chrono::milliseconds kLimit{5000};

    /// Starts decoding `bytes` (see `Texture::decode`); with `asPng`, the picture is also
    /// encoded again as PNG on the same thread.
    PictureDecode(std::string bytes, std::string name, bool asPng = false,
                  std::chrono::milliseconds limit = kLimit);
    ~PictureDecode();
    PictureDecode(const PictureDecode&) = delete;
    PictureDecode& operator=(const PictureDecode&) = delete;

    /// Decoded, refused, or past its limit.
    bool done() const;
    /// Past its limit before it was decoded.
    bool timedOut() const;
    /// The picture once done; null while not done, for bytes that are no picture, and past the limit.
    std::shared_ptr<Texture> picture() const;
    /// The picture as PNG bytes, when asked for at the start; nothing as for `picture`.
    std::optional<std::string> png() const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::chrono::steady_clock::time_point deadline_;
};
