#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace files {

namespace {

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Makes the rename itself survive a power cut.
void syncFolder(const fs::path& folder) {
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
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        setError(error, std::string("cannot write beside ") + path + ": " + std::strerror(errno));
        return false;
    }
    bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    int writeErrno = errno;
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        if (written) writeErrno = errno;
        ::unlink(temporary.c_str());
        setError(error, std::string("cannot write ") + path + ": " + std::strerror(writeErrno));
        return false;
    }
    syncFolder(folder);
    return true;
}

bool copyAtomic(const std::string& from, const std::string& to, std::string* error) {
    std::optional<std::string> bytes = read(from);
    if (!bytes) {
        setError(error, "cannot read " + from);
        return false;
    }
    return writeAtomic(to, *bytes, error);
}

std::optional<std::string> read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool makeFolders(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec);
}

std::string setAside(const std::string& path, std::string_view suffix) {
    std::string base = path + std::string(suffix);
    std::string name = base;
    for (int n = 1; exists(name); ++n) name = base + "." + std::to_string(n);
    std::error_code ec;
    fs::rename(path, name, ec);
    return ec ? std::string() : name;
}

std::string userDataFolder(std::string_view game) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return (fs::path(xdg) / game).string();
    const char* home = std::getenv("HOME");
    return (fs::path(home && *home ? home : ".") / ".local" / "share" / game).string();
}

}  // namespace files
