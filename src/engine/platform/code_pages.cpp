/*
 * Gives the memory of code pages back to the kernel. The smaps text yields the mappings that may
 * go, a walk over the loaded objects yields their code segments, and the overlap of both is
 * advised away. A worker thread does this at once, then on each request or timeout. The mutex
 * guards the request flag and the release count; it is let go during a release, so callers need
 * not wait for one.
 */
#include "engine/platform/code_pages.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#if defined(__linux__)
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

std::vector<CodePages::Range> CodePages::releasable(std::string_view smaps) {
    std::vector<Range> ranges;
    Range open;
    bool candidate = false;
    // A mapping is known to qualify only after its field lines, so it is held in `open` and stored
    // when the next header, or the end of the text, closes it.
    auto close = [&] {
        if (candidate) ranges.push_back(open);
        candidate = false;
    };
    while (!smaps.empty()) {
        auto end = smaps.find('\n');
        std::string_view line = smaps.substr(0, end);
        smaps = end == std::string_view::npos ? std::string_view() : smaps.substr(end + 1);
        // A mapping's header: "begin-end perms offset device inode path"; its fields
        // follow as "Name:   value kB".
        auto dash = line.find('-');
        auto space = line.find(' ');
        // A header has its dash before the first space and its first colon after it, as in
        // "1000-2000 r-xp 0 08:01 12 /lib/x". A field line has its colon before the first space.
        if (dash != std::string_view::npos && space != std::string_view::npos && dash < space &&
            line.find(':') > space) {
            close();
            std::istringstream header{std::string(line)};
            std::string span, perms, offset, device, path;
            unsigned long inode = 0;
            header >> span >> perms >> offset >> device >> inode >> path;
            // Skipping here leaves `candidate` false after close(), so the fields of a rejected
            // mapping are passed over too.
            if (perms != "r-xp" || inode == 0 || path.empty() || path[0] != '/') continue;
            try {
                open.begin = std::stoull(span.substr(0, dash), nullptr, 16);
                open.end = std::stoull(span.substr(dash + 1), nullptr, 16);
            } catch (const std::exception&) {
                continue;
            }
            candidate = open.end > open.begin;
        } else if (candidate && line.starts_with("Anonymous:")) {
            std::istringstream field{std::string(line.substr(10))};
            unsigned long kib = 1;
            field >> kib;
            // One private page is enough: "Anonymous: 4 kB" rules out the whole mapping.
            if (kib != 0) candidate = false;
        }
    }
    close();
    return ranges;
}

#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
namespace {

std::string readFile(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A status text without the field, as when the file can't be read, counts as no tracer.
bool tracerAttached() {
    std::string status = readFile("/proc/self/status");
    auto at = status.find("TracerPid:");
    if (at == std::string::npos) return false;
    return std::stol(status.substr(at + 10)) != 0;
}

// Carried through the callbacks of one walk: the mappings are read at the first object and reused
// for the rest.
struct Walk {
    std::vector<CodePages::Range> releasable;
    bool read = false;
    std::size_t released = 0;
};

/// For each loaded program or library: its code segments, as far as they lie in
/// mappings a release may give up. The loader holds its lock through the walk, so
/// no library is loaded or unloaded under it between reading the mappings and
/// advising them.
int releaseSegments(dl_phdr_info* info, size_t, void* data) {
    auto& walk = *static_cast<Walk*>(data);
    if (!walk.read) {
        walk.releasable = CodePages::releasable(readFile("/proc/self/smaps"));
        walk.read = true;
    }
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const auto& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X)) continue;
        // Widens the segment to whole pages: with 4096-byte pages, 0x1234 to 0x2345 becomes 0x1000
        // to 0x3000.
        std::uintptr_t begin = (info->dlpi_addr + segment.p_vaddr) & ~(page - 1);
        std::uintptr_t end = (info->dlpi_addr + segment.p_vaddr + segment.p_memsz + page - 1) & ~(page - 1);
        for (const CodePages::Range& range : walk.releasable) {
            std::uintptr_t from = std::max(begin, range.begin), to = std::min(end, range.end);
            // A private file mapping advised so refills from the file at its next touch.
            if (from < to && madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED) == 0)
                walk.released += to - from;
        }
    }
    // Zero keeps the walk going; another value would end it at this object.
    return 0;
}

}  // namespace
#endif

std::size_t CodePages::releaseNow() {
#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
    if (tracerAttached()) return 0;
    Walk walk;
    dl_iterate_phdr(releaseSegments, &walk);
    return walk.released;
#else
    return 0;  // the sanitizers keep their own books of the program's pages
#endif
}

CodePages::CodePages(double everySeconds)
    : everySeconds_(everySeconds), worker_([this](std::stop_token stop) { work(stop); }) {}

// The worker is the last member, so it is joined first, while the mutex and the condition still
// exist. A release under way is finished before that.
CodePages::~CodePages() {
    worker_.request_stop();
    wake_.notify_all();
}

void CodePages::request() {
    {
        std::lock_guard lock(mutex_);
        asked_ = true;
    }
    wake_.notify_all();
}

int CodePages::releases() const {
    std::lock_guard lock(mutex_);
    return releases_;
}

void CodePages::work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        // Returns at once the first time, as `asked_` starts true. The result is ignored because a
        // timeout calls for a release as well.
        wake_.wait_for(lock, stop, std::chrono::duration<double>(everySeconds_), [this] { return asked_; });
        if (stop.stop_requested()) break;
        // Cleared before unlocking, so a request that arrives during the release leads to another
        // one.
        asked_ = false;
        lock.unlock();
        releaseNow();
        lock.lock();
        ++releases_;
    }
}
