// The save: one SQLite file in the data folder holding the player's settings
// store (ints, floats and texts by key) and the device id. The whole store is
// read into memory at launch; reads never touch the disk.
//
// Writes commit at the end of each step, all of a step's writes in one
// transaction, whether or not anyone called `save`, so a payment and the goods
// it bought are never parted by a crash. On a full or read-only disk the game
// plays on from memory, `problem()` says so, and the store retries.
//
// One copy of the game per folder: a second `open` is refused while the first
// store lives (also across processes). A damaged file is set aside, never
// overwritten, and the backup taken at the last good launch is used.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

/// Why writes are not reaching the disk.
enum class SaveProblem : unsigned char { None, DiskFull, ReadOnly, CannotWrite };

/// What happened to the save at launch.
enum class SaveNotice : unsigned char {
    None,
    Restored,       ///< The file was damaged; the backup of the last good launch was used.
    RestoreFailed,  ///< The file was damaged and no good backup was left: a fresh save.
};

class SaveStore {
public:
    struct Options {
        std::string folder;  ///< Created when missing. Empty: a store in memory only, for tests and tools.
        std::string fileName = "save.db";
        int retrySteps = 50;  ///< Steps between tries while the disk refuses writes (1 s).
    };

    /// Opens (or creates) the save in `options.folder`. Returns null, with a
    /// message for the player in `refusal`, when another copy of the game
    /// holds that folder. Never null otherwise: a disk that cannot be read or
    /// written gives a store that runs from memory.
    /// The store opened last becomes current until it closes (the previous
    /// one comes back).
    static std::unique_ptr<SaveStore> open(const Options& options, std::string* refusal = nullptr);
    /// The current store; throws when none is open.
    static SaveStore& current();
    /// Commits what is still pending and frees the folder.
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    bool hasKey(std::string_view key) const;
    /// Every key held now, pending writes included, in order.
    std::vector<std::string> keys() const;
    /// The stored value, or `fallback` when the key is missing or holds another type.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    /// Removes every setting. The device id stays.
    void deleteAll();

    /// Stores pending writes now, or, inside a step, at the step's end.
    void save();
    /// The step loop calls these around each step; `commitStep` is its save phase.
    void beginStep() { inStep_ = true; }
    void commitStep();

    /// A stable random id of this installation (32 hex digits).
    const std::string& deviceId() const { return deviceId_; }
    SaveProblem problem() const { return problem_; }
    /// For the player; empty while there is no problem.
    std::string problemMessage() const;
    SaveNotice notice() const { return notice_; }
    /// For the player; empty when the launch went well.
    std::string noticeMessage() const;
    void clearNotice() { notice_ = SaveNotice::None; }
    /// Writes made but not yet on disk.
    bool hasPending() const { return deleteAllPending_ || !pending_.empty(); }
    /// The save file; empty for a store in memory.
    const std::string& path() const { return path_; }

private:
    using Value = std::variant<int, float, std::string>;
    enum class Check : unsigned char { Good, Damaged, Unreadable };

    explicit SaveStore(const Options& options);
    void set(std::string_view key, Value value);
    bool connect();
    Check openAndLoad(bool existed);
    // The steps of opening: each closes the file on a failure and says what it was.
    Check openFailed(int sqliteCode);
    Check checkIntegrity();
    Check readDeviceId(std::string& deviceId);
    Check createTables(std::string& deviceId);
    Check loadSettings(const std::string& deviceId);
    /// False when the file could not be moved; it is then left alone.
    bool setDamagedAside();
    Check restoreBackup();
    void writeBackup();
    bool flush();
    void fail(int sqliteCode, std::string_view what);
    void forgetPending();
    void closeDatabase();

    static SaveStore* current_;

    Options options_;
    SaveStore* previous_ = nullptr;
    std::string path_;
    int lockFd_ = -1;
    sqlite3* db_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    /// Key -> new value, or nothing for a deletion; applied after `deleteAllPending_`.
    std::map<std::string, std::optional<Value>, std::less<>> pending_;
    bool deleteAllPending_ = false;
    bool inStep_ = false;
    bool restoring_ = false;  ///< The damaged file is aside; the backup is still to be put in place.
    int stepsSinceTry_ = 0;
    std::string deviceId_;
    SaveProblem problem_ = SaveProblem::None;
    SaveNotice notice_ = SaveNotice::None;
};
