/*
 * Checks how XML elements become typed records, maps and pairs of ints, and how a file is coded
 * and read back with a key. Each test writes its files into a temporary folder that the fixture
 * has made the content root, and the loaders then find them by name. Both the content root and the
 * key are state shared beyond a single test, so the fixture's destructor restores the one and
 * clears the other. Bad input is expected to throw std::runtime_error, except in the plain string
 * helpers, which skip what they cannot read.
 */
#include "ui/framework/loading_datas.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/data/templates.h"
#include "engine/storage/files.h"
#include "engine/storage/temp_folder.h"

namespace {

struct Entry {
    static void describe(Type<Entry>& type) {
        // `id` has to be described first, because LoadDataToDic takes the first field as the key
        // of the map.
        type.field("id", &Entry::id);
        type.field("list", &Entry::list);
        type.field("rates", &Entry::rates);
        type.field("on", &Entry::on);
        type.field("name", &Entry::name);
        type.field("speed", &Entry::speed);
    }
    int id = -1;
    // The default is not empty on purpose: list="" must clear the 9, which an empty default could
    // not show.
    std::vector<int> list{9};
    std::vector<float> rates;
    bool on = false;
    std::string name = "none";
    float speed = 0.5f;
};

class LoadingDatasTest : public testing::Test {
protected:
    // The old root is saved in the initialiser, before the body replaces it. `folder` is declared
    // ahead of `before_`, so its path exists by then.
    LoadingDatasTest() : before_(content::root()) { content::setRoot(folder.path()); }
    ~LoadingDatasTest() override {
        content::setRoot(before_);
        LoadingDatas::encryptKey.clear();
    }
    void pack(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(files::writeAtomic(folder.path() + "/" + name, bytes));
    }

    TempFolder folder;
    std::string before_;
};

const char* kItems = R"(<Items>
  <Item id="3" list="1,2,3" rates="0.5,2" on="1" name="浪花" speed="2.5"/>
  <Item/>
  <Other id="8"/>
  <Item id="4" list="" on="false"/>
  <Item id="3" on="true"/>
</Items>)";

TEST_F(LoadingDatasTest, RecordsTakeTheirFieldsFromAttributes) {
    pack("Items.xml", kItems);
    // The file was packed as Items.xml directly under the root, so the ConfigData/ prefix is
    // dropped from the name. Plain "Items" further down reads the same file.
    std::vector<Entry> entries = LoadingDatas::LoadData<Entry>("ConfigData/Items", "Item");
    ASSERT_EQ(entries.size(), 3u) << "the element without attributes and the other tag are skipped";
    EXPECT_EQ(entries[0].id, 3);
    EXPECT_EQ(entries[0].list, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(entries[0].rates, (std::vector<float>{0.5f, 2}));
    EXPECT_TRUE(entries[0].on);
    EXPECT_EQ(entries[0].name, "浪花");
    EXPECT_FLOAT_EQ(entries[0].speed, 2.5f);
    EXPECT_TRUE(entries[1].list.empty());
    EXPECT_FALSE(entries[1].on);
    EXPECT_EQ(entries[1].name, "none") << "a field without an attribute keeps its default";

    // Keyed by the first field: the element without attributes has no key, which fails.
    EXPECT_THROW(LoadingDatas::LoadDataToDic<Entry>("Items", "Item"), std::runtime_error);
    pack("Keyed.xml", R"(<Items><Item id="3" name="a"/><Item id="3" name="b"/><Item id="5"/></Items>)");
    std::map<int, Entry> keyed = LoadingDatas::LoadDataToDic<Entry>("Keyed", "Item");
    ASSERT_EQ(keyed.size(), 2u);
    EXPECT_EQ(keyed[3].name, "b") << "a later record replaces an earlier one";
    EXPECT_EQ(LoadingDatas::LoadSingleData("Items", "Other", "id", "id"), (std::map<int, int>{{8, 8}}));
}

TEST_F(LoadingDatasTest, BadValuesAndMissingFilesAreReportedToTheCaller) {
    pack("Bad.xml", R"(<Items><Item id="x"/></Items>)");
    pack("BadList.xml", R"(<Items><Item list="1,x"/></Items>)");
    pack("Pairs.xml", R"(<Items><Item a="1" b="2"/><Item a="1" b="3"/></Items>)");
    EXPECT_THROW(LoadingDatas::LoadData<Entry>("Bad", "Item"), std::runtime_error);
    EXPECT_THROW(LoadingDatas::LoadData<Entry>("BadList", "Item"), std::runtime_error);
    EXPECT_THROW(LoadingDatas::LoadData<Entry>("Missing", "Item"), std::runtime_error);
    EXPECT_THROW(LoadingDatas::LoadData<Entry>("../escape", "Item"), std::runtime_error);
    // Two elements with a="1" make a duplicate key, which throws here, while LoadDataToDic lets
    // the later record win.
    EXPECT_THROW(LoadingDatas::LoadSingleData("Pairs", "Item", "a", "b"), std::runtime_error);

    EXPECT_TRUE(LoadingDatas::StringToArray("").empty());
    // The helper skips the empty part and the x, whereas the same kind of x in a list attribute
    // makes LoadData throw.
    EXPECT_EQ(LoadingDatas::StringToList("1,,x,2"), (std::vector<int>{1, 2}));
}

TEST_F(LoadingDatasTest, CodedFilesNeedTheKeyFromOutside) {
    EXPECT_THROW(LoadingDatas::Encrypt("<Items/>"), std::runtime_error) << "no key, no coding";
    // Encrypt and DownloaderBin read the key when they are called, so it must be set before
    // coding. Only the same key gives kItems back; the other keys tried, and a cleared one, throw.
    LoadingDatas::encryptKey = "浪花快跑";
    pack("Coded.bin", LoadingDatas::Encrypt(kItems));
    EXPECT_EQ(LoadingDatas::DownloaderBin("Coded"), kItems);
    LoadingDatas::encryptKey = "other";
    EXPECT_THROW(LoadingDatas::DownloaderBin("Coded"), std::runtime_error);
    LoadingDatas::encryptKey = "oth!";
    EXPECT_THROW(LoadingDatas::DownloaderBin("Coded"), std::runtime_error) << "a wrong key";
    LoadingDatas::encryptKey.clear();
    EXPECT_THROW(LoadingDatas::DownloaderBin("Coded"), std::runtime_error);
}

}  // namespace
