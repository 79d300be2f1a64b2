/*
 * Runs the save store through launches, damage, failing disks, kills and a power cut, and checks
 * what the next launch finds. A launch is one `open()` and the store's destruction ends it; a
 * second open of the same folder is refused while the first store lives, hence the many inner
 * scopes and `reset()` calls. Opening also backs up the save it found, so a value reaches the
 * backup one launch after it was written. Faults come from `FaultyDisk`, from the `files::` hook,
 * or from editing the files between launches.
 */
#include "engine/storage/save_store.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/core/log.h"
#include "engine/storage/faulty_disk.h"
#include "engine/storage/files.h"
#include "engine/storage/temp_folder.h"

namespace {

class SaveStoreTest : public testing::Test {
protected:
    // Returns null when the launch is refused, with the reason in `refusal`. With `retrySteps` at
    // 5, the tests that mend a disk need no more than a few further commits to see the store write
    // again.
    std::unique_ptr<SaveStore> open(std::string* refusal = nullptr) {
        SaveStore::Options options;
        options.folder = folder.path();
        options.retrySteps = 5;
        return SaveStore::open(options, refusal);
    }
    std::string file() const { return folder / "save.db"; }

    // What another reader of the file sees: the settings rows on disk.
    int rowsOnDisk() const {
        // A connection of its own, so it counts committed rows, those still in the log included.
        // It gives -1 when the file cannot be opened or has no such table, which keeps "no table"
        // apart from "no rows".
        sqlite3* db = nullptr;
        sqlite3_open_v2(file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        int rows = -1;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM settings", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            rows = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return rows;
    }

    // Changes the file behind the store's back, as a disk fault or an editor would.
    void edit(const std::string& path, const char* sql) const {
        // Call it with the store closed. The assertion ends this helper alone, not the test that
        // called it.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
    }
    void removeSave() const {
        // The log and the shared-memory index go with the file, so that nothing of the old save is
        // left beside a new one. The backups stay, and a part that does not exist is passed over.
        for (const char* part : {"", "-wal", "-shm"}) std::filesystem::remove(file() + part);
    }
    // Two good launches: the backup holds `coins`, and so does the save.
    std::string twoLaunches(int coins) {
        std::string id;
        {
            // The scope closes the first launch; without it the second `open()` would be refused.
            auto store = open();
            id = store->deviceId();
            store->setInt("coins", coins);
            // Thirty texts beside `coins` make 31 settings, enough for a later test to shrink the
            // save far below its backup.
            for (int i = 0; i < 30; ++i)
                store->setString("goods" + std::to_string(i), "level " + std::to_string(i));
            store->commitStep();
        }
        // This launch changes nothing; it is here for the backup that opening writes.
        open().reset();
        return id;
    }

    TempFolder folder;
    LogCapture log;  // keeps expected warnings out of the test output
};

}  // namespace

TEST_F(SaveStoreTest, ValuesKeepTheirTypesAcrossLaunches) {
    std::string id;
    {
        auto store = open();
        ASSERT_TRUE(store);
        id = store->deviceId();
        EXPECT_EQ(id.size(), 32u);
        store->setInt("coins", -42);
        store->setFloat("volume", 0.1f);
        store->setString("name", "浪花");
        // Set and deleted before the first save: the deletion must hold across the launch, not
        // bring the key back.
        store->setInt("gone", 1);
        store->deleteKey("gone");
        store->save();
    }
    auto store = open();
    EXPECT_EQ(store->getInt("coins"), -42);
    EXPECT_EQ(store->getFloat("volume"), 0.1f);
    EXPECT_EQ(store->getString("name"), "浪花");
    EXPECT_FALSE(store->hasKey("gone"));
    // The keys come back sorted, not in the order they were written: "name" was set after
    // "volume".
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"coins", "name", "volume"}));
    EXPECT_EQ(store->getInt("volume", 7), 7);  // another type reads as missing
    EXPECT_EQ(store->getString("missing", "x"), "x");
    EXPECT_EQ(store->deviceId(), id);
}

TEST_F(SaveStoreTest, AStepCommitsAtItsEndEvenWhenSavedMidway) {
    auto store = open();
    store->beginStep();
    store->setInt("price", 10);
    store->save();  // mid-step: must not part the payment from the goods
    // 0 and not -1: opening has already put the table on disk, and the rows of the unfinished step
    // are all that is missing.
    EXPECT_EQ(rowsOnDisk(), 0);
    store->setInt("goods", 1);
    store->commitStep();
    EXPECT_EQ(rowsOnDisk(), 2);

    // Outside a step, save writes at once; and a step without save still commits.
    store->setInt("later", 1);
    store->save();
    EXPECT_EQ(rowsOnDisk(), 3);
    store->beginStep();
    store->setInt("unsaved", 1);
    store->commitStep();
    EXPECT_EQ(rowsOnDisk(), 4);
}

