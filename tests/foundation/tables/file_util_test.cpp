/*
 * Exercises the file layer under the tables: loading packaged and downloaded copies, scrambled
 * containers, rename rules, reload callbacks, paths, cached pictures, bundles and string
 * encryption. Most tests pack a table into the content folder, place a second copy in the data
 * folder and check which one load() returns. A downloaded copy is preferred while it can be read;
 * otherwise it is deleted and the packaged one is used. The fixture's two row sets, packaged and
 * fresh, differ in content so that a result shows its source.
 */
#include "foundation/tables/file_util.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/data/asset_bundle.h"
#include "engine/data/table.h"
#include "engine/data/type.h"
#include "engine/render/backend/texture.h"
#include "engine/scene/scene_object.h"
#include "foundation/foundation_fixture.h"
#include "foundation/tables/kq_tool.h"
#include "foundation/tables/md5_code.h"
#include "foundation/tables/path_config.h"

namespace {

struct Row {
    static void describe(Type<Row>& type) {
        type.field("id", &Row::id);
        type.field("label", &Row::label);
    }
    int id = 0;
    std::string label = "none";
    bool operator==(const Row&) const = default;
};

std::string rows(const std::vector<Row>& list) { return table::write(list); }

class TablesTest : public FoundationTest {
protected:
    // The result starts with a row of id -1 that no test table contains, so getting it back means
    // that loadConfig found nothing usable and left the caller's rows alone. The flag returned
    // through dirty is true when an unreadable downloaded copy was dropped.
    std::vector<Row> load(const std::string& name, bool isDefault = false, bool* dirty = nullptr) {
        std::vector<Row> result{{-1, "default"}};
        bool d = FileUtil::loadConfig(name, result, nullptr, isDefault);
        if (dirty) *dirty = d;
        return result;
    }
    const std::vector<Row> packaged{{1, "浪花"}, {2, "小狐"}};
    const std::vector<Row> fresh{{7, "更新"}};
};

TEST_F(TablesTest, PackagedCopiesLoadPlainOrScrambled) {
    packTable("plain", rows(packaged));
    packTable("scrambled", KqTool::container(rows(packaged)));
    // A byte order mark before the XML must not stop the table from being read.
    packTable("marked", "\xEF\xBB\xBF" + rows(packaged));
    EXPECT_EQ(load("plain"), packaged);
    EXPECT_EQ(load("scrambled"), packaged);
    EXPECT_EQ(load("marked"), packaged);
    EXPECT_EQ(load("missing"), (std::vector<Row>{{-1, "default"}}));
    // Three ways for a packaged table to be useless: cut off before its closing tags, a container
    // with nothing in it, and a root element of another type. Each leaves the default row.
    packTable("broken", "<ArrayOfRow><Row><id>1</id>");
    packTable("emptyContainer", KqTool::container(""));
    packTable("otherRoot", "<ArrayOfItem/>");
    for (const char* name : {"broken", "emptyContainer", "otherRoot"})
        EXPECT_EQ(load(name), (std::vector<Row>{{-1, "default"}})) << name;
}

TEST_F(TablesTest, ADownloadedCopyWinsWhileItReads) {
    packTable("rows", rows(packaged));
    ASSERT_TRUE(FileUtil::writeConfigToFile("rows", fresh, true));
    // The file on disk is a container, and decrypting it gives XML text that starts with its
    // declaration.
    EXPECT_EQ(KqTool::DecryptFile(downloaded("rows")).find("<?xml"), 0u);
    // Starts as true so that the false checked below must come from the call.
    bool dirty = true;
    EXPECT_EQ(load("rows", false, &dirty), fresh);
    EXPECT_FALSE(dirty);
    EXPECT_EQ(load("rows", true), packaged) << "isDefault reads the packaged copy only";
    EXPECT_TRUE(files::exists(downloaded("rows")));
    // The file exists and reads well, so its zero rows count; falling back to the packaged table
    // would bring back rows the download had removed.
    ASSERT_TRUE(FileUtil::writeConfigToFile("rows", std::vector<Row>{}, false));
    EXPECT_TRUE(load("rows").empty()) << "an empty downloaded table is a table";
}

TEST_F(TablesTest, AnUnreadableDownloadedCopyIsDeletedAndThePackagedOneUsed) {
    packTable("rows", rows(packaged));
    std::string whole = KqTool::container(rows(fresh));
    // The garbled container keeps its first 13 bytes and its full length, so the damage lies in
    // the data behind them; the truncated ones lose bytes instead. The HTML page stands for an
    // error page saved in place of a table.
    const std::vector<std::pair<std::string, std::string>> copies = {
        {"truncated container", whole.substr(0, whole.size() / 2)},
        {"truncated header", whole.substr(0, 6)},
        {"garbled container", whole.substr(0, 13) + std::string(whole.size() - 13, '#')},
        {"truncated plain", rows(fresh).substr(0, 40)},
        {"garbled text", KqTool::container("<ArrayOfRow><Row><id>x")},
        {"html page", "<!DOCTYPE html><html><body>502</body></html>"},
        {"empty", ""},
    };
    for (const auto& [what, bytes] : copies) {
        // Written anew for each case, because the load before it deleted the file.
        ASSERT_TRUE(files::writeAtomic(downloaded("rows"), bytes));
        bool dirty = false;
        EXPECT_EQ(load("rows", false, &dirty), packaged) << what;
        EXPECT_TRUE(dirty) << what;
        EXPECT_FALSE(files::exists(downloaded("rows"))) << what;
    }
    // The loop left no downloaded copy, and a copy that is absent, unlike a broken one, does not
    // set the flag.
    bool dirty = true;
    EXPECT_EQ(load("rows", false, &dirty), packaged);
    EXPECT_FALSE(dirty);
}

TEST_F(TablesTest, RenameRulesAndReloadCallbacks) {
    // Content sets the rules before the component is created, as here.
    SceneObject& util = SceneObject::create("Files");
    // Switched off first, so the component wakes with its rules already filled in when the object
    // is switched on below.
    util.setActive(false);
    auto& rules = util.addComponent<FileUtil>();
    // One rule in force, one switched off and one with an empty name: "rows" becomes "rows_v2",
    // while "other" keeps its own name.
    rules.replaceCfgNames = {
        {{}, true, "rows", "rows_v2"}, {{}, false, "other", "rows_v2"}, {{}, true, "", "x"}};
    util.setActive(true);
    EXPECT_EQ(FileUtil::instance.get(), &rules);

    packTable("rows", rows(packaged));
    packTable("rows_v2", rows(fresh));
    packTable("other", rows(packaged));
    EXPECT_EQ(load("rows"), fresh);
    EXPECT_EQ(load("other"), packaged) << "a rule that is off renames nothing";
    EXPECT_TRUE(FileUtil::HasCfg("rows"));
    EXPECT_FALSE(FileUtil::HasCfg("nothing"));

    std::vector<std::string> reloaded;
    std::vector<Row> table;
    FileUtil::loadConfig("ModelAttr", table, [&](const std::string& n) { reloaded.push_back("first " + n); });
    // A second callback for the same table replaces the first, so the reload below reports
    // "second" alone.
    FileUtil::loadConfig("ModelAttr", table,
                         [&](const std::string& n) { reloaded.push_back("second " + n); });
    // The callback is filed under the renamed table and receives that name: the reloads of "rows"
    // and "rows_v2" reach it once between them.
    FileUtil::loadConfig("rows", table, [&](const std::string& n) { reloaded.push_back("renamed " + n); });
    FileUtil::ReloadConfig("ModelAttr");
    FileUtil::ReloadConfig("rows");
    FileUtil::ReloadConfig("rows_v2");
    EXPECT_EQ(reloaded, (std::vector<std::string>{"second ModelAttr", "renamed rows_v2"}));

    // An exception from a callback must not leave ReloadConfig; its text goes to the log.
    FileUtil::loadConfig("failing", table,
                         [](const std::string&) { throw std::runtime_error("reload broke"); });
    LogCapture log;
    FileUtil::ReloadConfig("failing");
    EXPECT_TRUE(log.contains("reload broke"));
}

/// Makes every write past `bytes` in a file fail while it lives, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, the write
        // returns an error instead, which is what the code under test has to handle.
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without extra rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back before the signal handler, so no moment remains in which a long
        // write could end the process.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }

private:
    // Limit and handler belong to the whole process, so the previous values are kept here and the
    // object should live in a small scope.
    rlimit previous_{};
    void (*previousSignal_)(int) = nullptr;
};

