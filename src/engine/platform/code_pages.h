// The pages of code the program no longer runs.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

/// Much of the code mapped at start runs once: the program's own start, the GL
/// driver's set-up, its shader compiler between two compiles. Those pages stay
/// resident only because they were touched, and each costs memory as a page of
/// data does. This lets them go, off the main thread, so that only code still
/// running comes back, from the page cache and without reading the disk.
class CodePages {
public:
    /// Releases at once, then again whenever asked and every `everySeconds`.
    explicit CodePages(double everySeconds = 10.0);
    ~CodePages();
    CodePages(const CodePages&) = delete;
    CodePages& operator=(const CodePages&) = delete;

    /// Asks the worker for a release soon: after a load, once its first frames
    /// have compiled what they draw with.
    void request();
    /// How many releases the worker has made.
    int releases() const;

    struct Range {
        std::uintptr_t begin = 0, end = 0;
        bool operator==(const Range&) const = default;
    };
    /// The mappings a release gives up, read from the text of /proc/self/smaps:
    /// private read-and-execute mappings of a file that hold no page of their own.
    /// A page of its own (a debugger's breakpoint, relocated text) has no copy in
    /// the file, so such a mapping is kept whole.
    static std::vector<Range> releasable(std::string_view smaps);
    /// Lets the resident pages of those mappings go and returns how many bytes of
    /// mappings it released; nothing while a debugger is attached.
    static std::size_t releaseNow();

private:
    void work(std::stop_token stop);

    double everySeconds_;
    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    bool asked_ = true;
    int releases_ = 0;
    std::jthread worker_;  // last: it starts once the rest is made
};