TEST_F(SaveStoreTest, AStoreWithoutAFolderLivesInMemoryAndIsCurrent) {
    auto disk = open();
    EXPECT_EQ(&SaveStore::current(), disk.get());
    {
        // Empty options name no folder, so there is no file and nothing to lock, and this store
        // can live beside the one on disk.
        auto memory = SaveStore::open({});
        ASSERT_TRUE(memory);
        EXPECT_EQ(&SaveStore::current(), memory.get());
        EXPECT_TRUE(memory->path().empty());
        EXPECT_EQ(memory->deviceId().size(), 32u);
        memory->setInt("coins", 3);
        memory->commitStep();
        EXPECT_EQ(memory->getInt("coins"), 3);
        EXPECT_FALSE(memory->hasPending());
        EXPECT_EQ(memory->problem(), SaveProblem::None);
    }
    // The store opened last is the current one, and when it goes the one before it takes the place
    // again.
    EXPECT_EQ(&SaveStore::current(), disk.get());
    EXPECT_EQ(rowsOnDisk(), 0);
}

TEST_F(SaveStoreTest, DeviceIdSurvivesDeleteAll) {
    std::string id;
    {
        auto store = open();
        id = store->deviceId();
        store->setInt("a", 1);
        store->commitStep();
        // Clears the settings; the device id is kept apart from them in the `meta` table, so it
        // outlives the wipe.
        store->deleteAll();
        store->setInt("b", 2);  // written after the wipe: kept
        store->commitStep();
        EXPECT_FALSE(store->hasKey("a"));
    }
    auto store = open();
    EXPECT_EQ(store->deviceId(), id);
    EXPECT_FALSE(store->hasKey("a"));
    EXPECT_EQ(store->getInt("b"), 2);
}

TEST_F(SaveStoreTest, ASecondCopyIsRefused) {
    auto first = open();
    ASSERT_TRUE(first);
    std::string refusal;
    EXPECT_FALSE(open(&refusal));
    EXPECT_NE(refusal.find(folder.path()), std::string::npos) << refusal;
    // Destroying the store gives the folder free, within the same process too.
    first.reset();
    EXPECT_TRUE(open());
}

TEST_F(SaveStoreTest, ASecondProcessIsRefusedUntilTheFirstDies) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child takes the save and reports over the pipe whether it got it. The parent waits
        // for that byte, so its own attempt cannot come first.
        auto store = open();
        char byte = store ? 1 : 0;
        (void)!write(ready[1], &byte, 1);
        // Holds the store open until the kill, so no destructor runs and the system itself has to
        // release the lock.
        pause();
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 1);
    std::string refusal;
    EXPECT_FALSE(open(&refusal));
    EXPECT_FALSE(refusal.empty());
    kill(child, SIGKILL);
    // Waits until the child is really gone; reopening straight after `kill` could still meet its
    // lock.
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(open());  // the lock dies with its process
    close(ready[0]);
    close(ready[1]);
}

TEST_F(SaveStoreTest, ADamagedFileIsSetAsideAndTheLastGoodLaunchRestored) {
    std::string id;
    {
        auto store = open();
        id = store->deviceId();
        store->setInt("coins", 5);
        store->commitStep();
    }
    {
        auto store = open();  // a good launch: its backup holds coins = 5
        // Written after this launch's backup was made, so 9 exists in the save alone. Once that is
        // overwritten with garbage, 5 is the newest value left.
        store->setInt("coins", 9);
        store->commitStep();
    }
    const std::string garbage(4096, '\x5a');
    ASSERT_TRUE(files::writeAtomic(file(), garbage));

    auto store = open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->notice(), SaveNotice::Restored);
    EXPECT_FALSE(store->noticeMessage().empty());
    EXPECT_EQ(store->getInt("coins"), 5);
    EXPECT_EQ(store->deviceId(), id);
    EXPECT_EQ(files::read(file() + ".damaged"), garbage);  // kept as it was

    // The restored save works, and a second damage never overwrites the first.
    store->setInt("coins", 6);
    store->commitStep();
    // Closed before the file is replaced, so that closing cannot write over the new damage and the
    // next launch gets the lock.
    store.reset();
    ASSERT_TRUE(files::writeAtomic(file(), "not a save"));
    store = open();
    EXPECT_EQ(store->notice(), SaveNotice::Restored);
    EXPECT_EQ(files::read(file() + ".damaged"), garbage);
    EXPECT_EQ(files::read(file() + ".damaged.1"), "not a save");
}

TEST_F(SaveStoreTest, ASaveCutShortIsRestoredFromTheBackup) {
    {
        auto store = open();
        // About 30,000 characters of text, so that half the file is a real loss. The last key is
        // checked afterwards: 299 % 26 is 13, so its value is a hundred times "n".
        for (int i = 0; i < 300; ++i)
            store->setString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
        store->save();
    }
    open().reset();  // a good launch backs the save up
    std::filesystem::resize_file(file(), std::filesystem::file_size(file()) / 2);
    auto store = open();
    EXPECT_EQ(store->notice(), SaveNotice::Restored);
    EXPECT_EQ(store->getString("key299"), std::string(100, 'a' + 299 % 26));
}

