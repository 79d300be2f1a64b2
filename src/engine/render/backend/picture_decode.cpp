#include "engine/render/backend/picture_decode.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/render/backend/texture.h"

struct PictureDecode::Shared {
    std::atomic<bool> finished = false;
    std::mutex mutex;
    std::shared_ptr<Texture> picture;
    std::optional<std::string> png;
    std::chrono::steady_clock::time_point finishedAt;  ///< set before `finished`
};

PictureDecode::PictureDecode(std::string bytes, std::string name, bool asPng, std::chrono::milliseconds limit)
    : shared_(std::make_shared<Shared>()), deadline_(std::chrono::steady_clock::now() + limit) {
    // The thread owns its share: it may outlive this object, which then only drops the result.
    std::thread([shared = shared_, bytes = std::move(bytes), name = std::move(name), asPng] {
        std::shared_ptr<Texture> picture = Texture::decode(bytes, name);
        std::optional<std::string> png;
        if (picture && asPng) {
            png = picture->encodePng();
            if (png->empty()) png.reset();
        }
        std::lock_guard lock(shared->mutex);
        shared->picture = std::move(picture);
        shared->png = std::move(png);
        shared->finishedAt = std::chrono::steady_clock::now();
        shared->finished = true;
    }).detach();
}

PictureDecode::~PictureDecode() = default;

bool PictureDecode::done() const { return shared_->finished || timedOut(); }

bool PictureDecode::timedOut() const {
    // Late is late, even once it has finished.
    return (shared_->finished ? shared_->finishedAt : std::chrono::steady_clock::now()) >= deadline_;
}

std::shared_ptr<Texture> PictureDecode::picture() const {
    if (!shared_->finished || timedOut()) return nullptr;
    std::lock_guard lock(shared_->mutex);
    return shared_->picture;
}

std::optional<std::string> PictureDecode::png() const {
    if (!shared_->finished || timedOut()) return std::nullopt;
    std::lock_guard lock(shared_->mutex);
    return shared_->png;
}