TEST_F(TablesTest, AFailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(FileUtil::writeConfigToFile("rows", fresh, true));
    std::string before = *files::read(downloaded("rows"));
    ASSERT_TRUE(files::writeAtomic(dataDir / "plain.xml", rows(packaged)));
    {
        // The contents written below are all longer than 16 bytes, so each of the three writes
        // fails part of the way. The block ends before the checks, which then run without the
        // limit.
        FileSizeLimit full(16);
        EXPECT_FALSE(FileUtil::writeConfigToFile("rows", packaged, false));
        EXPECT_FALSE(KqTool::EncryptFile(dataDir / "plain.xml"));
        EXPECT_FALSE(FileUtil::writeToFile(rows(packaged), downloaded("rows")));
    }
    // Compared byte for byte: a failed write must not have shortened or replaced the old file.
    EXPECT_EQ(*files::read(downloaded("rows")), before);
    EXPECT_EQ(*files::read(dataDir / "plain.xml"), rows(packaged));
    EXPECT_EQ(load("rows"), fresh);
}

TEST_F(TablesTest, FilesWrittenFromBytesAreScrambledContainers) {
    std::string path = dataDir / "TEXT/notice";
    ASSERT_TRUE(FileUtil::writeToFile("公告\n<b>新版本</b>", path));
    std::string bytes = *files::read(path);
    // The explicit length 4 keeps the three zero bytes, at which the literal would otherwise end.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x05\0\0\0", 4));
    EXPECT_EQ(KqTool::DecryptFile(path), "公告\n<b>新版本</b>");
    // A missing file decrypts to an empty string and does not throw.
    EXPECT_EQ(KqTool::DecryptFile(dataDir / "nothing"), "");
    ASSERT_TRUE(files::writeAtomic(dataDir / "plain.txt", "plain text"));
    ASSERT_TRUE(KqTool::EncryptFile(dataDir / "plain.txt"));
    EXPECT_EQ(KqTool::DecryptFile(dataDir / "plain.txt"), "plain text");
    EXPECT_TRUE(FileUtil::MoveFile(path, dataDir / "moved"));
    // MoveFile does not overwrite, so a caller has to remove an existing destination first.
    EXPECT_FALSE(FileUtil::MoveFile(dataDir / "plain.txt", dataDir / "moved")) << "the destination exists";
}