TEST_F(SaveStoreTest, DamageWithoutAGoodBackupStartsAFreshSave) {
    struct Case {
        const char* name;
        // An empty `backup` means no backup file at all, while an empty `save` is still written,
        // as a file of no bytes.
        std::string save, backup;
    } cases[] = {{"garbage, no backup", "garbage", ""},
                 {"both damaged", "garbage", "also garbage"},
                 {"empty file", "", "garbage"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder.path());
        files::makeFolders(folder.path());
        ASSERT_TRUE(files::writeAtomic(file(), c.save));
        if (!c.backup.empty()) {
            ASSERT_TRUE(files::writeAtomic(file() + ".bak", c.backup));
        }
        auto store = open();
        ASSERT_TRUE(store);
        // With nothing to restore, the damaged save and the damaged backup are both moved aside
        // unchanged before a new save is begun.
        EXPECT_EQ(store->notice(), SaveNotice::RestoreFailed);
        EXPECT_EQ(files::read(file() + ".damaged"), c.save);
        if (!c.backup.empty()) {
            EXPECT_EQ(files::read(file() + ".bak.damaged"), c.backup);
        }
        store->setInt("fresh", 1);
        store->commitStep();
        EXPECT_EQ(rowsOnDisk(), 1);
    }
}

TEST_F(SaveStoreTest, AFullOrReadOnlyDiskPlaysOnFromMemoryAndRetries) {
    for (DiskFault fault : {DiskFault::Full, DiskFault::ReadOnly}) {
        SCOPED_TRACE(fault == DiskFault::Full ? "full" : "read-only");
        std::filesystem::remove_all(folder.path());
        // SQLite picks its default file layer when a database is opened, so the faulty one has to
        // be there before `open()` and outlive the store. The folder removed above is made again
        // by `open()`.
        FaultyDisk disk;
        auto store = open();
        store->setInt("coins", 1);
        store->commitStep();

        disk.set(fault);
        store->setInt("coins", 2);
        store->commitStep();
        EXPECT_EQ(store->problem(), fault == DiskFault::Full ? SaveProblem::DiskFull : SaveProblem::ReadOnly);
        EXPECT_FALSE(store->problemMessage().empty());
        // `coins` is 2 when the disk fails and twenty steps add one each, which gives 22. Commits
        // go on being called on the failing disk, and none may lose the value in memory.
        for (int step = 0; step < 20; ++step) {
            store->setInt("coins", store->getInt("coins") + 1);
            store->commitStep();
        }
        EXPECT_EQ(store->getInt("coins"), 22);  // play goes on from memory
        EXPECT_TRUE(store->hasPending());

        disk.set(DiskFault::None);
        // Five commits are the whole retry interval, so one of them must try the disk again. It
        // writes everything pending, not just the changes of that step.
        for (int step = 0; step < 5 && store->problem() != SaveProblem::None; ++step) store->commitStep();
        EXPECT_EQ(store->problem(), SaveProblem::None);
        EXPECT_FALSE(store->hasPending());
        store.reset();
        EXPECT_EQ(open()->getInt("coins"), 22);
    }
}

TEST_F(SaveStoreTest, ADiskThatFillsUpMidCommitKeepsTheFileWhole) {
    FaultyDisk disk;
    auto store = open();
    store->setInt("left", 1000);
    store->setInt("right", 0);
    store->commitStep();
    // Room for a few steps only: one commit runs out of space half way.
    disk.fillAfter(20000);
    // A step moves one from `left` to `right` with a note written between them, so a half-written
    // step would show as a sum other than 1000. The notes alone are 200 times 500 bytes, far
    // beyond the 20000 allowed, so the disk does fill up on the way.
    for (int step = 0; step < 200; ++step) {
        store->setInt("left", store->getInt("left") - 1);
        store->setString("note" + std::to_string(step), std::string(500, 'x'));
        store->setInt("right", store->getInt("right") + 1);
        store->commitStep();
    }
    EXPECT_EQ(store->problem(), SaveProblem::DiskFull);
    {
        // What another copy would find on disk now: whole steps only.
        disk.set(DiskFault::None);
        // The copy is opened while the first store still runs, so it needs a folder of its own.
        // The log is copied too because committed steps may not have reached the main file yet.
        SaveStore::Options options;
        options.folder = folder.path() + "/copy";
        std::filesystem::create_directories(options.folder);
        std::filesystem::copy_file(file(), options.folder + "/save.db");
        if (files::exists(file() + "-wal"))
            std::filesystem::copy_file(file() + "-wal", options.folder + "/save.db-wal");
        auto copy = SaveStore::open(options);
        EXPECT_EQ(copy->notice(), SaveNotice::None);
        EXPECT_EQ(copy->getInt("left") + copy->getInt("right"), 1000);
        // Fewer than 200 moves on disk shows that the failure really held steps back; a sum of
        // 1000 alone could also come from a disk that took them all.
        EXPECT_LT(copy->getInt("right"), 200);
    }
    for (int step = 0; step < 10 && store->problem() != SaveProblem::None; ++step) store->commitStep();
    EXPECT_EQ(store->problem(), SaveProblem::None);
    store.reset();
    store = open();
    // The steps made while the disk was full are there as well: 1000 - 200 = 800.
    EXPECT_EQ(store->getInt("left"), 800);
    EXPECT_EQ(store->getInt("right"), 200);
    EXPECT_EQ(store->getString("note199").size(), 500u);
}

