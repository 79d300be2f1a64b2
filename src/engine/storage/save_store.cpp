#include "engine/storage/save_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace {

constexpr std::string_view kDeviceIdKey = "device_id";
constexpr std::string_view kSchemaKey = "schema";
constexpr int kSchemaVersion = 1;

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

void removeFile(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

}  // namespace

SaveStore* SaveStore::current_ = nullptr;

SaveStore::SaveStore(const Options& options)
    : options_(options),
      path_(options.folder.empty() ? std::string()
                                   : (std::filesystem::path(options.folder) / options.fileName).string()) {}

SaveStore& SaveStore::current() {
    if (!current_) throw std::logic_error("no save store is open");
    return *current_;
}

std::unique_ptr<SaveStore> SaveStore::open(const Options& options, std::string* refusal) {
    std::unique_ptr<SaveStore> store(new SaveStore(options));
    if (options.folder.empty()) {
        store->deviceId_ = newDeviceId();
    } else if (files::makeFolders(options.folder)) {
        std::string lockPath = store->path_ + ".lock";
        store->lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        // flock belongs to the open file, so a second store in this same
        // process is refused too, and the kernel frees it when a process dies.
        if (store->lockFd_ >= 0 && ::flock(store->lockFd_, LOCK_EX | LOCK_NB) != 0) {
            if (refusal)
                *refusal =
                    fmt::format("游戏已在运行（存档文件夹：{}），请先关闭另一个窗口。", options.folder);
            Console::error("save: {} is held by another copy of the game", options.folder);
            return nullptr;
        }
        if (store->lockFd_ < 0) Console::warning("save: cannot lock {}: {}", lockPath, std::strerror(errno));
    }
    if (!options.folder.empty()) store->connect();
    if (store->deviceId_.empty()) store->deviceId_ = newDeviceId();  // memory only until the disk answers
    store->previous_ = current_;
    current_ = store.get();
    return store;
}

