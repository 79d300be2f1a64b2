#include "engine/storage/faulty_disk.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/files.h"

namespace {

DiskFault gFault = DiskFault::None;
long long gBudget = -1;  // bytes left before the disk is full; -1 for no limit
sqlite3_vfs* gReal = nullptr;
sqlite3_vfs gVfs;
sqlite3_io_methods gMethods;

// Our file, with the real one right after it in the same allocation.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
    const char* name;  ///< Of a database or log whose syncs are kept; SQLite keeps it until xClose.
};

// Per database or log, its bytes at its last sync; nothing for a file that was not there.
std::mutex gSyncedMutex;
std::map<std::string, std::optional<std::string>> gSynced;
std::map<std::string, int> gOpen;  ///< handles open per kept file
bool gPowerCut = false;            ///< nothing reaches the disk's record any more

std::optional<std::string> contentsOf(const char* name) {
    std::ifstream in(name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

int faultCode() { return gFault == DiskFault::Full ? SQLITE_FULL : SQLITE_READONLY; }

// What the hook asks for, as SQLite's code for that operation; SQLITE_OK for none.
int hooked(files::Operation operation, std::string_view path, int otherwise) {
    int error = files::injectedFault(operation, path);
    if (!error) return SQLITE_OK;
    if (error == ENOSPC) return SQLITE_FULL;
    if (operation == files::Operation::Open) return SQLITE_CANTOPEN;
    if (error == EROFS || error == EACCES) return SQLITE_READONLY;
    return otherwise;
}

int xClose(sqlite3_file* f) {
    if (const char* name = reinterpret_cast<File*>(f)->name) {
        std::lock_guard lock(gSyncedMutex);
        if (--gOpen[name] <= 0) gOpen.erase(name);
    }
    return real(f)->pMethods->xClose(real(f));
}
int xRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
    return real(f)->pMethods->xRead(real(f), b, n, o);
}
int xWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    if (int code = hooked(files::Operation::Write, {}, SQLITE_IOERR_WRITE)) return code;
    if (gFault == DiskFault::None && gBudget >= 0) {
        if (gBudget < n)
            gFault = DiskFault::Full;
        else
            gBudget -= n;
    }
    if (gFault != DiskFault::None) return faultCode();
    return real(f)->pMethods->xWrite(real(f), b, n, o);
}
int xTruncate(sqlite3_file* f, sqlite3_int64 size) {
    if (int code = hooked(files::Operation::Write, {}, SQLITE_IOERR_TRUNCATE)) return code;
    if (gFault != DiskFault::None) return faultCode();
    return real(f)->pMethods->xTruncate(real(f), size);
}
int xSync(sqlite3_file* f, int flags) {
    if (int code = hooked(files::Operation::Sync, {}, SQLITE_IOERR_FSYNC)) return code;
    int code = real(f)->pMethods->xSync(real(f), flags);
    if (const char* name = reinterpret_cast<File*>(f)->name; name && code == SQLITE_OK) {
        std::lock_guard lock(gSyncedMutex);
        if (!gPowerCut) gSynced[name] = contentsOf(name);
    }
    return code;
}
int xFileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
int xLock(sqlite3_file* f, int l) { return real(f)->pMethods->xLock(real(f), l); }
int xUnlock(sqlite3_file* f, int l) { return real(f)->pMethods->xUnlock(real(f), l); }
int xCheckReservedLock(sqlite3_file* f, int* out) {
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int xFileControl(sqlite3_file* f, int op, void* arg) {
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int xSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int xDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int xShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** p) {
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, p);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int xShmUnmap(sqlite3_file* f, int remove) { return real(f)->pMethods->xShmUnmap(real(f), remove); }
int xFetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
    return real(f)->pMethods->xFetch(real(f), o, n, p);
}
int xUnfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return real(f)->pMethods->xUnfetch(real(f), o, p); }

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = reinterpret_cast<File*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->base.pMethods = nullptr;
    file->name = nullptr;
    if (int code = hooked(files::Operation::Open, name ? name : "", SQLITE_CANTOPEN)) return code;
    if (gFault == DiskFault::Unreadable) return SQLITE_CANTOPEN;
    if (gFault == DiskFault::ReadOnly && (flags & (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE))) {
        // As the system does for a file that cannot be written: read-only, if it is there at all.
        if (!(flags & SQLITE_OPEN_MAIN_DB) || !name || ::access(name, F_OK) != 0) return SQLITE_CANTOPEN;
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    // Temporary copies are renamed into place once synced: only what stays where it is counts.
    const bool kept = name && (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL)) &&
                      !std::string_view(name).ends_with(".tmp");
    if (kept) {
        // A file no handle holds is as the disk holds it: SQLite syncs at its last close,
        // and the save's own copies and renames sync before they land.
        std::lock_guard lock(gSyncedMutex);
        if (!gOpen.contains(name) && !gPowerCut) gSynced[name] = contentsOf(name);
    }
    int code = gReal->xOpen(gReal, name, file->real, flags, outFlags);
    if (code == SQLITE_OK && file->real->pMethods) {
        gMethods.iVersion = file->real->pMethods->iVersion;
        file->base.pMethods = &gMethods;
        if (kept) {
            file->name = name;
            std::lock_guard lock(gSyncedMutex);
            ++gOpen[name];
        }
    }
    return code;
}