TEST_F(SaveStoreTest, ADiskThatFailsFromLaunchStillPlaysAndSavesLater) {
    FaultyDisk disk;
    disk.set(DiskFault::Full);
    auto store = open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->problem(), SaveProblem::DiskFull);
    // Made while nothing could be written; the same id has to reach the disk later, or the next
    // launch would look like another device.
    std::string id = store->deviceId();
    store->setInt("coins", 3);
    store->commitStep();
    disk.set(DiskFault::None);
    for (int step = 0; step < 5; ++step) store->commitStep();
    EXPECT_EQ(store->problem(), SaveProblem::None);
    EXPECT_EQ(store->notice(), SaveNotice::None);  // a creation cut short is no damage
    store.reset();
    store = open();
    EXPECT_EQ(store->getInt("coins"), 3);
    EXPECT_EQ(store->deviceId(), id);
}

// A process that moves coins between two keys, killed without warning at
// random moments, must always leave their sum intact.
TEST_F(SaveStoreTest, SigkillNeverPartsTheCoins) {
    constexpr int kTotal = 1000;
    constexpr int kRounds = 25;
    {
        auto store = open();
        store->setInt("left", kTotal);
        store->setInt("right", 0);
        store->save();
    }
    // Chooses the delays before each kill. The seed is fixed, but where a kill lands still depends
    // on the machine's timing.
    std::mt19937 random(12345);
    int lastMoves = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Most rounds kill the child while it moves coins; every fourth kills
        // it early, while it opens the save and writes the launch backup.
        bool whileMoving = round % 4 != 3;
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            // Seeded by the round, so the child's moves differ from round to round yet repeat from
            // run to run.
            std::mt19937 moves(static_cast<unsigned>(round));
            auto store = open();
            if (!store) _exit(2);
            for (long step = 0;; ++step) {
                store->beginStep();
                int amount = static_cast<int>(moves() % 50);
                bool leftward = moves() % 2;
                const char* from = leftward ? "right" : "left";
                const char* to = leftward ? "left" : "right";
                // At most what the source holds, so neither side falls below zero; with 30 left, a
                // drawn 45 becomes 30.
                amount = std::min(amount, store->getInt(from));
                store->setInt(from, store->getInt(from) - amount);
                store->save();  // a save between the two halves must not split them
                store->setInt(to, store->getInt(to) + amount);
                store->setInt("moves", store->getInt("moves") + 1);
                store->commitStep();
                // Sent after the first commit, so the parent knows that at least one move is
                // stored before it kills.
                if (step == 0) (void)!write(ready[1], "r", 1);
            }
        }
        // With the parent's own writing end closed, a child that ends early closes the pipe, and
        // the read below returns 0 instead of waiting.
        close(ready[1]);
        if (whileMoving) {
            char byte;
            pollfd waiting{ready[0], POLLIN, 0};
            ASSERT_EQ(poll(&waiting, 1, 10000), 1) << "the child never started moving coins";
            ASSERT_EQ(read(ready[0], &byte, 1), 1);
            // Up to 20 ms of moving, so that the kill can land at any point of a step or a commit.
            // The early kill below waits less than 3 ms.
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        }
        close(ready[0]);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // A child that could not open the save leaves with code 2, and one that ends by itself
        // would prove nothing about kills.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself in round " << round;

        auto store = open();
        ASSERT_TRUE(store) << "round " << round;
        EXPECT_EQ(store->notice(), SaveNotice::None);
        ASSERT_EQ(store->getInt("left") + store->getInt("right"), kTotal) << "round " << round;
        int moves = store->getInt("moves");
        // Checked in these rounds alone: a child killed while opening may not have committed any
        // move, so the count may stand still.
        if (whileMoving) {
            EXPECT_GT(moves, lastMoves) << "round " << round;
        }
        lastMoves = moves;
    }
}