SaveStore::~SaveStore() {
    if (current_ == this) current_ = previous_;
    if (hasPending() && !path_.empty()) {
        if (!db_) connect();
        if (db_) flush();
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

bool SaveStore::connect() {
    Check check = Check::Unreadable;
    if (!restoring_) {
        // An empty file is a first launch whose creation was cut short (a
        // full disk, a crash), unless a backup says a save was here before.
        std::error_code ec;
        bool empty = std::filesystem::file_size(path_, ec) == 0 && !ec;
        bool existed = files::exists(path_) && (!empty || files::exists(path_ + ".bak"));
        check = openAndLoad(existed);
        if (check == Check::Damaged) {
            if (!setDamagedAside()) return false;  // never written over: try again later
            restoring_ = true;
        }
    }
    if (restoring_) {
        check = restoreBackup();
        if (check == Check::Unreadable) return false;  // the backup stays; try again later
        restoring_ = false;
        if (check == Check::Good) {
            notice_ = SaveNotice::Restored;
            Console::warning("save: {} was damaged; restored the backup of the last good launch", path_);
        } else {
            check = openAndLoad(false);
            notice_ = SaveNotice::RestoreFailed;
            Console::error("save: {} was damaged and no good backup was left; starting a fresh save", path_);
        }
    }
    if (check != Check::Good) return false;
    writeBackup();
    problem_ = SaveProblem::None;
    return true;
}

SaveStore::Check SaveStore::restoreBackup() {
    std::string backup = path_ + ".bak";
    if (!files::exists(backup)) return Check::Damaged;
    std::string error;
    if (!files::copyAtomic(backup, path_, &error)) {
        if (problem_ == SaveProblem::None) Console::warning("save: cannot restore the backup: {}", error);
        problem_ = SaveProblem::CannotWrite;
        return Check::Unreadable;
    }
    Check check = openAndLoad(true);
    if (check == Check::Damaged) {
        if (!setDamagedAside()) return Check::Unreadable;
        files::setAside(backup, ".damaged");
    }
    return check;
}

SaveStore::Check SaveStore::openAndLoad(bool existed) {
    closeDatabase();
    int code = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) return openFailed(code);
    sqlite3_busy_timeout(db_, 200);
    // Read before writing anything: a file that is not a sound save of ours
    // must reach the side exactly as it was found.
    if (Check check = checkIntegrity(); check != Check::Good) return check;
    std::string deviceId;
    if (existed)
        if (Check check = readDeviceId(deviceId); check != Check::Good) return check;
    // WAL: a commit appends to the log, so a crash mid-write loses only that
    // commit. NORMAL sync keeps every commit across a crash of the game;
    // a power cut may lose the last few, never consistency.
    if ((code = exec(db_, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return openFailed(code);
    if ((code = exec(db_, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return openFailed(code);
    if (deviceId.empty())
        if (Check check = createTables(deviceId); check != Check::Good) return check;
    return loadSettings(deviceId);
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
SaveStore::Check SaveStore::readDeviceId(std::string& deviceId) {
    Statement meta(db_, "SELECT value FROM meta WHERE key = ?1");
    if (meta.ok()) {
        meta.bind(1, kDeviceIdKey);
        if (meta.step() == SQLITE_ROW) deviceId = meta.text(0);
        if (meta.code() != SQLITE_ROW && meta.code() != SQLITE_DONE) return openFailed(meta.code());
    } else if (isDamage(meta.code()) || (meta.code() & 0xFF) != SQLITE_ERROR) {
        return openFailed(meta.code());
    }
    if (deviceId.empty()) {
        Console::error("save: {} holds no device id", path_);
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
    Statement insert(db_, "INSERT INTO meta(key, value) VALUES (?1, ?2), (?3, ?4)");
    insert.bind(1, kDeviceIdKey);
    insert.bind(2, deviceId);
    insert.bind(3, kSchemaKey);
    sqlite3_bind_int(insert.get(), 4, kSchemaVersion);
    if (insert.step() != SQLITE_DONE || (code = exec(db_, "COMMIT")) != SQLITE_OK) {
        int failure = insert.code() != SQLITE_DONE ? insert.code() : code;
        exec(db_, "ROLLBACK");
        return openFailed(failure);
    }
    return Check::Good;
}

// Reads every setting, then lays over them the writes made while the disk
// could not be read.
SaveStore::Check SaveStore::loadSettings(const std::string& deviceId) {
    std::map<std::string, Value, std::less<>> loaded;
    Statement all(db_, "SELECT key, value FROM settings");
    if (!all.ok() && (all.code() & 0xFF) == SQLITE_ERROR) {  // ours, but its table is gone
        closeDatabase();
        return Check::Damaged;
    }
    while (all.step() == SQLITE_ROW) {
        std::string key = all.text(0);
        switch (sqlite3_column_type(all.get(), 1)) {
            case SQLITE_INTEGER:
                loaded[key] = static_cast<int>(sqlite3_column_int64(all.get(), 1));
                break;
            case SQLITE_FLOAT:
                loaded[key] = static_cast<float>(sqlite3_column_double(all.get(), 1));
                break;
            default:
                loaded[key] = all.text(1);
                break;
        }
    }
    if (all.code() != SQLITE_DONE) return openFailed(all.code());
    if (deleteAllPending_) loaded.clear();
    for (const auto& [key, value] : pending_) {
        if (value)
            loaded[key] = *value;
        else
            loaded.erase(key);
    }
    values_ = std::move(loaded);
    deviceId_ = deviceId;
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
    std::error_code ec;
    if (files::exists(path_ + "-wal")) std::filesystem::rename(path_ + "-wal", aside + "-wal", ec);
    removeFile(path_ + "-shm");
    Console::warning("save: damaged file kept as {}", aside);
    return true;
}

void SaveStore::writeBackup() {
    std::string backup = path_ + ".bak";
    std::string temporary = backup + ".tmp";
    removeFile(temporary);
    Statement copy(db_, "VACUUM INTO ?1");
    copy.bind(1, temporary);
    if (copy.step() != SQLITE_DONE) {
        Console::warning("save: no backup this launch: {}", sqlite3_errmsg(db_));
        removeFile(temporary);
        return;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, backup, ec);
    if (ec) {
        Console::warning("save: no backup this launch: {}", ec.message());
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

void SaveStore::set(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), value);
    pending_.insert_or_assign(std::string(key), std::move(value));
}

void SaveStore::setInt(std::string_view key, int value) { set(key, value); }
void SaveStore::setFloat(std::string_view key, float value) { set(key, value); }
void SaveStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void SaveStore::deleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

void SaveStore::deleteAll() {
    values_.clear();
    pending_.clear();
    deleteAllPending_ = true;
}

void SaveStore::save() {
    if (path_.empty()) return forgetPending();
    if (inStep_ || !hasPending()) return;  // the step's end commits it with the rest of the step
    stepsSinceTry_ = 0;
    if (db_ || connect()) flush();
}

void SaveStore::forgetPending() {
    pending_.clear();
    deleteAllPending_ = false;
}

void SaveStore::commitStep() {
    inStep_ = false;
    if (path_.empty()) return forgetPending();
    if (!hasPending()) return;
    if (problem_ != SaveProblem::None && ++stepsSinceTry_ < options_.retrySteps) return;
    stepsSinceTry_ = 0;
    if (db_ || connect()) flush();
}

bool SaveStore::flush() {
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
    if ((code = exec(db_, "COMMIT")) != SQLITE_OK) return failed(code);
    forgetPending();
    if (problem_ != SaveProblem::None) Console::info("save: writing to {} again", path_);
    problem_ = SaveProblem::None;
    return true;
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
    }
    return {};
}

std::string SaveStore::noticeMessage() const {
    switch (notice_) {
        case SaveNotice::None:
            return {};
        case SaveNotice::Restored:
            return "存档已损坏，已恢复上次启动时的备份。";
        case SaveNotice::RestoreFailed:
            return "存档已损坏且无法恢复，已开始新的存档。";
    }
    return {};
}
