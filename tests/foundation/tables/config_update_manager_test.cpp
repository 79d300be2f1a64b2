/*
 * Runs whole configuration updates against a loopback https server and checks which tables end up
 * in force, packaged or downloaded. A test sets the server's pages and list, calls update(), which
 * starts the manager and steps the world until no request is pending, and then reads the outcome
 * through FileUtil, the held list on disk, the captured log and the paths the server was asked
 * for. The fixture prepares static addresses, the certificate and packaged tables before it
 * creates the manager, and clears the manager's static settings afterwards. Tables "a", "b", "c",
 * "d" and "p" carry reload callbacks that record their names in reloads.
 */
#include "foundation/tables/config_update_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/data/table.h"
#include "engine/data/type.h"
#include "engine/render/backend/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/files.h"
#include "foundation/foundation_fixture.h"
#include "foundation/tables/file_util.h"
#include "foundation/tables/kq_tool.h"
#include "foundation/values/game_data_manager.h"
#include "support/tls_loopback_server.h"

namespace {

struct Row {
    // The field name "label" is what table::write and the loader go by; the defaulted comparison
    // below lets tests compare whole tables.
    static void describe(Type<Row>& type) { type.field("label", &Row::label); }
    std::string label = "none";
    bool operator==(const Row&) const = default;
};

// A table of one row is enough, since the label alone tells a packaged copy from a downloaded one.
std::string rows(const std::string& label) { return table::write(std::vector<Row>{{label}}); }

// The default version 2 is one above the packaged version of "a" and "b", so an entry built
// without a version counts as new for them, while "p", packaged at 2, is already current.
UpdateItem item(int id, const std::string& fileName, const std::string& url, int version = 2) {
    UpdateItem entry;
    entry.id = id;
    entry.fileName = fileName;
    entry.url = url;
    entry.version = version;
    return entry;
}

// A configuration server on https: the test sets the pages; `cut` makes a
// page promise more than it sends; "/to-http" redirects to a plain http address.
class ConfigServer {
public:
    // The handler captures this, so the object must stay where it was built for as long as the
    // server can call it.
    explicit ConfigServer(const TlsIdentity& identity)
        : server(identity,
                 [this](const std::string& path, const std::atomic<bool>&) { return answer(path); }) {}

    void page(const std::string& path, const std::string& body) {
        std::lock_guard lock(mutex);
        pages[path] = LoopbackServer::reply("200 OK", body);
    }
    // The header promises 1000 bytes and the body holds 12, so a client can recognise the page as
    // incomplete by its length.
    void cut(const std::string& path) {
        std::lock_guard lock(mutex);
        pages[path] = "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n<ArrayOfRow>";
    }
    // Returns a copy made under the lock, so a test can walk the paths while the server goes on
    // answering.
    std::vector<std::string> asked() {
        std::lock_guard lock(mutex);
        return paths;
    }
    std::string url(const std::string& path) const { return server.url(path); }

private:
    std::string answer(const std::string& path) {
        std::lock_guard lock(mutex);
        // Recorded before a reply is chosen, so requests that end in a redirect or a 404 show up
        // in asked() as well.
        paths.push_back(path);
        if (path == "/to-http")
            return "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:9/b.xml\r\nContent-Length: 0\r\n\r\n";
        auto found = pages.find(path);
        if (found == pages.end()) return LoopbackServer::reply("404 Not Found", "no such file");
        return found->second;
    }

