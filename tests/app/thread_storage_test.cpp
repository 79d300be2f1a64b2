// Every thread of the process lays out and clears the program's thread storage when
// it starts, the driver's rasterizer threads as much as the stepping thread: what a
// table kept there costs is paid once a thread. The game's searches keep theirs on the
// heap of the threads that search.
#include <gtest/gtest.h>
#include <link.h>

#include <cstddef>
#include <thread>
#include <vector>

#include "engine/scene/scene_object.h"

namespace {

/// The size of the program's own thread storage (its libraries' apart).
std::size_t programThreadStorage() {
    std::size_t bytes = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            if (info->dlpi_name && info->dlpi_name[0]) return 0;  // the program has no name here
            for (int i = 0; i < info->dlpi_phnum; ++i)
                if (info->dlpi_phdr[i].p_type == PT_TLS)
                    *static_cast<std::size_t*>(out) += info->dlpi_phdr[i].p_memsz;
            return 1;
        },
        &bytes);
    return bytes;
}

}  // namespace

TEST(ThreadStorageTest, TheProgramsThreadStorageStaysSmall) {
    // The game's component searches once kept some 225 tables of 1 KiB each there.
    EXPECT_GT(programThreadStorage(), 0u);
    EXPECT_LT(programThreadStorage(), 32u * 1024);
}

TEST(ThreadStorageTest, WhatAThreadKeepsIsLetGoWhenItEndsAndNotBefore) {
    static int released[2];
    released[0] = released[1] = 0;
    int whileRunning = -1;
    std::thread worker([&] {
        scene_detail::atThreadEnd([](void* p) { ++*static_cast<int*>(p); }, &released[0]);
        scene_detail::atThreadEnd([](void* p) { ++*static_cast<int*>(p); }, &released[1]);
        whileRunning = released[0] + released[1];
    });
    worker.join();
    EXPECT_EQ(whileRunning, 0);
    EXPECT_EQ(released[0], 1);
    EXPECT_EQ(released[1], 1);
}
