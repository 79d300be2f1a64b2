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
// store lives (also across processes), and so is a launch that cannot lock the
// folder at all. A damaged file is set aside, never overwritten, and the
// newest sound one of two backups (taken at the last good launches) is used;
// a missing file is restored the same way. The file carries a checksum of the
// device id and every setting, so a value changed outside the game is damage,
// not a quiet 0. A save that cannot be read at launch is never touched during
// that session: the game plays from memory and says so.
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
enum class SaveProblem : unsigned char {
    None,
    DiskFull,
    ReadOnly,
    CannotWrite,
    CannotRead,  ///< The save could not be read at launch: this session is not saved at all.
};

/// What happened to the save, for the player.
enum class SaveNotice : unsigned char {
    None,
    Restored,         ///< The file was damaged; the backup of the last good launch was used.
    RestoredMissing,  ///< The file was missing; the backup of the last good launch was used.
    RestoreFailed,    ///< The file was damaged and no good backup was left: a fresh save.
    DamagedValue,     ///< A value read during play was not what the game writes.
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
    /// holds that folder, when the folder cannot be locked, or when the save
    /// comes from a newer version of the game. Never null otherwise: a disk
    /// that cannot be read or written gives a store that runs from memory.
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
    /// A stored value as it stands, with its type; nothing when the key is missing.
    using Value = std::variant<int, float, std::string>;
    std::optional<Value> value(std::string_view key) const;
    /// The stored value, or `fallback` when the key is missing or holds another type.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    /// The text stored under `key`; nothing when the key is missing or holds another type.
    std::optional<std::string> text(std::string_view key) const;
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    /// Removes every setting. The device id stays.
    void deleteAll();

    /// Stores pending writes now, or, inside a step, at the step's end.
    void save();
    /// Stores pending writes now, even inside a step, synced to the disk so that they
    /// outlive a power cut, and answers whether they did (true for a store in memory,
    /// which has none). For what must be on disk before the game goes on: an order
    /// before the host is asked.
    bool commitNow();
    /// Saves, then moves what the write-ahead log holds into the file itself
    /// and syncs it (inside a step: at its end). For calm moments (back at
    /// the hub, after a purchase): a power cut loses at most what came since.
    void checkpoint();
    /// A value was read that the game never writes (a count that does not
    /// parse, a text where a number belongs): logged once per key, and the
    /// player is told once.
    void reportDamage(std::string_view key);
    /// The next thing the player should read about the save: a notice, or a
    /// kind of problem not told yet this session; each is given once. Empty
    /// when there is nothing new.
    std::string takeMessage();
    /// The step loop calls these around each step; `commitStep` is its save phase.
    void beginStep() { inStep_ = true; }
    void commitStep();

    /// A stable random id of this installation (32 hex digits).
    const std::string& deviceId() const { return deviceId_; }
    SaveProblem problem() const { return problem_; }
    /// True when this session never writes the file (it could not be read at launch).
    bool detached() const { return detached_; }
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
    /// The backups beside it, newest first.
    std::string backupPath(int generation) const;
    static constexpr int kBackups = 2;

private:
    using Values = std::map<std::string, Value, std::less<>>;
    enum class Check : unsigned char { Good, Damaged, Unreadable, TooNew };
    /// What the file's meta table says.
    struct Meta {
        std::string deviceId;
        int schema = 0;
        std::optional<unsigned long long> sum;
        int wipes = 0;
    };

    explicit SaveStore(const Options& options);
    void set(std::string_view key, Value value);
    /// Takes the folder's lock; false with `refusal` when it cannot.
    bool lockFolder(std::string* refusal);
    /// Reads the save at launch, restoring or creating it as needed.
    Check launch();
    /// Later tries to reach the file: a creation that failed at launch, or a
    /// save loaded read-only. False while it still cannot be written.
    bool reconnect();
    /// Stops touching the file for the rest of the session.
    void detach(std::string_view why);
    Check openAndLoad(bool existed);
    Check openReadOnly();
    // The steps of opening: each closes the file on a failure and says what it was.
    Check openFailed(int sqliteCode);
    Check checkIntegrity();
    Check readMeta(Meta& meta);
    Check createTables(std::string& deviceId);
    Check loadSettings(const Meta& meta);
    /// False when the file could not be moved; it is then left alone.
    bool setDamagedAside();
    Check restoreBackup();
    void writeBackup();
    /// Whether the newest backup may give way to this save: never to a save
    /// of another device, nor to one with far fewer settings unless the
    /// player wiped them.
    bool mayReplaceBackup();
    /// The file went missing while the game ran: writes it again from memory.
    bool rewriteFromMemory();
    bool flush();
    /// Syncs what earlier commits left in the log; false when it could not.
    bool syncLog();
    void finishCheckpoint();
    void fail(int sqliteCode, std::string_view what);
    void forgetPending();
    void closeDatabase();

    static SaveStore* current_;

    Options options_;
    SaveStore* previous_ = nullptr;
    std::string path_;
    int lockFd_ = -1;
    sqlite3* db_ = nullptr;
    Values values_;
    /// Key -> new value, or nothing for a deletion; applied after `deleteAllPending_`.
    std::map<std::string, std::optional<Value>, std::less<>> pending_;
    bool deleteAllPending_ = false;
    bool inStep_ = false;
    bool creating_ = false;  ///< No save was there and creating one failed: try again later.
    bool readOnly_ = false;  ///< Loaded read-only: try writing again later.
    bool detached_ = false;  ///< The file is not touched again this session.
    bool checkpointWanted_ = false;
    int schemaOnDisk_ = 0;
    int wipes_ = 0;               ///< How often the player wiped every setting.
    unsigned long long sum_ = 0;  ///< The checksum of the device id and `values_`.
    int stepsSinceTry_ = 0;
    std::string deviceId_;
    std::vector<std::string> damagedKeys_;
    unsigned toldProblems_ = 0;  ///< One bit per `SaveProblem` already told.
    SaveProblem problem_ = SaveProblem::None;
    SaveNotice notice_ = SaveNotice::None;
};