    std::mutex mutex;
    std::map<std::string, std::string> pages;
    std::vector<std::string> paths;
    // Declared last because its handler uses the mutex, pages and paths: they are built before the
    // server and destroyed after it.
    TlsLoopbackServer server;
};

class ConfigUpdateTest : public FoundationTest {
protected:
    ConfigUpdateTest()
        : identity(TlsIdentity::make(dataDir.path(), "server")),
          stranger(TlsIdentity::make(dataDir.path(), "stranger")),
          server(identity) {
        // These two values shape the list's address: 7 gives the folder and 3 the number in
        // /7/updateConfig3.xml, the page serveList() fills.
        GameDataManager::setVal(G_DataType::GAME_APP_ID, 7);
        GameDataManager::setVal(G_DataType::CONFIG_VERSION, 3);
        ConfigUpdateManager::UPDATE_FIEL_URL_ROOT = server.url("/");
        ConfigUpdateManager::certificateFile = identity.certificate;
        // The packaged list names "a" and "b" at version 1 with their fixed addresses (a
        // fetched list changes only their versions) and "p" at version 2; "c" and "d"
        // are packaged tables the server adds.
        UpdateInfo packaged;
        packaged.items = {item(1, "a", server.url("/a.xml"), 1), item(2, "b", server.url("/b.xml"), 1),
                          item(4, "p", server.url("/p.xml"), 2)};
        packTable("updateConfig3", table::write(packaged));
        for (const char* name : {"a", "b", "c", "d", "p"}) {
            // The label names both origin and table, so table("a") reads "packaged a" until a
            // downloaded copy takes over.
            packTable(name, rows(std::string("packaged ") + name));
            // Loading with a callback registers the table for reloads. References into a std::map
            // stay valid while further names are inserted, so loaded[name] keeps its place through
            // the loop.
            FileUtil::loadConfig(name, loaded[name], [this](const std::string& n) { reloads.push_back(n); });
        }
        // Created after the addresses, the certificate and the packaged list are set, so the
        // manager never sees a half-prepared setup.
        manager = &SceneObject::create("Updates").addComponent<ConfigUpdateManager>();
    }
    ~ConfigUpdateTest() override {
        // Both are static and outlive the fixture; left set, they would point later tests at a
        // server that is gone.
        ConfigUpdateManager::UPDATE_FIEL_URL_ROOT.clear();
        ConfigUpdateManager::certificateFile.clear();
    }

