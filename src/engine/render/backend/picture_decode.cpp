#include "engine/render/backend/picture_decode.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/render/backend/texture.h"

using Clock = std::chrono::steady_clock;

struct PictureDecode::Job {
    std::string bytes;
    std::string name;
    bool asPng = false;
    std::chrono::milliseconds limit{};

    std::atomic<bool> started = false;
    std::atomic<bool> finished = false;
    std::mutex mutex;  ///< guards what follows
    Clock::time_point startedAt, finishedAt;
    std::shared_ptr<Texture> picture;
    std::optional<std::string> png;

    /// Time spent decoding so far, or in all once finished; none while waiting its turn.
    Clock::duration spent() {
        if (!started) return {};
        std::lock_guard lock(mutex);
        return (finished ? finishedAt : Clock::now()) - startedAt;
    }
};

namespace {

// The waiting jobs and the decoders taking them. A decoder is a detached thread that takes
// jobs until none waits, so no thread idles. The queue is never freed: a decoder may still
// be running while the program exits.
struct Queue {
    std::mutex mutex;
    std::deque<std::weak_ptr<PictureDecode::Job>> waiting;  ///< an owner gone, its job goes too
    size_t decoders = 0;
    std::atomic<size_t> decoding = 0;
};

Queue& queue() {
    static Queue* shared = new Queue;
    return *shared;
}

void decode(PictureDecode::Job& job) {
    {
        std::lock_guard lock(job.mutex);
        job.startedAt = Clock::now();
        job.started = true;
    }
    std::shared_ptr<Texture> picture = Texture::decode(job.bytes, job.name);
    std::optional<std::string> png;
    if (picture && job.asPng) {
        png = picture->encodePng();
        if (png->empty()) png.reset();
    }
    std::lock_guard lock(job.mutex);
    job.picture = std::move(picture);
    job.png = std::move(png);
    job.finishedAt = Clock::now();
    job.finished = true;
}

void runDecoder() {
    Queue& q = queue();
    for (;;) {
        std::shared_ptr<PictureDecode::Job> job;
        {
            std::lock_guard lock(q.mutex);
            while (!job && !q.waiting.empty()) {
                job = q.waiting.front().lock();
                q.waiting.pop_front();
            }
            if (!job) {
                --q.decoders;
                return;
            }
        }
        ++q.decoding;
        decode(*job);
        std::string().swap(job->bytes);
        --q.decoding;
    }
}

}  // namespace

PictureDecode::PictureDecode(std::string bytes, std::string name, bool asPng, std::chrono::milliseconds limit)
    : job_(std::make_shared<Job>()) {
    job_->bytes = std::move(bytes);
    job_->name = std::move(name);
    job_->asPng = asPng;
    job_->limit = limit;
    if (timedOut()) return;  // no time at all: nothing to decode
    Queue& q = queue();
    std::lock_guard lock(q.mutex);
    q.waiting.push_back(job_);
    if (q.decoders < kAtOnce) {
        ++q.decoders;
        std::thread(runDecoder).detach();
    }
}

PictureDecode::~PictureDecode() = default;

bool PictureDecode::done() const { return job_->finished || timedOut(); }

bool PictureDecode::timedOut() const {
    // Late is late, even once it has finished.
    return job_->spent() >= job_->limit;
}

std::shared_ptr<Texture> PictureDecode::picture() const {
    if (!job_->finished || timedOut()) return nullptr;
    std::lock_guard lock(job_->mutex);
    return job_->picture;
}

std::optional<std::string> PictureDecode::png() const {
    if (!job_->finished || timedOut()) return std::nullopt;
    std::lock_guard lock(job_->mutex);
    return job_->png;
}

size_t PictureDecode::decodingNow() { return queue().decoding; }
