#include "engine/storage/save_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace {

constexpr std::string_view kDeviceIdKey = "device_id";
constexpr std::string_view kSchemaKey = "schema";
constexpr std::string_view kSumKey = "sum";
constexpr std::string_view kWipesKey = "wipes";
/// 1: settings and the device id. 2: a checksum over both, and a count of wipes.
constexpr int kSchemaVersion = 2;
constexpr int kFirstSummedSchema = 2;
/// A backup with at least this many settings gives way only to a save with
/// at least half as many (unless the player wiped them).
constexpr size_t kFewSettings = 16;

// One statement, finalised on scope exit.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { code_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return code_ == SQLITE_OK; }
    int code() const { return code_; }
    sqlite3_stmt* get() const { return statement_; }
    void bind(int index, std::string_view text) {
        sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    /// SQLITE_ROW, SQLITE_DONE or an error.
    int step() { return code_ = sqlite3_step(statement_); }
    std::string text(int column) const {
        const unsigned char* s = sqlite3_column_text(statement_, column);
        return s ? std::string(reinterpret_cast<const char*>(s), sqlite3_column_bytes(statement_, column))
                 : "";
    }

private:
    sqlite3_stmt* statement_ = nullptr;
    int code_;
};

int exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

bool isDamage(int code) {
    int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

SaveProblem problemOf(int code) {
    switch (code & 0xFF) {
        case SQLITE_FULL:
            return SaveProblem::DiskFull;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
            return SaveProblem::ReadOnly;
        default:
            return SaveProblem::CannotWrite;
    }
}

std::string newDeviceId() {
    std::random_device random;
    std::string id;
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", random());
    return id;
}

// FNV-1a over the bytes, then a finaliser, so that rows XORed together do not cancel.
class RowHash {
public:
    void add(std::string_view bytes) {
        for (unsigned char c : bytes) hash_ = (hash_ ^ c) * 1099511628211ull;
    }
    void add(std::uint32_t word) {
        for (int shift = 0; shift < 32; shift += 8)
            hash_ = (hash_ ^ ((word >> shift) & 0xFF)) * 1099511628211ull;
    }
    unsigned long long done() const {
        unsigned long long h = hash_;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ull;
        return h ^ (h >> 33);
    }

private:
    unsigned long long hash_ = 1469598103934665603ull;
};

std::string sumText(unsigned long long sum) { return fmt::format("{:016x}", sum); }

std::optional<unsigned long long> parseSum(const std::string& text) {
    if (text.size() != 16) return std::nullopt;
    unsigned long long sum = 0;
    for (char c : text) {
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) return std::nullopt;
        sum = sum << 4 | static_cast<unsigned>(digit);
    }
    return sum;
}

bool removeFile(const std::string& path) { return files::remove(path); }

// Reads a file without writing beside it. Without a log next to it nothing is
// lost by reading the file as it stands, which works in a read-only folder too.
std::string readOnlyUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#')
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            uri += c;
    }
    uri += "?mode=ro";
    if (!files::exists(path + "-wal")) uri += "&immutable=1";
    return uri;
}

}  // namespace

SaveStore* SaveStore::current_ = nullptr;

namespace {

unsigned long long deviceHash(std::string_view deviceId) {
    RowHash hash;
    hash.add(
        std::string_view("\x01"
                         "device"));
    hash.add(deviceId);
    return hash.done();
}

template <class V>
unsigned long long rowHash(std::string_view key, const V& value) {
    RowHash hash;
    hash.add(key);
    if (const int* i = std::get_if<int>(&value)) {
        hash.add(std::string_view("\0i", 2));
        hash.add(static_cast<std::uint32_t>(*i));
    } else if (const float* f = std::get_if<float>(&value)) {
        std::uint32_t bits;
        std::memcpy(&bits, f, sizeof bits);
        hash.add(std::string_view("\0f", 2));
        hash.add(bits);
    } else {
        hash.add(std::string_view("\0s", 2));
        hash.add(std::get<std::string>(value));
    }
    return hash.done();
}

template <class Map>
unsigned long long sumOf(std::string_view deviceId, const Map& values) {
    unsigned long long sum = deviceHash(deviceId);
    for (const auto& [key, value] : values) sum ^= rowHash(key, value);
    return sum;
}

}  // namespace

