/*
 * Reads, replaces, renames and removes files through POSIX calls, reporting failure by return
 * value and, in some cases, an error text. Replacement runs in a fixed order: temporary file,
 * bytes, sync, close, rename, then folder sync. Copying is a bounded read followed by that same
 * replacement. One shared hook can make chosen steps fail by setting errno just as the system call
 * would, so both kinds of failure take the same path.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace files {

namespace {

FaultHook& faultHook() {
    static FaultHook hook;
    return hook;
}

// True, with errno set, when a test fails this operation.
bool faulted(Operation operation, std::string_view path) {
    int code = injectedFault(operation, path);
    if (code) errno = code;
    return code != 0;
}

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// A write may take only part of the bytes, so the view shrinks by what was accepted until it is
// empty. With 10 bytes and a first write of 6, the second pass offers the last 4.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = faulted(Operation::Write, {}) ? -1 : ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Makes the rename itself survive a power cut.
void syncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool writeAtomic(const std::string& path, std::string_view bytes, std::string* error) {
    fs::path target(path);
    fs::path folder = target.parent_path();
    if (!folder.empty() && !makeFolders(folder.string())) {
        setError(error, "cannot create folder " + folder.string());
        return false;
    }
    // A random part keeps two writers of one target from sharing a temporary.
    std::random_device random;
    fs::path temporary = target;
    temporary += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(random() % 1000000);
    int fd = faulted(Operation::Open, temporary.native())
                 ? -1
                 : ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        setError(error, std::string("cannot write beside ") + path + ": " + std::strerror(errno));
        return false;
    }
    // The bytes must reach the disk before the rename, or a power cut could leave the new name on
    // incomplete content.
    bool written = writeAll(fd, bytes) && !faulted(Operation::Sync, path) && ::fsync(fd) == 0;
    // Kept now because the close and unlink below may overwrite errno.
    int writeErrno = errno;
    // Close comes first in the expression so that the descriptor is released even after a failed
    // write.
    written = ::close(fd) == 0 && written;
    if (!written || faulted(Operation::Rename, path) || ::rename(temporary.c_str(), target.c_str()) != 0) {
        if (written) writeErrno = errno;
        ::unlink(temporary.c_str());
        setError(error, std::string("cannot write ") + path + ": " + std::strerror(writeErrno));
        return false;
    }
    syncFolder(folder);
    return true;
}

bool copyAtomic(const std::string& from, const std::string& to, std::string* error) {
    // The source is held whole in memory under the default ceiling; if reading fails, the target
    // is not touched.
    std::optional<std::string> bytes = faulted(Operation::Copy, from) ? std::nullopt : read(from);
    if (!bytes) {
        setError(error, "cannot read " + from);
        return false;
    }
    return writeAtomic(to, *bytes, error);
}

std::optional<std::string> read(const std::string& path, std::size_t ceiling) {
    // Not blocking: opening a FIFO would wait for a writer forever.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat about {};
    std::optional<std::string> bytes;
    // The size is checked before reserving memory. It is only a first estimate, so the loop below
    // checks the ceiling again.
    if (::fstat(fd, &about) == 0 && S_ISREG(about.st_mode) &&
        static_cast<std::size_t>(about.st_size) <= ceiling) {
        bytes.emplace();
        bytes->reserve(static_cast<std::size_t>(about.st_size));
        char buffer[1 << 16];
        for (;;) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            // The sign is tested before the cast, which would turn -1 into a huge number. With a
            // ceiling of 10, 8 bytes held and 4 more read make 12, and the whole result is dropped
            // rather than cut short.
            if (n < 0 || bytes->size() + static_cast<std::size_t>(n) > ceiling) {
                bytes.reset();  // a read error, or a file that grows past the ceiling while read
                break;
            }
            if (n == 0) break;
            bytes->append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return bytes;
}

bool exists(const std::string& path) {
    struct stat about {};
    // stat follows links, so a link whose target is gone counts as missing.
    return ::stat(path.c_str(), &about) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

bool rename(const std::string& from, const std::string& to, std::string* error) {
    if (faulted(Operation::Rename, to) || ::rename(from.c_str(), to.c_str()) != 0) {
        setError(error, "cannot rename " + from + " to " + to + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

bool remove(const std::string& path) {
    if (faulted(Operation::Delete, path)) return false;
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool makeFolders(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // Asks for the final state because create_directories also returns false when the folder was
    // already there.
    return fs::is_directory(path, ec);
}

std::string setAside(const std::string& path, std::string_view suffix) {
    std::string base = path + std::string(suffix);
    std::string name = base;
    constexpr int kMostAside = 1000;  // a folder that cannot be searched shows every name as taken
    // If "a.damaged" and "a.damaged.1" are taken, the third test finds "a.damaged.2" free. The
    // loop gives up once the name ending in ".1000" is taken too.
    for (int n = 1; exists(name); ++n) {
        if (n > kMostAside) return {};
        name = base + "." + std::to_string(n);
    }
    return rename(path, name) ? name : std::string();
}

std::string userDataFolder(std::string_view game) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset, here and for HOME, which then falls back
    // to the current folder.
    if (xdg && *xdg) return (fs::path(xdg) / game).string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".local" / "share" / game).string();
}

void setFaultHook(FaultHook hook) { faultHook() = std::move(hook); }

int injectedFault(Operation operation, std::string_view path) {
    const FaultHook& hook = faultHook();
    // Calling an empty std::function throws, so it is tested first.
    return hook ? hook(operation, path) : 0;
}

}  // namespace files