TEST_F(SaveStoreTest, AMissingSaveIsRestoredAndItsBackupKept) {
    struct Case {
        const char* name;
        bool aside;  ///< A kill between setting a damaged file aside and putting the backup in.
    } cases[] = {{"deleted before launch", false}, {"killed while restoring", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder.path());
        std::string id = twoLaunches(14845);
        // Compared byte for byte afterwards: a launch that restores must not write a new backup
        // over the one it used.
        std::optional<std::string> backup = files::read(file() + ".bak");
        if (c.aside)
            std::filesystem::rename(file(), file() + ".damaged");
        else
            removeSave();
        auto store = open();
        ASSERT_TRUE(store);
        EXPECT_EQ(store->notice(), SaveNotice::RestoredMissing);
        EXPECT_FALSE(store->noticeMessage().empty());
        EXPECT_EQ(store->getInt("coins"), 14845);
        EXPECT_EQ(store->deviceId(), id);
        EXPECT_EQ(files::read(file() + ".bak"), backup);
    }
}

TEST_F(SaveStoreTest, ASaveDeletedWhileTheGameRunsIsWrittenAgainFromMemory) {
    auto store = open();
    std::string id = store->deviceId();
    store->setInt("coins", 5);
    store->commitStep();
    // Deleted under an open store. On a POSIX system the open handle still works on the removed
    // file, so writing on would succeed and leave nothing behind; the store has to see that its
    // file is gone.
    removeSave();
    store->setInt("gems", 7);
    store->commitStep();
    EXPECT_TRUE(files::exists(file()));
    EXPECT_EQ(store->problem(), SaveProblem::None);
    store.reset();
    store = open();
    EXPECT_EQ(store->notice(), SaveNotice::None);
    // `coins` was committed before the deletion and not touched since, so the new file was filled
    // with all settings and not just the last change.
    EXPECT_EQ(store->getInt("coins"), 5);
    EXPECT_EQ(store->getInt("gems"), 7);
    EXPECT_EQ(store->deviceId(), id);
}

TEST_F(SaveStoreTest, TheBackupNeverGivesWayToAnotherDevicesSaveOrAFarSmallerOne) {
    twoLaunches(100);
    std::optional<std::string> backup = files::read(file() + ".bak");
    {
        // Another device's save copied in: sound, played, but no backup of it.
        TempFolder other;
        SaveStore::Options options;
        options.folder = other.path();
        auto stranger = SaveStore::open(options);
        stranger->setInt("coins", 1);
        // Closing the last handle moves the log into the database, so copying `save.db` alone
        // takes the whole save.
        stranger.reset();
        removeSave();
        std::filesystem::copy_file(other / "save.db", file());
    }
    {
        auto store = open();
        // The foreign save is opened and played as it is; what its device id decides is that it
        // may not replace the backup.
        EXPECT_EQ(store->getInt("coins"), 1);
    }
    EXPECT_EQ(files::read(file() + ".bak"), backup);

    // Far fewer settings of our own device: kept too, unless the player wiped them.
    std::filesystem::remove_all(folder.path());
    twoLaunches(100);
    backup = files::read(file() + ".bak");
    {
        auto store = open();
        // Leaves one setting, `coins`, where the backup has 31. The launch after this one finds
        // the shrunken save and keeps the fuller backup.
        for (int i = 0; i < 30; ++i) store->deleteKey("goods" + std::to_string(i));
        store->commitStep();
    }
    open().reset();
    EXPECT_EQ(files::read(file() + ".bak"), backup);
    {
        auto store = open();
        // A wipe through `deleteAll` counts as meant, so the next launch does let the emptied save
        // replace the backup.
        store->deleteAll();
        store->commitStep();
    }
    open().reset();
    EXPECT_NE(files::read(file() + ".bak"), backup);
}

TEST_F(SaveStoreTest, ASaveThatCannotBeReadIsNeverWrittenThatSession) {
    std::string id;
    {
        auto store = open();
        id = store->deviceId();
        store->setInt("coins", 14845);
        store->commitStep();
    }
    {
        FaultyDisk disk;
        disk.set(DiskFault::Unreadable);
        auto store = open();
        ASSERT_TRUE(store);
        EXPECT_EQ(store->problem(), SaveProblem::CannotRead);
        // Detached means that this session plays from memory and gives up writing for good, unlike
        // a full or read-only disk, which is tried again.
        EXPECT_TRUE(store->detached());
        EXPECT_FALSE(store->problemMessage().empty());
        store->setInt("coins", 2110);  // a new player's state, played from memory
        store->commitStep();
        disk.set(DiskFault::None);  // the disk answers again
        // Four times the retry interval, and then a direct `save()`: none of it may write, or 2110
        // would replace the 14845 that could not be seen.
        for (int step = 0; step < 20; ++step) store->commitStep();
        store->save();
    }
    auto store = open();
    EXPECT_EQ(store->getInt("coins"), 14845);
    EXPECT_EQ(store->deviceId(), id);
}