SaveStore::SaveStore(const Options& options)
    : options_(options),
      path_(options.folder.empty() ? std::string()
                                   : (std::filesystem::path(options.folder) / options.fileName).string()) {}

SaveStore& SaveStore::current() {
    if (!current_) throw std::logic_error("no save store is open");
    return *current_;
}

std::string SaveStore::backupPath(int generation) const {
    return path_ + (generation == 0 ? ".bak" : ".bak" + std::to_string(generation + 1));
}

std::unique_ptr<SaveStore> SaveStore::open(const Options& options, std::string* refusal) {
    std::unique_ptr<SaveStore> store(new SaveStore(options));
    if (!options.folder.empty()) {
        if (!files::makeFolders(options.folder)) {
            // No folder, so no save to protect: play from memory, and say so.
            store->detach("the folder cannot be created");
        } else {
            if (!store->lockFolder(refusal)) return nullptr;
            if (store->launch() == Check::TooNew) {
                if (refusal)
                    *refusal =
                        "这个存档来自更新版本的游戏，请先更新游戏再打开（存档文件：" + store->path_ + "）。";
                Console::error("save: {} comes from a newer version of the game", store->path_);
                return nullptr;
            }
        }
    }
    if (store->deviceId_.empty()) store->deviceId_ = newDeviceId();  // memory only
    store->sum_ = sumOf(store->deviceId_, store->values_);
    store->previous_ = current_;
    current_ = store.get();
    return store;
}