int xDelete(sqlite3_vfs*, const char* name, int syncDir) {
    if (int code = hooked(files::Operation::Delete, name, SQLITE_IOERR_DELETE)) return code;
    if (gFault == DiskFault::ReadOnly || gFault == DiskFault::Unreadable) return SQLITE_READONLY;
    int code = gReal->xDelete(gReal, name, syncDir);
    std::lock_guard lock(gSyncedMutex);
    if (code == SQLITE_OK && gSynced.contains(name) && !gPowerCut) gSynced[name] = std::nullopt;
    return code;
}

}  // namespace

FaultyDisk::FaultyDisk() {
    {
        std::lock_guard lock(gSyncedMutex);
        gSynced.clear();
        gOpen.clear();
        gPowerCut = false;
    }
    gReal = sqlite3_vfs_find(nullptr);
    gVfs = *gReal;  // everything the layer does not change goes straight through
    gVfs.zName = "faulty";
    gVfs.szOsFile = static_cast<int>(sizeof(File)) + gReal->szOsFile;
    gVfs.xOpen = xOpen;
    gVfs.xDelete = xDelete;
    gVfs.pAppData = nullptr;
    gMethods = {3,
                xClose,
                xRead,
                xWrite,
                xTruncate,
                xSync,
                xFileSize,
                xLock,
                xUnlock,
                xCheckReservedLock,
                xFileControl,
                xSectorSize,
                xDeviceCharacteristics,
                xShmMap,
                xShmLock,
                xShmBarrier,
                xShmUnmap,
                xFetch,
                xUnfetch};
    sqlite3_vfs_register(&gVfs, 1);
}

FaultyDisk::~FaultyDisk() {
    gFault = DiskFault::None;
    gBudget = -1;
    sqlite3_vfs_unregister(&gVfs);
    sqlite3_vfs_register(gReal, 1);
}

void FaultyDisk::set(DiskFault fault) {
    gFault = fault;
    gBudget = -1;
}

void FaultyDisk::cutPower() {
    std::lock_guard lock(gSyncedMutex);
    gPowerCut = true;
}

void FaultyDisk::landCut() {
    std::lock_guard lock(gSyncedMutex);
    gPowerCut = false;
    for (const auto& [name, bytes] : gSynced) {
        std::error_code ec;
        if (!bytes) {
            std::filesystem::remove(name, ec);
            continue;
        }
        std::ofstream out(name, std::ios::binary | std::ios::trunc);
        out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
        if (!name.ends_with("-wal")) std::filesystem::remove(name + "-shm", ec);
    }
    gSynced.clear();  // what stands now is what the next launch finds
    gOpen.clear();
}

void FaultyDisk::fillAfter(long long bytes) {
    gFault = DiskFault::None;
    gBudget = bytes;
}
