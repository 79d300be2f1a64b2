#include "engine/platform/code_pages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

/// One mapping as /proc/self/smaps writes it, with the fields a release reads.
std::string mapping(const char* header, int anonymousKib) {
    return std::string(header) +
           "\n"
           "Size:                132 kB\n"
           "Rss:                  64 kB\n"
           "Anonymous:            " +
           std::to_string(anonymousKib) +
           " kB\n"
           "THPeligible:    0\n"
           "VmFlags: rd ex mr mw me sd \n";
}

}  // namespace

TEST(CodePages, OnlyAFilesOwnCodeIsReleased) {
    struct Case {
        const char* header;
        int anonymousKib;
        bool released;
    } cases[] = {
        {"55d0c0000000-55d0c0021000 r-xp 00001000 fe:01 4242 /usr/games/ripple-run", 0, true},
        {"7f0000000000-7f0000021000 r-xp 00010000 fe:01 77 /usr/lib/x86_64-linux-gnu/libLLVM-15.so.1", 0,
         true},
        // Pages of its own (a breakpoint, relocated text) have no copy in the file.
        {"7f1000000000-7f1000021000 r-xp 00010000 fe:01 78 /usr/lib/libpatched.so", 4, false},
        {"7f2000000000-7f2000021000 r--p 00000000 fe:01 79 /usr/lib/libdata.so", 0, false},
        {"7f3000000000-7f3000021000 rw-p 00021000 fe:01 79 /usr/lib/libdata.so", 0, false},
        {"7f4000000000-7f4000021000 r-xp 00000000 00:00 0 ", 0, false},  // code made at run time
        {"7ffd00000000-7ffd00002000 r-xp 00000000 00:00 0 [vdso]", 0, false},
        {"7f5000000000-7f5000021000 r-xs 00000000 00:05 80 /memfd:shared (deleted)", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        auto ranges = CodePages::releasable(mapping(c.header, c.anonymousKib));
        ASSERT_EQ(ranges.size(), c.released ? 1u : 0u);
    }
    // Read together, each mapping keeps its own fields: a mapping's Anonymous line
    // never decides for the next.
    std::string all;
    for (const Case& c : cases) all += mapping(c.header, c.anonymousKib);
    auto ranges = CodePages::releasable(all);
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[0], (CodePages::Range{0x55d0c0000000, 0x55d0c0021000}));
    EXPECT_EQ(ranges[1], (CodePages::Range{0x7f0000000000, 0x7f0000021000}));
}

TEST(CodePages, ReleasedCodeRunsOnAndTheWorkerAnswersRequests) {
    // This program's own code is among what goes; it comes back as it runs.
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_GT(CodePages::releaseNow(), 0u);
#else
    EXPECT_EQ(CodePages::releaseNow(), 0u);
#endif
    CodePages pages(60.0);
    auto await = [&](int releases) {
        for (int i = 0; i < 500 && pages.releases() < releases; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return pages.releases();
    };
    EXPECT_EQ(await(1), 1);  // at once
    pages.request();
    EXPECT_EQ(await(2), 2);  // when asked, long before the next minute's
    EXPECT_EQ(CodePages::releasable("").size(), 0u);
}
