/*
 * Checks the file helpers and the asset resolver against a real temporary folder, with FIFOs,
 * links and folders placed where a regular file is expected. The helpers must replace a file
 * whole, read regular files up to a limit and move a file aside without losing an earlier one. The
 * resolver must turn a name into a file inside its root or into nothing.
 */
#include "engine/storage/files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "engine/data/template_compiler.h"
#include "engine/data/templates.h"
#include "engine/storage/asset_resolver.h"
#include "engine/storage/temp_folder.h"

namespace fs = std::filesystem;

TEST(Files, AtomicWriteReplacesWholeAndLeavesNothingBeside) {
    TempFolder folder;
    // Neither "deep" nor "er" exists yet, so the first write has to make the folders too.
    std::string target = folder / "deep/er/table.xml";
    ASSERT_TRUE(files::writeAtomic(target, "first"));
    ASSERT_TRUE(files::writeAtomic(target, "second, longer"));
    EXPECT_EQ(files::read(target), "second, longer");
    // One entry in the folder: whatever the write used on its way has gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "deep/er"), fs::directory_iterator()), 1);

    // A target that cannot be replaced keeps what it had.
    std::string blocked = folder / "blocked";
    // A folder with something in it cannot be replaced by a file, so the write fails at its last
    // move and has to clean up after itself.
    fs::create_directories(blocked + "/inside");
    std::string error;
    EXPECT_FALSE(files::writeAtomic(blocked, "x", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(blocked + "/inside"));
    // The two entries are "deep" and "blocked"; a third would be a leftover of the failed write.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

// Only regular files are read, up to a ceiling: a FIFO would wait for a
// writer forever and a link to an endless device would fill the memory.
TEST(Files, ReadTakesRegularFilesUpToACeilingOnly) {
    TempFolder folder;
    std::string fifo = folder / "table.xml";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_FALSE(files::read(fifo));
    fs::create_symlink("/dev/zero", folder / "endless.xml");
    EXPECT_FALSE(files::read(folder / "endless.xml"));
    EXPECT_FALSE(files::read(folder.path()));
    ASSERT_TRUE(files::writeAtomic(folder / "big.xml", std::string(100, 'x')));
    // The limit is inclusive: 100 bytes are refused at 99 and read whole at 100, not cut to fit.
    EXPECT_FALSE(files::read(folder / "big.xml", 99));
    EXPECT_EQ(files::read(folder / "big.xml", 100)->size(), 100u);
}

// Templates and the content check read through the same reader: a template
// that is a FIFO is no template, and nothing waits for a writer.
TEST(Files, AContentFileThatIsAFifoIsNotReadAndNothingWaits) {
    TempFolder folder;
    // The content root is shared by the whole process, so it is put back at the end for the tests
    // that follow.
    const std::string before = content::root();
    content::setRoot(folder.path());
    fs::create_directories(folder / "templates");
    ASSERT_EQ(::mkfifo((folder / "templates/Stuck.xml").c_str(), 0644), 0);
    std::string text;
    EXPECT_FALSE(content::readText("templates/Stuck.xml", text));
    content::setRoot(before);
}

TEST(Files, SetAsideNeverOverwrites) {
    TempFolder folder;
    std::string file = folder / "save.db";
    // `setAside` moves the file away, so each round writes a new one at the same path and the next
    // free name is taken: ".damaged", then ".damaged.1", then ".damaged.2".
    for (const char* content : {"one", "two", "three"}) {
        files::writeAtomic(file, content);
        EXPECT_FALSE(files::setAside(file, ".damaged").empty());
    }
    EXPECT_EQ(files::read(file + ".damaged"), "one");
    EXPECT_EQ(files::read(file + ".damaged.1"), "two");
    EXPECT_EQ(files::read(file + ".damaged.2"), "three");
    EXPECT_FALSE(files::exists(file));
}

TEST(AssetResolver, NamesCannotLeaveThePackage) {
    TempFolder folder;
    std::string root = folder / "content";
    files::writeAtomic(root + "/sprites/coin.png", "coin");
    files::writeAtomic(folder / "secret.txt", "secret");
    fs::create_directories(folder / "elsewhere");
    files::writeAtomic(folder / "elsewhere/inner.txt", "inner");
    // Two links lead out of the root, one to a file and one to a folder, and one stays inside;
    // where a link ends decides, not that it is a link.
    fs::create_symlink(folder / "secret.txt", root + "/link_out.txt");
    fs::create_directory_symlink(folder / "elsewhere", root + "/dir_out");
    fs::create_symlink(root + "/sprites/coin.png", root + "/link_in.png");

    AssetResolver assets(root);
    EXPECT_EQ(assets.readBytes("sprites/coin.png"), "coin");
    EXPECT_EQ(assets.readBytes("link_in.png"), "coin");  // a link that stays inside is fine
    // Some of these spell the existing coin in another way, with a doubled slash, a leading "./"
    // or a backslash. They are refused as well, as are a folder and the empty name.
    for (const char* bad : {"../secret.txt", "sprites/../../secret.txt", "sprites/../coin.png", "/etc/passwd",
                            "link_out.txt", "dir_out/inner.txt", "sprites\\coin.png", "sprites//coin.png",
                            "./sprites/coin.png", "", "sprites", "missing.png"})
        EXPECT_FALSE(assets.resolve(bad)) << bad;
    // The view is 18 characters long: 16 of the name, a NUL and an "x". Passed on as a C string it
    // would end at the NUL and find the coin, so the NUL itself must be refused.
    EXPECT_FALSE(assets.resolve(std::string_view("sprites/coin.png\0x", 18)));
}