    /// Serves the list with these items and groups.
    void serveList(const std::vector<UpdateItem>& items, const std::vector<UpdeteGroup>& groups = {}) {
        UpdateInfo list;
        // Stays below the wanted version 3. Tests that serve a changed list and update again count
        // on the list being fetched anew.
        list.version = 2;
        list.items = items;
        list.groups = groups;
        server.page("/7/updateConfig3.xml", table::write(list));
    }
    /// One update, stepped until every request is answered and the world is quiet.
    void update() {
        manager->Initialize();
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The pending count can touch zero between the list's answer and the first file request,
        // so three quiet steps in a row are asked for, and a pending request sets the count back
        // to zero. After ten seconds the loop gives up and the assertion below reports it.
        int quiet = 0;
        while (quiet < 3 && std::chrono::steady_clock::now() < deadline) {
            world.step();
            quiet = manager->pendingRequests() == 0 ? quiet + 1 : 0;
            // Gives the server time to answer between steps; without it the loop would spin
            // through steps while a reply is still on its way.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(manager->pendingRequests(), 0u) << "the update did not finish";
    }
    // Reads through FileUtil as the game would, so the label shows which copy is in force. A table
    // without rows gives an empty string.
    std::string table(const std::string& name) {
        std::vector<Row> result;
        FileUtil::loadConfig(name, result);
        return result.empty() ? "" : result[0].label;
    }
    // True once a downloaded copy lies in its final place; a file that was fetched but still waits
    // for its group gives false.
    bool inPlace(const std::string& name) { return files::exists(downloaded(name)); }
    // Reads the list the manager saved on disk, not its memory, so it shows what the next launch
    // would start from.
    UpdateItem held(const std::string& name) {
        UpdateInfo list;
        EXPECT_TRUE(
            KqTool::OpenSerializedInfo(downloaded("updateConfig3"), valueTypeOf<UpdateInfo>(), &list));
        for (const UpdateItem& entry : list.items)
            if (entry.fileName == name) return entry;
        // An entry that is not in the list comes back with default values, whose fileName is the
        // text "fileName"; a test uses that to tell that a name is no longer held.
        return {};
    }

    // Members are initialised in this order: the server is constructed from identity, so identity
    // has to stand before it.
    TlsIdentity identity;
    TlsIdentity stranger;
    ConfigServer server;
    ConfigUpdateManager* manager = nullptr;
    std::map<std::string, std::vector<Row>> loaded;
    std::vector<std::string> reloads;
};

TEST_F(ConfigUpdateTest, AWholeUpdatePutsAGroupInPlaceTogetherAndAsksTheSameAddressNextTime) {
    server.page("/a.xml", rows("new a"));
    server.page("/b.xml", rows("new b"));
    serveList({item(1, "a", server.url("/a.xml")), item(2, "b", server.url("/b.xml"))},
              {UpdeteGroup{1, {1, 2}}});
    update();
    EXPECT_EQ(table("a"), "new a");
    EXPECT_EQ(table("b"), "new b");
    EXPECT_EQ(reloads, (std::vector<std::string>{"a", "b"}));
    // localVer is the version in place. It moves to 2 here because both members of the group
    // arrived.
    EXPECT_EQ(held("a").localVer, 2);
    EXPECT_EQ(ConfigUpdateManager::getCurVersion(ConfigUpdateManager::KEY_CONFIG_VERSION), 3);

    // The held list's version is not the wanted 3, so the list is asked again, at the same address.
    restart();
    update();
    std::vector<std::string> lists;
    for (const std::string& path : server.asked())
        if (path.find("updateConfig") != std::string::npos) lists.push_back(path);
    EXPECT_EQ(lists, (std::vector<std::string>{"/7/updateConfig3.xml", "/7/updateConfig3.xml"}));
    EXPECT_EQ(reloads.size(), 2u) << "nothing new, nothing reloaded";
}

TEST_F(ConfigUpdateTest, AGroupWaitsForItsLastMemberAndAPackagedCurrentMemberCountsAsArrived) {
    // "p" is current in the package; "c" is cut. Only "a" arrives: the group stays out.
    server.page("/a.xml", rows("new a"));
    server.cut("/c.xml");
    const std::vector<UpdateItem> list = {item(1, "a", server.url("/a.xml")),
                                          item(4, "p", server.url("/p.xml")),
                                          item(3, "c", server.url("/c.xml"))};
    // Id 4 is "p", which needs no download, so the group waits for ids 1 and 3 alone.
    serveList(list, {UpdeteGroup{1, {4, 1, 3}}});
    update();
    EXPECT_FALSE(inPlace("a"));
    EXPECT_EQ(table("a"), "packaged a");
    // "a" has been fetched at version 2 and is recorded as such, although its group keeps it out
    // of place.
    EXPECT_EQ(held("a").downloadVer, 2);
    EXPECT_EQ(held("c").downloadVer, 0) << "a cut download is no download";
    EXPECT_TRUE(reloads.empty());

    // The next update fetches "c" again; now the group is whole.
    server.page("/c.xml", rows("new c"));
    update();
    EXPECT_EQ(table("a"), "new a");
    EXPECT_EQ(table("c"), "new c");
    EXPECT_FALSE(inPlace("p")) << "the packaged copy serves";
    // "p" is missing here because its packaged copy never changed, so it had nothing to reload.
    EXPECT_EQ(reloads, (std::vector<std::string>{"a", "c"}));
}

TEST_F(ConfigUpdateTest, ManyFilesInOneGroupAreCheckedByTheirGroupsAndItsStateIsLoggedOnce) {
    // Forty files of one group, each also alone in a group of its own; the last is cut.
    constexpr int kFiles = 40;
    std::vector<UpdateItem> list;
    // Group 1 starts empty and is filled in the loop, which also adds one group per file: 41
    // groups for 40 files.
    std::vector<UpdeteGroup> groups{UpdeteGroup{1, {}}};
    for (int id = 10; id < 10 + kFiles; ++id) {
        const std::string name = "f" + std::to_string(id);
        // Ids run from 10 to 49. For 49 the test 50 < 50 is false, so f49 gets no page here and is
        // cut below.
        if (id + 1 < 10 + kFiles) server.page("/" + name + ".xml", rows(name));
        list.push_back(item(id, name, server.url("/" + name + ".xml")));
        groups[0].groupIds.push_back(id);
        groups.push_back(UpdeteGroup{id, {id}});
    }
    server.cut("/f49.xml");
    serveList(list, groups);
    LogCapture log;
    update();
    size_t aboutGroupOne = 0;
    for (const LogCapture::Entry& entry : log.entries())
        aboutGroupOne += entry.text.find("update group 1:") != std::string::npos;
    EXPECT_EQ(aboutGroupOne, 1u) << "its state, once, not every member at every arrival";
    EXPECT_TRUE(reloads.empty()) << "the group waits for its last file";
    // f48 arrived and is alone in group 48, but it also belongs to group 1, which lacks f49.
    EXPECT_EQ(held("f48").downloadVer, 2);
}

TEST_F(ConfigUpdateTest, AListHoldingMoreThanAListMayIsRefusedWhole) {
    server.page("/a.xml", rows("new a"));
    // One entry more than the limit. The first is "a" with a real page, so a list that was merely
    // shortened to the limit would show up as a request for /a.xml.
    std::vector<UpdateItem> many;
    for (int id = 1; id <= static_cast<int>(ConfigUpdateManager::kMostFiles) + 1; ++id)
        many.push_back(item(id, id == 1 ? "a" : "x" + std::to_string(id), server.url("/a.xml")));
    // Each of these breaks a single limit by one: too many groups around one file, then one group
    // with too many members. The same member repeated is enough, as entries are counted and not
    // distinct ids.
    std::vector<UpdeteGroup> crowded(ConfigUpdateManager::kMostGroups + 1, UpdeteGroup{1, {1}});
    UpdeteGroup huge{1, std::vector<int>(ConfigUpdateManager::kMostGroupMembers + 1, 1)};
    struct Case {
        const char* what;
        std::vector<UpdateItem> items;
        std::vector<UpdeteGroup> groups;
    } cases[] = {
        {"too many files", many, {}},
        {"too many groups", {item(1, "a", server.url("/a.xml"))}, crowded},
        {"too many group entries", {item(1, "a", server.url("/a.xml"))}, {huge}},
    };
    for (const Case& c : cases) {
        serveList(c.items, c.groups);
        LogCapture log;
        update();
        EXPECT_TRUE(log.contains("more than a list holds; no update")) << c.what;
        // The server remembers paths across the cases, so a request made in one case would also
        // fail the ones after it.
        for (const std::string& path : server.asked()) EXPECT_NE(path, "/a.xml") << c.what;
        EXPECT_EQ(table("a"), "packaged a") << c.what;
    }
    // One byte over the size limit. Blanks are no list either, so the log text is what shows that
    // the size was the reason.
    server.page("/7/updateConfig3.xml", std::string(ConfigUpdateManager::kMostListBytes + 1, ' '));
    LogCapture log;
    update();
    EXPECT_TRUE(log.contains("bytes is more than a list holds; no update"));
}

TEST_F(ConfigUpdateTest, OnlyTheServersListCountsAndTheHeldListForgetsWhatTheServerNoLongerNames) {
    server.page("/a.xml", rows("new a"));
    server.page("/b.xml", rows("new b"));
    // Exactly as many files as a list holds: the packaged entries held beside them do not count.
    std::vector<UpdateItem> full{item(1, "a", server.url("/a.xml")), item(2, "b", server.url("/b.xml"))};
    // Two real entries plus ids 3 up to the limit fill the list exactly. Counting the packaged "p"
    // on top would push it over and refuse the whole update.
    for (int id = 3; id <= static_cast<int>(ConfigUpdateManager::kMostFiles); ++id)
        full.push_back(item(id, "../x" + std::to_string(id), server.url("/x.xml")));  // skipped, never asked
    serveList(full);
    update();
    EXPECT_EQ(table("a"), "new a");
    EXPECT_EQ(table("b"), "new b");

    // The next list names only "c": "a" and "b" go from the held list, their copies with them.
    server.page("/c.xml", rows("new c"));
    serveList({item(3, "c", server.url("/c.xml"))});
    update();
    EXPECT_EQ(table("c"), "new c");
    // The packaged "a" is still there, so removing the downloaded copy brings its label back
    // instead of leaving no table.
    EXPECT_FALSE(inPlace("a"));
    EXPECT_EQ(table("a"), "packaged a");
    EXPECT_EQ(held("a").fileName, "fileName") << "no longer held";
}

TEST_F(ConfigUpdateTest, DownloadsStopAtTheBudgetOfOneUpdate) {
    // Each table holds 600 letters plus its markup: one fits into the budget of 1000 bytes, two do
    // not.
    server.page("/a.xml", rows(std::string(600, 'a')));
    server.page("/b.xml", rows(std::string(600, 'b')));
    manager->downloadBudget = 1000;
    serveList({item(1, "a", server.url("/a.xml")), item(2, "b", server.url("/b.xml"))});
    LogCapture log;
    update();
    EXPECT_TRUE(log.contains("passes what one update downloads"));
    // Two booleans that differ mean that exactly one file is in place. Which one is left open,
    // because the order of arrival is not fixed.
    EXPECT_NE(inPlace("a"), inPlace("b")) << "one of the two fits, the other waits for the next update";
    EXPECT_LE(manager->fetchedBytes(), manager->downloadBudget) << "the other is not fetched to be dropped";

    // The next launch fetches the other, and only that one.
    restart();
    // The budget counts per update, so the file left over fits this time.
    update();
    EXPECT_TRUE(inPlace("a"));
    EXPECT_TRUE(inPlace("b"));
    EXPECT_LE(manager->fetchedBytes(), manager->downloadBudget);
}

TEST_F(ConfigUpdateTest, WithNoRoomBesideTheSaveNothingIsFetchedUntilThereIsRoom) {
    server.page("/a.xml", rows("new a"));
    serveList({item(1, "a", server.url("/a.xml"))});
    // Halving the largest value leaves headroom, so adding a file's size to the margin does not
    // wrap round to a small number.
    manager->saveMargin = UINT64_MAX / 2;  // more than any disk holds
    LogCapture log;
    update();
    EXPECT_TRUE(log.contains("would leave too little room for the save; not asked"));
    // The room is checked before the request goes out, so the server must not have seen the path
    // at all.
    for (const std::string& path : server.asked()) EXPECT_NE(path, "/a.xml");

    // Not refused: asked again at a launch with room.
    manager->saveMargin = ConfigUpdateManager::kSaveMargin;
    restart();
    update();
    EXPECT_EQ(table("a"), "new a");
}

TEST_F(ConfigUpdateTest, AFileLargerThanAWholeUpdateOrNoPictureIsRefusedOnceUntilItsNextVersion) {
    manager->downloadBudget = 1000;
    // 2000 letters can never fit a budget of 1000, so waiting for the next update would not help,
    // unlike a file that merely came second.
    server.page("/big.xml", rows(std::string(2000, 'c')));
    server.page("/a.xml", rows("new a"));
    // A well-formed picture of 16 bits a channel, in a format the game does not ship.
    server.page("/pic.png", std::string("P5\n2 2\n65535\n") + std::string(8, '\x40'));
    UpdateItem picture = item(6, "pic", server.url("/pic.png"));
    picture.type = ConfigType::IMAGE;
    // And a good one, which arrives and is read.
    Texture good({3, 2}, TextureFormat::Rgba8);
    // A marker value, so that reading it back below shows the picture was really decoded and not
    // just created at the right size.
    good.editPixels()[0] = 77;
    server.page("/good.png", good.encodePng());
    UpdateItem goodPicture = item(7, "good", server.url("/good.png"));
    goodPicture.type = ConfigType::IMAGE;
    serveList(
        {item(3, "c", server.url("/big.xml")), picture, item(1, "a", server.url("/a.xml")), goodPicture});
    // Counts over the server's whole life, launches included, which is what lets the checks below
    // say "once".
    auto askedFor = [this](const std::string& path) {
        int times = 0;
        for (const std::string& asked : server.asked()) times += asked == path;
        return times;
    };
    LogCapture log;
    update();
    EXPECT_TRUE(log.contains("larger than one update downloads"));
    EXPECT_TRUE(log.contains("not a picture"));
    EXPECT_EQ(table("a"), "new a") << "what fits goes on";
    // The refusal is stored with its version. Version 2 is not asked for again, while version 3
    // further down is new and gets its request.
    EXPECT_EQ(held("c").refusedVer, 2);
    EXPECT_FALSE(files::exists(dataDir.path() + "/IMG/pic.png"));
    std::shared_ptr<Texture> shown;
    FileUtil::getImg("good", [&](const std::shared_ptr<Texture>& read, bool) { shown = read; });
    // Ends the test here if no picture came, since the next lines read through the pointer.
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->size(), glm::ivec2(3, 2));
    EXPECT_EQ(shown->pixels()[0], 77);