TEST_F(SaveStoreTest, ASaveThatCanBeReadButNotWrittenIsLoadedReadOnly) {
    std::string id;
    {
        auto store = open();
        id = store->deviceId();
        store->setInt("coins", 14845);
        store->commitStep();
    }
    FaultyDisk disk;
    disk.set(DiskFault::ReadOnly);
    auto store = open();
    ASSERT_TRUE(store);
    // The file can still be read here, so its values are loaded and the store stays attached; the
    // change waits in memory until the disk takes writes again.
    EXPECT_EQ(store->problem(), SaveProblem::ReadOnly);
    EXPECT_EQ(store->getInt("coins"), 14845);
    EXPECT_EQ(store->deviceId(), id);
    store->setInt("coins", 14900);
    store->commitStep();
    EXPECT_TRUE(store->hasPending());
    disk.set(DiskFault::None);
    for (int step = 0; step < 5 && store->hasPending(); ++step) store->commitStep();
    EXPECT_EQ(store->problem(), SaveProblem::None);
    store.reset();
    EXPECT_EQ(open()->getInt("coins"), 14900);
}

// A value changed outside the game is damage: the backup comes back, and the
// damage never reaches it.
TEST_F(SaveStoreTest, DamageInsideAValueRestoresTheBackupAndNeverReachesIt) {
    struct Case {
        const char* name;
        const char* sql;
        // When set, the same change is made to the newest backup too, so the restore must pass it
        // over and use the older one. That case sets `coins` to 1, a value of the right type and
        // range, so nothing but the checksum gives it away.
        bool newestBackupDamaged = false;
    } cases[] = {
        {"another type", "UPDATE settings SET value = 'many' WHERE key = 'coins'"},
        {"out of range", "UPDATE settings SET value = 99999999999 WHERE key = 'coins'"},
        {"a text changed", "UPDATE settings SET value = 'level 99' WHERE key = 'goods3'"},
        {"the device id changed",
         "UPDATE meta SET value = iif(substr(value, 1, 1) = '0', '1', '0') || substr(value, 2) WHERE key = "
         "'device_id'"},
        {"no checksum", "DELETE FROM meta WHERE key = 'sum'"},
        {"the newest backup damaged too", "UPDATE settings SET value = 1 WHERE key = 'coins'", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder.path());
        std::string id = twoLaunches(14845);
        {
            auto store = open();  // a third launch: the older backup holds 14845 too
            store->setInt("coins", 15000);
            store->commitStep();
        }
        open().reset();  // the newest backup: 15000
        // The newest backup holds what the fourth launch found, 15000, and the one behind it what
        // the third launch found, 14845.
        int want = 15000;
        if (c.newestBackupDamaged) {
            edit(file() + ".bak", c.sql);
            want = 14845;
        }
        edit(file(), c.sql);
        std::optional<std::string> backup = files::read(file() + ".bak");
        auto store = open();
        ASSERT_TRUE(store);
        EXPECT_EQ(store->notice(), SaveNotice::Restored);
        EXPECT_EQ(store->getInt("coins"), want);
        EXPECT_EQ(store->getString("goods3"), "level 3");
        EXPECT_EQ(store->deviceId(), id);
        EXPECT_TRUE(files::exists(file() + ".damaged"));
        // Left out when the backup was damaged by the test itself, since no rule here says that
        // such a file stays in place.
        if (!c.newestBackupDamaged) {
            EXPECT_EQ(files::read(file() + ".bak"), backup);
        }
    }
}

TEST_F(SaveStoreTest, ASaveFromANewerGameIsRefused) {
    open()->setInt("coins", 3);
    // A schema number above the game's own means that the layout is unknown. That is no damage, so
    // the save is neither restored from a backup nor set aside.
    edit(file(), "UPDATE meta SET value = 99 WHERE key = 'schema'");
    std::optional<std::string> before = files::read(file());
    std::string refusal;
    EXPECT_FALSE(open(&refusal));
    EXPECT_NE(refusal.find("更新"), std::string::npos) << refusal;
    // A refused launch leaves the bytes as they were, so a newer game can still open them.
    EXPECT_EQ(files::read(file()), before);
}

TEST_F(SaveStoreTest, AFolderThatCannotBeLockedRefusesTheLaunch) {
    files::setFaultHook([this](files::Operation op, std::string_view path) {
        // Fails the opening of the folder itself and lets other operations through; 0 means no
        // fault. The store must refuse to play without its lock, as two copies could then write
        // one save.
        return op == files::Operation::Open && path == folder.path() ? EACCES : 0;
    });
    std::string refusal;
    EXPECT_FALSE(open(&refusal));
    // The hook is shared by the process and holds `this`, so it is cleared before the next launch
    // and the end of the test.
    files::setFaultHook({});
    EXPECT_NE(refusal.find(folder.path()), std::string::npos) << refusal;
    EXPECT_TRUE(open());
}