TEST_F(TablesTest, PathsAreConcatenations) {
    // The last argument chooses the root: false gives the packaged content folder, true the data
    // folder.
    EXPECT_EQ(PathConfig::getFilePath(ConfigType::TEXT, "a", false), contentDir / "TEXT/a");
    EXPECT_EQ(PathConfig::getFilePath(ConfigType::NONE, "a", true), dataDir / "a");
    EXPECT_EQ(PathConfig::getFilePath(ConfigType::XML, "items", true), dataDir / "XML/items.xml");
    // The double slash comes from joining the parts as they are, and the test pins that exact
    // text.
    EXPECT_EQ(PathConfig::getTmpFilePath(ConfigType::XML, "items"), dataDir.path() + "/temp//XML/items.xml");
    EXPECT_EQ(PathConfig::getDirPath(ConfigType::IMAGE), dataDir / "IMG/");
    // A value outside the enumeration behaves like NONE: no folder and no extension.
    EXPECT_EQ(PathConfig::getFilePath(static_cast<ConfigType>(9), "a", true), dataDir / "a");
    EXPECT_EQ(FileUtil::GetRootDir(), dataDir / "XML/");
}

TEST_F(TablesTest, ACorruptCachedPictureIsDeletedAndThePackagedOneUsed) {
    std::string cached = PathConfig::getFilePath(ConfigType::IMAGE, "gift", true);
    ASSERT_TRUE(files::writeAtomic(cached, std::string("\x89PNG\r\n\x1a\n garbage", 17)));
    // Starts as a real texture, so the null checked below can only have come through the callback.
    std::shared_ptr<Texture> got = std::make_shared<Texture>();
    bool called = false;
    FileUtil::getImg("gift", [&](std::shared_ptr<Texture> t, bool dirty) {
        called = true;
        got = std::move(t);
        EXPECT_FALSE(dirty);
    });
    EXPECT_TRUE(called);
    EXPECT_EQ(got, nullptr) << "no packaged picture either";
    EXPECT_FALSE(files::exists(cached));
}