    // The next launches ask for neither again; a new version of "c" is asked for.
    restart();
    update();
    restart();
    update();
    EXPECT_EQ(askedFor("/big.xml"), 1);
    EXPECT_EQ(askedFor("/pic.png"), 1);
    EXPECT_EQ(askedFor("/good.png"), 1) << "kept, so not fetched again";
    EXPECT_EQ(table("c"), "packaged c");
    // The same address now answers with a small table; the raised version in the list is what
    // makes the manager ask.
    server.page("/big.xml", rows("new c"));
    serveList(
        {item(3, "c", server.url("/big.xml"), 3), picture, item(1, "a", server.url("/a.xml")), goodPicture});
    update();
    EXPECT_EQ(askedFor("/big.xml"), 2);
    EXPECT_EQ(table("c"), "new c");
}

TEST_F(ConfigUpdateTest, AnUpdatedTableServesUntilItsGroupsNextVersionIsWhole) {
    server.page("/a.xml", rows("new a"));
    server.page("/b.xml", rows("new b"));
    serveList({item(1, "a", server.url("/a.xml")), item(2, "b", server.url("/b.xml"))},
              {UpdeteGroup{1, {1, 2}}});
    update();
    ASSERT_EQ(table("a"), "new a");

    // Version 3: "a" arrives, "b" is cut. Both keep the copies of version 2 in place.
    server.page("/a.xml", rows("newer a"));
    server.cut("/b.xml");
    serveList({item(1, "a", server.url("/a.xml"), 3), item(2, "b", server.url("/b.xml"), 3)},
              {UpdeteGroup{1, {1, 2}}});
    update();
    EXPECT_EQ(table("a"), "new a");
    EXPECT_EQ(table("b"), "new b");
    // localVer names the copy in place, so it stays at 2 although version 3 of "a" has been
    // fetched.
    EXPECT_EQ(held("a").localVer, 2);

    server.page("/b.xml", rows("newer b"));
    // The list is unchanged and "b" now has a complete page, so the group becomes whole and both
    // tables switch together.
    update();
    EXPECT_EQ(table("a"), "newer a");
    EXPECT_EQ(table("b"), "newer b");
    EXPECT_EQ(held("b").localVer, 3);
}

TEST_F(ConfigUpdateTest, FailuresLeaveThePackagedTablesInForce) {
    struct Case {
        const char* what;
        std::string url;  // of "c"
        // When true, the client is given a certificate other than the one the server presents, so
        // no connection succeeds, not even the one for the list.
        bool trustStranger = false;
        std::vector<UpdeteGroup> groups;
    };
    server.page("/c.xml", rows("new c"));
    server.page("/d.xml", rows("new d"));
    server.cut("/cut.xml");
    const std::vector<Case> cases = {
        {"a cut download", server.url("/cut.xml")},
        {"a redirect to plain http", server.url("/to-http")},
        {"a plain http address", "http://127.0.0.1:9/c.xml"},
        {"a wrong certificate", server.url("/c.xml"), true},
        {"a group naming an unknown id", server.url("/c.xml"), false, {UpdeteGroup{1, {3, 99}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what an earlier case put in place, the held list included, so that each case
        // starts from the packaged state.
        for (const char* name : {"c", "d", "updateConfig3"}) files::remove(downloaded(name));
        ConfigUpdateManager::certificateFile = c.trustStranger ? stranger.certificate : identity.certificate;
        // "c" takes the failing part and "d" is the control: "d" arriving shows that the update
        // itself ran.
        serveList({item(3, "c", c.url), item(5, "d", server.url("/d.xml"))}, c.groups);
        update();
        EXPECT_FALSE(inPlace("c"));
        EXPECT_EQ(table("c"), "packaged c");
        // The rows loaded in the constructor are checked too, as a reload after a failure could
        // have emptied them.
        EXPECT_EQ(loaded["c"], std::vector<Row>{{"packaged c"}});
        // Whatever broke for "c", "d" (in no group) goes on, unless nothing was trusted at all.
        EXPECT_EQ(table("d"), c.trustStranger ? "packaged d" : "new d");
    }
    EXPECT_EQ(table("a"), "packaged a");
}

TEST_F(ConfigUpdateTest, ANameThatLeavesItsFolderTouchesNoFile) {
    for (const char* name : {"", "../escape", "a/../../escape", "/abs", "\\abs", "C:escape", "..\\escape"})
        EXPECT_FALSE(ConfigUpdateManager::isSafeFileName(name)) << name;
    // Dots matter only when a whole path part is "..": "a..b" and "..a" are ordinary names, while
    // "a/../../escape" climbs out.
    for (const char* name : {"a", "sub/a", "a..b", "..a"})
        EXPECT_TRUE(ConfigUpdateManager::isSafeFileName(name));
    // The length 3 is needed to keep the zero byte; built from the plain literal the string would
    // end after "a" and pass.
    EXPECT_FALSE(ConfigUpdateManager::isSafeFileName(std::string("a\0b", 3)));

    // Downloaded tables lie in the XML folder, so "../escape" would lead to exactly this file, one
    // level up.
    const std::string outside = dataDir.path() + "/escape.xml";
    ASSERT_TRUE(files::writeAtomic(outside, "mine"));
    server.page("/e.xml", rows("evil"));
    server.page("/a.xml", rows("new a"));
    UpdateItem escape = item(5, "../escape", server.url("/e.xml"));
    escape.localVer = -1;  // would be deleted, were it allowed
    serveList({escape, item(1, "a", server.url("/a.xml"))});
    update();
    EXPECT_EQ(files::read(outside), "mine");
    EXPECT_EQ(table("a"), "new a");
    for (const std::string& path : server.asked()) EXPECT_NE(path, "/e.xml");
}

TEST_F(ConfigUpdateTest, NoUpdateWithoutAnHttpsServer) {
    // With a plain http root not even the list is asked for, so no held list appears on disk
    // either.
    ConfigUpdateManager::UPDATE_FIEL_URL_ROOT = "http://127.0.0.1:9/";
    update();
    EXPECT_TRUE(server.asked().empty());
    EXPECT_FALSE(inPlace("updateConfig3"));
}

}  // namespace
