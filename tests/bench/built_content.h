// Benchmarks that load models, templates or controllers read the content the
// build compiled: $RIPPLE_CONTENT when set, else the build folder's content
// next to this program (build/<preset>/content), wherever it is started from.
#pragma once

#include <cstdlib>
#include <filesystem>

#include "engine/data/templates.h"

inline void useBuiltContent() {
    if (const char* root = std::getenv("RIPPLE_CONTENT")) {
        content::setRoot(root);
        return;
    }
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // The program lives in build/<preset>/tests/bench/.
    content::setRoot(error ? "build/release/content"
                           : (program.parent_path().parent_path().parent_path() / "content").string());
}