TEST_F(TablesTest, ABundleIsOpenedAtItsCacheVersionItsTemplateLoadedAndItUnloaded) {
    const std::string path = PathConfig::getFilePath(ConfigType::PREFAB, "gifts", true);
    // "Banner" holds a scene object and "notes" plain text, which gives LoadAsset one asset it can
    // load and one it must refuse.
    ASSERT_TRUE(files::writeAtomic(path,
                                   "<Bundle><Asset name='Banner'><Object name='Banner'/></Asset>"
                                   "<Asset name='notes'>plain</Asset></Bundle>"));
    const std::string url = "file:///" + path;
    auto request = bundle_cache::LoadFromCacheOrDownload(url, FileUtil::kBundleCacheVersion);
    EXPECT_FALSE(request->isDone()) << "answered in a later step";
    world.step();
    ASSERT_TRUE(request->isDone());
    std::shared_ptr<AssetBundle> bundle = request->assetBundle();
    ASSERT_TRUE(bundle) << request->error();
    EXPECT_FALSE(bundle->LoadAsset("notes")) << "no scene object";
    EXPECT_FALSE(bundle->LoadAsset("Gone"));
    ASSERT_TRUE(bundle->LoadAsset("Banner"));
    auto again = bundle_cache::LoadFromCacheOrDownload(url, FileUtil::kBundleCacheVersion);
    // The cache goes by address and version together: the same address at version 11 is a second
    // bundle, which makes the count 2.
    auto other = bundle_cache::LoadFromCacheOrDownload(url, 11);
    world.step();
    EXPECT_EQ(again->assetBundle(), bundle) << "cached at its version";
    EXPECT_NE(other->assetBundle(), bundle);
    EXPECT_EQ(bundle_cache::cachedCount(), 2);
    // Unloading takes the bundle out of the cache, while the list of what it loaded stays
    // readable.
    bundle->Unload(false);
    other->assetBundle()->Unload(false);
    EXPECT_EQ(bundle_cache::cachedCount(), 0);
    EXPECT_EQ(bundle->loaded().size(), 1u) << "what was loaded stays";

    // The routine takes the bundle cached at its version and unloads it; a missing one ends it quietly.
    auto cached = bundle_cache::LoadFromCacheOrDownload(url, FileUtil::kBundleCacheVersion);
    world.step();
    ASSERT_TRUE(cached->isDone());
    ASSERT_EQ(bundle_cache::cachedCount(), 1);
    FileUtil& util = SceneObject::create("Files").addComponent<FileUtil>();
    for (const char* name : {"gifts", "none"}) {
        RoutineHandle run = util.start(FileUtil::getAsset(name, "Banner"));
        // Two steps are enough for the routine to finish, both when the bundle is there and when
        // the file is missing.
        world.step();
        world.step();
        EXPECT_FALSE(run.running()) << name;
        EXPECT_EQ(bundle_cache::cachedCount(), 0) << name;
    }
    const std::vector<std::string>& loaded = cached->assetBundle()->loaded();
    ASSERT_EQ(loaded.size(), 1u) << "the routine loaded its template before the bundle went";
    EXPECT_NE(loaded[0].find("name=\"Banner\""), std::string::npos);
}

TEST(DesStrings, RoundTripAndRefusals) {
    // The key has eight characters. "short" below has five and is refused with an exception, as
    // are text that is not Base64 and a key that does not match.
    std::string secret = FileUtil::EncryptStr("浪花快跑", "k3y-8ch!");
    EXPECT_EQ(FileUtil::DecryptStr(secret, "k3y-8ch!"), "浪花快跑");
    EXPECT_EQ(FileUtil::EncryptStr("", "12345678").size(), 12u);  // one padding block in Base64
    EXPECT_THROW(FileUtil::EncryptStr("x", "short"), std::runtime_error);
    EXPECT_THROW(FileUtil::DecryptStr("not base64 !!", "12345678"), std::runtime_error);
    EXPECT_THROW(FileUtil::DecryptStr(secret, "87654321"), std::runtime_error);
}

}  // namespace

// Placed at global scope after the unnamed namespace has closed; Row is still visible by its plain
// name in the rest of this source file.
RIPPLE_TYPE(Row);