TEST_F(SaveStoreTest, ACheckpointPutsTheSessionIntoTheFileItself) {
    // What a power cut leaves: the file without its log.
    auto rowsInTheFile = [this] {
        // Copied to another folder without the log: beside its log SQLite would read both together
        // and count rows that the file does not hold.
        TempFolder copy;
        std::filesystem::copy_file(file(), copy / "save.db");
        sqlite3* db = nullptr;
        sqlite3_open_v2((copy / "save.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        int rows = -1;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM settings", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            rows = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return rows;
    };
    auto store = open();
    store->setInt("coins", 1);
    store->commitStep();
    EXPECT_LT(rowsInTheFile(), 1);  // only in the log so far (its tables too)
    store->beginStep();
    store->setInt("gems", 2);
    // A checkpoint in the middle of a step is put off like a save, so that half a step cannot
    // reach the file. After the commit both `coins` and `gems` are there.
    store->checkpoint();  // inside a step: at its end
    store->commitStep();
    EXPECT_EQ(rowsInTheFile(), 2);
}

// Fails the save's file operations one at a time (and, as a crash would, each
// one and all after it) in a session that pays for goods and redeems a code
// once. After each, the save opens with the old state or the new one, every
// backup is a sound save of one of them, and the code is never redeemed twice.
TEST_F(SaveStoreTest, FailingEachFileOperationInTurnLosesNothingAndGrantsNothingTwice) {
    constexpr int kCoins = 1000, kPrice = 100, kCode = 50;
    std::string id;
    {
        auto store = open();
        id = store->deviceId();
        store->setInt("coins", kCoins);
        for (int i = 0; i < 20; ++i) store->setString("goods" + std::to_string(i), "level 1");
        store->commitStep();
    }
    open().reset();  // the backups
    // Every round starts from this copy, so what one fault leaves behind cannot influence the
    // next.
    TempFolder start;
    std::filesystem::copy(folder.path(), start.path(), std::filesystem::copy_options::recursive);

    // The payment and the code fall into one step, so they must land together or not at all. From
    // 1000 coins the first session leaves 1000 - 100 + 50 = 950, a second one 850, as the code is
    // used by then. The later step with `steps` adds operations after the checkpoint.
    auto session = [this] {
        auto store = open();
        // The fault may hit the locking or the opening itself; a refused launch is a valid outcome
        // that leaves the old state.
        if (!store) return;
        store->beginStep();
        store->setInt("coins", store->getInt("coins") - kPrice);
        store->setInt("gems", store->getInt("gems") + 1);
        if (!store->getInt("code_used")) {
            store->setInt("coins", store->getInt("coins") + kCode);
            store->setInt("code_used", 1);
        }
        store->checkpoint();
        store->commitStep();
        store->beginStep();
        store->setInt("steps", store->getInt("steps") + 1);
        store->commitStep();
    };
    // Coins, gems and the code agree, whatever happened.
    auto sound = [&](SaveStore& store, int maxGems) {
        int gems = store.getInt("gems");
        int used = store.getInt("code_used");
        EXPECT_EQ(store.deviceId(), id);
        EXPECT_LE(gems, maxGems);
        // Ties the three values together: no gems and no code give 1000, one gem with the code
        // 950, two gems 850. A payment without its goods or a code paid twice breaks the sum.
        EXPECT_EQ(store.getInt("coins"), kCoins - gems * kPrice + used * kCode);
        EXPECT_EQ(used, gems > 0 ? 1 : 0);
    };
    // Brings SQLite's own opens, writes, syncs and deletes under the same hook as the store's file
    // operations, so both are counted and failed.
    FaultyDisk disk;
    int operations = 0;
    // A first session without faults counts the operations; that number is the range of the loop
    // below.
    files::setFaultHook([&](files::Operation, std::string_view) {
        ++operations;
        return 0;
    });
    session();
    files::setFaultHook({});
    // Guards against a hook that is hardly reached, which would let the loop pass with next to
    // nothing tested.
    ASSERT_GT(operations, 10);
    for (bool crash : {false, true}) {
        for (int failing = 0; failing < operations; ++failing) {
            SCOPED_TRACE(
                fmt::format("operation {} of {}{}", failing, operations, crash ? " and all after" : ""));
            std::filesystem::remove_all(folder.path());
            std::filesystem::copy(start.path(), folder.path());
            int seen = 0;
            files::setFaultHook([&](files::Operation, std::string_view) {
                int now = seen++;
                // `seen` numbers the operations from 0. Without `crash` one of them fails and the
                // session may recover; with it everything from that point on fails, as if the
                // process had ended there.
                return now == failing || (crash && now > failing) ? EIO : 0;
            });
            session();
            files::setFaultHook({});
            {
                auto store = open();
                ASSERT_TRUE(store);
                // Restoring from a backup is allowed here; finding neither a good save nor a good
                // backup is not.
                EXPECT_NE(store->notice(), SaveNotice::RestoreFailed);
                sound(*store, 1);
            }
            for (int generation = 0; generation < SaveStore::kBackups; ++generation) {
                std::string backup = file() + (generation ? ".bak" + std::to_string(generation + 1) : ".bak");
                if (!files::exists(backup)) continue;
                SCOPED_TRACE(backup);
                TempFolder copy;
                // Opened as a save of its own in another folder, so the check cannot change the
                // real save or its backups.
                std::filesystem::copy_file(backup, copy / "save.db");
                SaveStore::Options options;
                options.folder = copy.path();
                auto store = SaveStore::open(options);
                EXPECT_EQ(store->notice(), SaveNotice::None);
                sound(*store, 1);
            }
            session();  // played again without a fault: the code pays nothing more
            auto store = open();
            // At most two gems: one from the session with the fault, if its step landed, and one
            // from the session without.
            sound(*store, 2);
            // Ends at the first failing round, whose trace names the operation; the rounds after
            // it would bury that message.
            if (testing::Test::HasFailure()) return;
        }
    }
}

// The order that the pay path stores before it asks the host must outlive the power
// going, not only the game dying; the steps before it go down with it, those after it
// are lost, as they would be.
TEST_F(SaveStoreTest, APowerCutKeepsWhatCommitNowStoredAndLosesOnlyWhatCameAfter) {
    FaultyDisk disk;
    {
        auto store = open();
        store->setInt("coins", 10);
        store->commitStep();  // a step's commit: written, not synced
        store->beginStep();
        store->setInt("order", 7);
        // Stores at once and synced, even inside a step, where `save()` would wait for the end of
        // it.
        ASSERT_TRUE(store->commitNow());
        store->setInt("after", 1);
        store->commitStep();
        // Comes before the store closes: SQLite syncs when the last handle goes, and that sync
        // would otherwise save `after` too.
        disk.cutPower();
    }
    // Puts the files back to their last sync; it must run after the store has closed and before
    // the next one opens.
    disk.landCut();
    auto store = open();
    EXPECT_EQ(store->notice(), SaveNotice::None);
    EXPECT_EQ(store->getInt("order"), 7);
    EXPECT_EQ(store->getInt("coins"), 10) << "the order's sync takes the earlier steps down with it";
    EXPECT_FALSE(store->hasKey("after")) << "the cut is honest: what was never synced is lost";
}

// A FIFO (or any other thing but a regular file) at the save's place, its log's or its
// journal's is a save that cannot be read: the launch neither blocks in its open nor writes
// it. One at a backup's place or beside a backup is no backup, and the save plays on.
TEST_F(SaveStoreTest, ASaveThatIsNoRegularFileIsUnreadableAndNeverBlocksTheLaunch) {
    struct Case {
        const char* what;
        std::vector<std::string> fifos;  // beside a sound save and its backup
        bool detached;
    } cases[] = {
        {"the save", {"save.db"}, true},
        {"its log", {"save.db-wal"}, true},
        {"its journal", {"save.db-journal"}, true},
        {"its backup", {"save.db.bak"}, false},
        {"its backup's log", {"save.db.bak-wal"}, false},
        {"its backup's log and journal", {"save.db.bak-wal", "save.db.bak-journal"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        removeSave();
        // Clears the FIFOs of all cases, not just the last one. This also removes the backup,
        // which the next `twoLaunches` would otherwise restore instead of starting a new save.
        for (const Case& before : cases)
            for (const std::string& fifo : before.fifos) std::filesystem::remove(folder / fifo);
        std::filesystem::remove(folder / "save.db.bak2");
        twoLaunches(14845);
        for (const std::string& fifo : c.fifos) {
            // `mkfifo` fails on a name that exists, so the regular file gives way first.
            std::filesystem::remove(folder / fifo);
            ASSERT_EQ(mkfifo((folder / fifo).c_str(), 0600), 0);
        }
        // In a child: an open that blocks never ends, and is killed.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto store = open();
            // The exit codes tell the parent what went wrong: 2 for no store or the wrong
            // attachment, 3 for lost coins, 4 for a detached store with another problem than
            // `CannotRead`.
            if (!store || store->detached() != c.detached) _exit(2);
            if (!c.detached && store->getInt("coins") != 14845) _exit(3);
            _exit(store->detached() && store->problem() != SaveProblem::CannotRead ? 4 : 0);
        }
        int status = 0;
        // Looks 500 times, 10 ms apart, so a launch has about five seconds. `waitpid` returns 0
        // while the child still runs.
        for (int waited = 0; waited < 500 && waitpid(child, &status, WNOHANG) == 0; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // A child collected by the loop no longer exists, so the probe with signal 0 fails and its
        // status is kept. Otherwise a last look decides whether it still hangs and has to be
        // killed.
        if (kill(child, 0) == 0 && waitpid(child, &status, WNOHANG) == 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            ADD_FAILURE() << "the launch blocks";
            continue;
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
        if (c.detached) {
            // The FIFO must still be there: a store that cannot read its save may not replace it
            // or move it aside.
            EXPECT_TRUE(std::filesystem::is_fifo(folder / c.fifos[0])) << "left as it was found";
        }
    }
}
