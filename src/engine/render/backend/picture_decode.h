// A downloaded picture decoded away from the step loop, so that a slow or
// damaged one never holds up drawing, input, saving or quitting.
//
// Decoding a picture holds some three times its pixels, and a small download
// may be a picture of 64 MiB: so only `kAtOnce` are decoded at a time, the
// others waiting their turn in the order they came. Each one's limit counts
// from the start of its own decoding, not its wait; one that takes longer is
// given up, its result dropped whenever its decoding ends. One whose owner
// has gone before its turn is never decoded.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

class Texture;

class PictureDecode {
public:
    /// How long one download's decoding may take.
    static constexpr std::chrono::milliseconds kLimit{5000};
    /// Pictures decoded at the same time.
    static constexpr size_t kAtOnce = 2;

    /// Queues `bytes` for decoding (see `Texture::decode`); with `asPng`, the picture is also
    /// encoded again as PNG in the same turn.
    PictureDecode(std::string bytes, std::string name, bool asPng = false,
                  std::chrono::milliseconds limit = kLimit);
    ~PictureDecode();
    PictureDecode(const PictureDecode&) = delete;
    PictureDecode& operator=(const PictureDecode&) = delete;

    /// Decoded, refused, or past its limit.
    bool done() const;
    /// Past its limit before it was decoded (a limit of zero is past at once).
    bool timedOut() const;
    /// The picture once done; null while not done, for bytes that are no picture, and past the limit.
    std::shared_ptr<Texture> picture() const;
    /// The picture as PNG bytes, when asked for at the start; nothing as for `picture`.
    std::optional<std::string> png() const;

    /// Pictures being decoded at this moment, of every owner (at most `kAtOnce`).
    static size_t decodingNow();

    struct Job;

private:
    std::shared_ptr<Job> job_;
};