bool SaveStore::lockFolder(std::string* refusal) {
    // The folder itself is locked: that works on a read-only disk too, where
    // no lock file could be made. flock belongs to the open file, so a second
    // store in this same process is refused as well, and the kernel frees it
    // when a process dies.
    if (int error = files::injectedFault(files::Operation::Open, options_.folder)) {
        errno = error;
    } else {
        lockFd_ = ::open(options_.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (lockFd_ >= 0 && ::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) return true;
    int error = errno;
    bool held = lockFd_ >= 0 && error == EWOULDBLOCK;
    if (refusal)
        *refusal =
            held ? fmt::format("游戏已在运行（存档文件夹：{}），请先关闭另一个窗口。", options_.folder)
                 : fmt::format("无法锁定存档文件夹（{}：{}），为免两个游戏同时写入同一存档，游戏没有启动。",
                               options_.folder, std::strerror(error));
    if (held)
        Console::error("save: {} is held by another copy of the game", options_.folder);
    else
        Console::error("save: cannot lock {}: {}", options_.folder, std::strerror(error));
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
    return false;
}

SaveStore::~SaveStore() {
    if (current_ == this) current_ = previous_;
    if (hasPending() && !path_.empty() && !detached_) {
        if (db_ || reconnect()) flush();
        if (hasPending())
            Console::error("save: quitting with progress that could not be written to {}", path_);
    }
    closeDatabase();
    if (lockFd_ >= 0) ::close(lockFd_);
}

void SaveStore::closeDatabase() {
    // The _v2 form also closes while statements of a failed read are still
    // being finalised: the handle goes once they have.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SaveStore::detach(std::string_view why) {
    closeDatabase();
    if (!detached_)
        Console::error("save: {}: {}; this session plays from memory and is not saved", path_, why);
    detached_ = true;
    creating_ = readOnly_ = false;
    problem_ = SaveProblem::CannotRead;
}

namespace {

// Something stands at `path` that is no regular file (a folder, a FIFO, a device, a
// socket): opening it could block for ever or read without end, so it is never opened.
bool standsOtherThanAFile(const std::string& path) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    return !ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

// The same of a database or of the files that SQLite opens beside it when it opens the
// database: its log, its index and its rollback journal (read to see whether a write
// was cut short, even in a database that logs).
bool databaseStandsOtherThanFiles(const std::string& path) {
    for (const char* part : {"", "-wal", "-shm", "-journal"})
        if (standsOtherThanAFile(path + part)) return true;
    return false;
}

}  // namespace

SaveStore::Check SaveStore::launch() {
    std::error_code ec;
    if (databaseStandsOtherThanFiles(path_)) {
        detach("it or a file beside it is not a regular file");
        return Check::Unreadable;
    }
    bool present = files::exists(path_);
    bool empty = present && std::filesystem::file_size(path_, ec) == 0 && !ec;
    bool backedUp = false;
    for (int generation = 0; generation < kBackups; ++generation)
        backedUp = backedUp || files::exists(backupPath(generation));
    Check check = Check::Damaged;
    bool missing = !present && backedUp;
    if (!present && !backedUp) {
        check = openAndLoad(false);  // a first launch
    } else if (empty && !backedUp) {
        check = openAndLoad(false);  // a first launch whose creation was cut short (a full disk, a crash)
    } else if (present) {
        check = openAndLoad(true);
        if (check == Check::Unreadable) check = openReadOnly();
        if (check == Check::Damaged && !setDamagedAside()) {
            detach("the damaged file cannot be set aside");
            return Check::Unreadable;
        }
    }
    if (check == Check::TooNew) return check;
    if (check == Check::Damaged) {
        // Damaged, or missing beside a backup (a kill between setting a
        // damaged file aside and putting the backup in, or a deleted file).
        check = restoreBackup();
        if (check == Check::TooNew) return check;
        if (check == Check::Unreadable) {
            detach("the backup cannot be put in place");
            return check;
        }
        if (check == Check::Good) {
            notice_ = missing ? SaveNotice::RestoredMissing : SaveNotice::Restored;
            Console::warning("save: {} was {}; restored the backup of the last good launch", path_,
                             missing ? "missing" : "damaged");
        } else {
            check = openAndLoad(false);
            notice_ = SaveNotice::RestoreFailed;
            Console::error("save: {} was damaged and no good backup was left; starting a fresh save", path_);
        }
    }
    if (check == Check::Unreadable) {
        // Nothing was there, or nothing is lost by trying again: the memory holds it all.
        if (!present || (empty && !backedUp)) {
            creating_ = true;
        } else if (!readOnly_) {
            detach("it cannot be read");
        }
        return check;
    }
    if (check != Check::Good) return check;
    // A restored backup is what the backup holds already: both generations stay.
    if (notice_ != SaveNotice::Restored && notice_ != SaveNotice::RestoredMissing) writeBackup();
    if (!readOnly_) problem_ = SaveProblem::None;
    return check;
}

bool SaveStore::reconnect() {
    if (detached_) return false;
    Check check = Check::Unreadable;
    if (creating_) {
        std::error_code ec;
        bool empty = std::filesystem::file_size(path_, ec) == 0 && !ec;
        if (files::exists(path_) && !empty) {
            // A file appeared that this session never read: leave it be.
            detach("a save appeared that was not there at launch");
            return false;
        }
        check = openAndLoad(false);
    } else if (!files::exists(path_)) {
        return rewriteFromMemory();  // it went missing while the game ran, and writing it failed
    } else {
        // Loaded read-only, or open before a write failed: the file holds
        // what memory holds less what is pending.
        check = openAndLoad(true);
    }
    if (check == Check::Unreadable) return false;
    if (check != Check::Good) {
        detach("it changed while the game ran");
        return false;
    }
    creating_ = readOnly_ = false;
    return true;
}

SaveStore::Check SaveStore::restoreBackup() {
    for (int generation = 0; generation < kBackups; ++generation) {
        std::string backup = backupPath(generation);
        if (!files::exists(backup) || standsOtherThanAFile(backup)) continue;
        std::string error;
        if (!files::copyAtomic(backup, path_, &error)) {
            Console::warning("save: cannot restore the backup: {}", error);
            problem_ = SaveProblem::CannotWrite;
            return Check::Unreadable;
        }
        Check check = openAndLoad(true);
        if (check != Check::Damaged) return check;
        if (!setDamagedAside()) return Check::Unreadable;
        files::setAside(backup, ".damaged");
    }
    return Check::Damaged;
}

SaveStore::Check SaveStore::openAndLoad(bool existed) {
    closeDatabase();
    int code = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) return openFailed(code);
    sqlite3_busy_timeout(db_, 200);
    // Read before writing anything: a file that is not a sound save of ours
    // must reach the side exactly as it was found.
    if (Check check = checkIntegrity(); check != Check::Good) return check;
    Meta meta;
    if (existed)
        if (Check check = readMeta(meta); check != Check::Good) return check;
    // WAL: a commit appends to the log, so a crash mid-write loses only that
    // commit. NORMAL sync keeps every commit across a crash of the game;
    // a power cut may lose those since the last checkpoint or `commitNow`,
    // never consistency.
    if ((code = exec(db_, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return openFailed(code);
    if ((code = exec(db_, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return openFailed(code);
    if (meta.deviceId.empty()) {
        if (Check check = createTables(meta.deviceId); check != Check::Good) return check;
        meta.schema = kSchemaVersion;
        meta.sum = deviceHash(meta.deviceId);
    }
    return loadSettings(meta);
}

// A save that can be read but not written (a read-only disk, a folder where
// the log cannot be made): loaded all the same, and written once it can be.
SaveStore::Check SaveStore::openReadOnly() {
    closeDatabase();
    int code =
        sqlite3_open_v2(readOnlyUri(path_).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (code != SQLITE_OK) return openFailed(code);
    Meta meta;
    Check check = checkIntegrity();
    if (check == Check::Good) check = readMeta(meta);
    if (check == Check::Good) check = loadSettings(meta);
    closeDatabase();
    if (check == Check::Good) {
        readOnly_ = true;
        problem_ = SaveProblem::ReadOnly;
        Console::warning("save: {} can be read but not written; playing from memory", path_);
    }
    return check;
}

SaveStore::Check SaveStore::openFailed(int failure) {
    bool damaged = isDamage(failure);
    if (damaged)
        Console::error("save: {} is damaged: {}", path_, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(failure));
    else
        fail(failure, "open");
    closeDatabase();
    return damaged ? Check::Damaged : Check::Unreadable;
}

SaveStore::Check SaveStore::checkIntegrity() {
    Statement check(db_, "PRAGMA quick_check");
    if (!check.ok()) return openFailed(check.code());
    if (check.step() != SQLITE_ROW) return openFailed(check.code());
    if (check.text(0) != "ok") {
        Console::error("save: {} fails its check: {}", path_, check.text(0));
        closeDatabase();
        return Check::Damaged;
    }
    return Check::Good;
}

// Every save gets its id in the transaction that creates it: a file without
// one is not a save of ours (or was cut short).
SaveStore::Check SaveStore::readMeta(Meta& meta) {
    Statement rows(db_, "SELECT key, value FROM meta");
    if (rows.ok()) {
        while (rows.step() == SQLITE_ROW) {
            std::string key = rows.text(0);
            if (key == kDeviceIdKey) {
                meta.deviceId = rows.text(1);
            } else if (key == kSchemaKey) {
                meta.schema = sqlite3_column_int(rows.get(), 1);
            } else if (key == kSumKey) {
                meta.sum = parseSum(rows.text(1));
                if (!meta.sum) meta.schema = -1;  // a sum that does not read is damage
            } else if (key == kWipesKey) {
                meta.wipes = sqlite3_column_int(rows.get(), 1);
            }
        }
        if (rows.code() != SQLITE_DONE) return openFailed(rows.code());
    } else if (isDamage(rows.code()) || (rows.code() & 0xFF) != SQLITE_ERROR) {
        return openFailed(rows.code());
    }
    if (meta.schema > kSchemaVersion) {
        closeDatabase();
        return Check::TooNew;
    }
    if (meta.deviceId.empty() || meta.schema < 0 || (meta.schema >= kFirstSummedSchema && !meta.sum)) {
        Console::error("save: {} holds no device id or no sound checksum", path_);
        closeDatabase();
        return Check::Damaged;
    }
    return Check::Good;
}

// A new save: its tables, its device id (the one kept from before, if any)
// and its schema version, in one transaction.
SaveStore::Check SaveStore::createTables(std::string& deviceId) {
    deviceId = deviceId_.empty() ? newDeviceId() : deviceId_;
    int code = exec(db_,
                    "BEGIN IMMEDIATE;"
                    "CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
                    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value) WITHOUT ROWID;");
    if (code != SQLITE_OK) {
        exec(db_, "ROLLBACK");
        return openFailed(code);
    }
    Statement insert(db_, "INSERT INTO meta(key, value) VALUES (?1, ?2), (?3, ?4), (?5, ?6)");
    insert.bind(1, kDeviceIdKey);
    insert.bind(2, deviceId);
    insert.bind(3, kSchemaKey);
    sqlite3_bind_int(insert.get(), 4, kSchemaVersion);
    insert.bind(5, kSumKey);
    insert.bind(6, sumText(deviceHash(deviceId)));
    if (insert.step() != SQLITE_DONE || (code = exec(db_, "COMMIT")) != SQLITE_OK) {
        int failure = insert.code() != SQLITE_DONE ? insert.code() : code;
        exec(db_, "ROLLBACK");
        return openFailed(failure);
    }
    return Check::Good;
}

// Reads every setting and checks them against the file's checksum, then lays
// over them the writes made while the disk could not be written.
SaveStore::Check SaveStore::loadSettings(const Meta& meta) {
    Values loaded;
    Statement all(db_, "SELECT key, value FROM settings");
    if (!all.ok() && (all.code() & 0xFF) == SQLITE_ERROR) {  // ours, but its table is gone
        closeDatabase();
        return Check::Damaged;
    }
    bool sound = true;
    while (all.step() == SQLITE_ROW) {
        std::string key = all.text(0);
        switch (sqlite3_column_type(all.get(), 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 number = sqlite3_column_int64(all.get(), 1);
                sound = sound && number >= INT32_MIN && number <= INT32_MAX;
                loaded[key] = static_cast<int>(number);
                break;
            }
            case SQLITE_FLOAT:
                loaded[key] = static_cast<float>(sqlite3_column_double(all.get(), 1));
                break;
            case SQLITE_TEXT:
                loaded[key] = all.text(1);
                break;
            default:  // the game writes no blobs and no nulls
                sound = false;
                break;
        }
    }
    if (all.code() != SQLITE_DONE) return openFailed(all.code());
    if (meta.sum && *meta.sum != sumOf(meta.deviceId, loaded)) sound = false;
    if (!sound) {
        Console::error("save: {} holds values that do not match its checksum", path_);
        closeDatabase();
        return Check::Damaged;
    }
    if (deleteAllPending_) loaded.clear();
    for (const auto& [key, value] : pending_) {
        if (value)
            loaded[key] = *value;
        else
            loaded.erase(key);
    }
    values_ = std::move(loaded);
    deviceId_ = meta.deviceId;
    schemaOnDisk_ = meta.schema;
    wipes_ = std::max(wipes_, meta.wipes);
    sum_ = sumOf(deviceId_, values_);
    return Check::Good;
}

bool SaveStore::setDamagedAside() {
    closeDatabase();
    std::string aside = files::setAside(path_, ".damaged");
    if (aside.empty()) {
        if (problem_ == SaveProblem::None) Console::error("save: cannot set the damaged {} aside", path_);
        problem_ = SaveProblem::CannotWrite;
        return false;
    }
    // The log belongs to the damaged file; the index is rebuilt from it.
    if (files::exists(path_ + "-wal")) files::rename(path_ + "-wal", aside + "-wal");
    removeFile(path_ + "-shm");
    Console::warning("save: damaged file kept as {}", aside);
    return true;
}

bool SaveStore::mayReplaceBackup() {
    std::string backup = backupPath(0);
    if (!files::exists(backup) || databaseStandsOtherThanFiles(backup)) return true;  // no backup to keep
    sqlite3* db = nullptr;
    bool may = true;
    if (sqlite3_open_v2(readOnlyUri(backup).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
        SQLITE_OK) {
        std::string deviceId;
        int wipes = 0;
        size_t settings = 0;
        {
            Statement meta(db, "SELECT key, value FROM meta");
            while (meta.ok() && meta.step() == SQLITE_ROW) {
                if (meta.text(0) == kDeviceIdKey) deviceId = meta.text(1);
                if (meta.text(0) == kWipesKey) wipes = sqlite3_column_int(meta.get(), 1);
            }
            Statement count(db, "SELECT count(*) FROM settings");
            if (count.ok() && count.step() == SQLITE_ROW)
                settings = static_cast<size_t>(sqlite3_column_int64(count.get(), 0));
        }
        // A backup that cannot be read is worth nothing: it may go.
        if (!deviceId.empty() && deviceId != deviceId_) {
            Console::warning("save: the backup belongs to another device; kept as it is");
            may = false;
        } else if (!deviceId.empty() && settings >= kFewSettings && values_.size() * 2 < settings &&
                   wipes_ <= wipes) {
            Console::warning("save: the backup holds {} settings and the save only {}; kept as it is",
                             settings, values_.size());
            may = false;
        }
    }
    sqlite3_close_v2(db);
    return may;
}

// Two generations: the newest backup moves aside to the older one's place
// before the new one takes its own, so a kill in between leaves one of them.
void SaveStore::writeBackup() {
    if (!mayReplaceBackup()) return;
    std::string temporary = backupPath(0) + ".tmp";
    removeFile(temporary);
    sqlite3* db = db_;
    sqlite3* reader = nullptr;
    if (!db) {  // loaded read-only: copy from a reader of its own
        if (sqlite3_open_v2(readOnlyUri(path_).c_str(), &reader, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                            nullptr) != SQLITE_OK) {
            sqlite3_close_v2(reader);
            return;
        }
        db = reader;
    }
    bool copied = false;
    {
        Statement copy(db, "VACUUM INTO ?1");
        copy.bind(1, temporary);
        copied = copy.step() == SQLITE_DONE;
        if (!copied) Console::warning("save: no backup this launch: {}", sqlite3_errmsg(db));
    }
    sqlite3_close_v2(reader);
    if (!copied) {
        removeFile(temporary);
        return;
    }
    std::string error;
    for (int generation = kBackups - 1; generation > 0; --generation) {
        if (files::exists(backupPath(generation - 1)) &&
            !files::rename(backupPath(generation - 1), backupPath(generation), &error)) {
            Console::warning("save: no backup this launch: {}", error);
            removeFile(temporary);
            return;
        }
    }
    if (!files::rename(temporary, backupPath(0), &error)) {
        Console::warning("save: no backup this launch: {}", error);
        removeFile(temporary);
    }
}

void SaveStore::fail(int code, std::string_view what) {
    SaveProblem problem = problemOf(code);
    if (problem != problem_)
        Console::warning("save: cannot {} {}: {}", what, path_,
                         db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
    problem_ = problem;
}

bool SaveStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::vector<std::string> SaveStore::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) out.push_back(key);
    return out;
}

std::optional<SaveStore::Value> SaveStore::value(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

int SaveStore::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    const int* value = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
    return value ? *value : fallback;
}

float SaveStore::getFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    const float* value = it == values_.end() ? nullptr : std::get_if<float>(&it->second);
    return value ? *value : fallback;
}

std::string SaveStore::getString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    const std::string* value = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : std::string(fallback);
}

std::optional<std::string> SaveStore::text(std::string_view key) const {
    auto it = values_.find(key);
    const std::string* value = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

void SaveStore::set(std::string_view key, Value value) {
    if (auto it = values_.find(key); it != values_.end()) sum_ ^= rowHash(key, it->second);
    sum_ ^= rowHash(key, value);
    values_.insert_or_assign(std::string(key), value);
    pending_.insert_or_assign(std::string(key), std::move(value));
}

void SaveStore::setInt(std::string_view key, int value) { set(key, value); }
void SaveStore::setFloat(std::string_view key, float value) { set(key, value); }
void SaveStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void SaveStore::deleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) {
        sum_ ^= rowHash(key, it->second);
        values_.erase(it);
    }
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

void SaveStore::deleteAll() {
    values_.clear();
    pending_.clear();
    deleteAllPending_ = true;
    sum_ = deviceHash(deviceId_);
}

void SaveStore::save() {
    if (path_.empty()) return forgetPending();
    if (inStep_ || !hasPending()) return;  // the step's end commits it with the rest of the step
    stepsSinceTry_ = 0;
    if (db_ || reconnect()) flush();
}

bool SaveStore::commitNow() {
    if (path_.empty()) {
        forgetPending();
        return true;
    }
    if (detached_) return false;
    if (!hasPending()) return problem_ == SaveProblem::None && (!db_ || syncLog());
    stepsSinceTry_ = 0;
    if (!db_ && !reconnect()) return false;
    // Synced, not only written: what the host is asked next must outlive a power cut as
    // well as a crash, and the log's sync takes every earlier commit down with it.
    exec(db_, "PRAGMA synchronous=FULL");
    const bool stored = flush();
    if (db_) exec(db_, "PRAGMA synchronous=NORMAL");
    return stored;
}

bool SaveStore::syncLog() {
    // The commits in the log that the file lacks are synced before they are copied in.
    int code = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (code == SQLITE_OK) return true;
    if (code != SQLITE_BUSY) fail(code, "sync");  // a reader in the way: no order this time
    return false;
}

void SaveStore::checkpoint() {
    if (path_.empty()) return;
    checkpointWanted_ = true;
    if (inStep_) return;
    save();
    finishCheckpoint();
}

void SaveStore::finishCheckpoint() {
    if (!checkpointWanted_ || !db_ || hasPending()) return;
    checkpointWanted_ = false;
    int code = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    // Nothing is lost when it fails: the log still holds it all.
    if (code != SQLITE_OK && code != SQLITE_BUSY)
        Console::warning("save: cannot checkpoint {}: {}", path_, sqlite3_errmsg(db_));
}

void SaveStore::reportDamage(std::string_view key) {
    for (const std::string& seen : damagedKeys_)
        if (seen == key) return;
    damagedKeys_.emplace_back(key);
    Console::error("save: the value of {} is not one the game writes; read as its default", key);
    if (notice_ == SaveNotice::None) notice_ = SaveNotice::DamagedValue;
}

void SaveStore::forgetPending() {
    pending_.clear();
    deleteAllPending_ = false;
}

void SaveStore::commitStep() {
    inStep_ = false;
    if (path_.empty()) return forgetPending();
    if (detached_) return;
    if (hasPending()) {
        if (problem_ != SaveProblem::None && ++stepsSinceTry_ < options_.retrySteps) return;
        stepsSinceTry_ = 0;
        if (db_ || reconnect()) flush();
    }
    finishCheckpoint();
}

bool SaveStore::rewriteFromMemory() {
    Console::warning("save: {} went missing while the game ran; writing it again from memory", path_);
    // The old file's log goes with it when its handle closes.
    closeDatabase();
    std::string temporary = path_ + ".tmp";
    removeFile(temporary);
    files::makeFolders(options_.folder);
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(temporary.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::string id = deviceId_;
    if (code == SQLITE_OK) {
        std::swap(db, db_);  // the steps of creating work on db_
        Check created = createTables(id);
        std::swap(db, db_);
        code = created == Check::Good ? SQLITE_OK : SQLITE_CANTOPEN;
    }
    if (code == SQLITE_OK) code = exec(db, "BEGIN IMMEDIATE");
    if (code == SQLITE_OK) {
        Statement insert(db, "INSERT OR REPLACE INTO settings(key, value) VALUES (?1, ?2)");
        bool whole = insert.ok();
        for (const auto& [key, value] : values_) {
            if (!whole) break;
            sqlite3_reset(insert.get());
            insert.bind(1, key);
            if (const int* i = std::get_if<int>(&value))
                sqlite3_bind_int(insert.get(), 2, *i);
            else if (const float* f = std::get_if<float>(&value))
                sqlite3_bind_double(insert.get(), 2, *f);
            else
                insert.bind(2, std::get<std::string>(value));
            whole = insert.step() == SQLITE_DONE;
        }
        Statement meta(db, "INSERT OR REPLACE INTO meta(key, value) VALUES (?1, ?2), (?3, ?4)");
        meta.bind(1, kSumKey);
        meta.bind(2, sumText(sum_));
        meta.bind(3, kWipesKey);
        sqlite3_bind_int(meta.get(), 4, wipes_);
        whole = whole && meta.ok() && meta.step() == SQLITE_DONE;
        code = whole ? exec(db, "COMMIT") : SQLITE_IOERR;
        if (code != SQLITE_OK) exec(db, "ROLLBACK");
    }
    sqlite3_close_v2(db);
    if (code != SQLITE_OK || !files::rename(temporary, path_)) {
        removeFile(temporary);
        fail(code == SQLITE_OK ? SQLITE_CANTOPEN : code, "write");
        return false;
    }
    // Everything pending is in the new file already; flushing it again changes nothing.
    return openAndLoad(true) == Check::Good;
}

bool SaveStore::flush() {
    if (!files::exists(path_) && !rewriteFromMemory()) return false;
    int code = exec(db_, "BEGIN IMMEDIATE");
    auto failed = [&](int failure) {
        fail(failure, "write");
        if (!sqlite3_get_autocommit(db_)) exec(db_, "ROLLBACK");
        return false;
    };
    if (code != SQLITE_OK) return failed(code);
    if (deleteAllPending_ && (code = exec(db_, "DELETE FROM settings")) != SQLITE_OK) return failed(code);
    Statement upsert(db_, "INSERT OR REPLACE INTO settings(key, value) VALUES (?1, ?2)");
    Statement erase(db_, "DELETE FROM settings WHERE key = ?1");
    if (!upsert.ok()) return failed(upsert.code());
    if (!erase.ok()) return failed(erase.code());
    for (const auto& [key, value] : pending_) {
        Statement& statement = value ? upsert : erase;
        sqlite3_reset(statement.get());
        statement.bind(1, key);
        if (value) {
            if (const int* i = std::get_if<int>(&*value))
                sqlite3_bind_int(statement.get(), 2, *i);
            else if (const float* f = std::get_if<float>(&*value))
                sqlite3_bind_double(statement.get(), 2, *f);
            else
                statement.bind(2, std::get<std::string>(*value));
        }
        if (statement.step() != SQLITE_DONE) return failed(statement.code());
    }
    if (deleteAllPending_) ++wipes_;
    Statement meta(db_, "INSERT OR REPLACE INTO meta(key, value) VALUES (?1, ?2), (?3, ?4), (?5, ?6)");
    if (!meta.ok()) return failed(meta.code());
    meta.bind(1, kSumKey);
    meta.bind(2, sumText(sum_));
    meta.bind(3, kSchemaKey);
    sqlite3_bind_int(meta.get(), 4, kSchemaVersion);
    meta.bind(5, kWipesKey);
    sqlite3_bind_int(meta.get(), 6, wipes_);
    if (meta.step() != SQLITE_DONE) {
        if (deleteAllPending_) --wipes_;
        return failed(meta.code());
    }
    if ((code = exec(db_, "COMMIT")) != SQLITE_OK) {
        if (deleteAllPending_) --wipes_;
        return failed(code);
    }
    schemaOnDisk_ = kSchemaVersion;
    forgetPending();
    if (problem_ != SaveProblem::None) Console::info("save: writing to {} again", path_);
    problem_ = SaveProblem::None;
    return true;
}

std::string SaveStore::takeMessage() {
    std::string message = noticeMessage();
    notice_ = SaveNotice::None;
    unsigned bit = 1u << static_cast<unsigned>(problem_);
    if (problem_ != SaveProblem::None && !(toldProblems_ & bit)) {
        toldProblems_ |= bit;
        if (!message.empty()) message += "\n";
        message += problemMessage();
    }
    return message;
}

// Texts for the player, who reads Chinese; the log says the same in English.
std::string SaveStore::problemMessage() const {
    switch (problem_) {
        case SaveProblem::None:
            return {};
        case SaveProblem::DiskFull:
            return "磁盘空间已满：进度先保留在游戏中，有空间后会自动保存。";
        case SaveProblem::ReadOnly:
            return "存档文件夹无法写入：进度先保留在游戏中，游戏会继续尝试保存。";
        case SaveProblem::CannotWrite:
            return "存档无法写入：进度先保留在游戏中，游戏会继续尝试保存。";
        case SaveProblem::CannotRead:
            return "存档暂时无法读取：这次游戏的进度不会保存，原来的存档保持不动。请检查存档文件夹后重新启动"
                   "游戏。";
    }
    return {};
}

std::string SaveStore::noticeMessage() const {
    switch (notice_) {
        case SaveNotice::None:
            return {};
        case SaveNotice::Restored:
            return "存档已损坏，已恢复上次启动时的备份。";
        case SaveNotice::RestoredMissing:
            return "存档文件不见了，已恢复上次启动时的备份。";
        case SaveNotice::RestoreFailed:
            return "存档已损坏且无法恢复，已开始新的存档。";
        case SaveNotice::DamagedValue:
            return "存档中有数据损坏，已按初始值处理。上次启动时的备份仍然保留。";
    }
    return {};
}
