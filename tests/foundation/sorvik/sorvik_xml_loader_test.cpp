/*
 * Saves lists of a described item type as XML and loads them back, from plain paths and from the
 * resource package. The last argument chooses between the two, and the loader adds the .xml
 * extension itself. A missing file gives an empty result, which differs from a present but empty
 * list, while malformed text throws. AwardPoint is the item throughout, and its comparison
 * operator lets whole lists be checked at once.
 */
#include "foundation/sorvik/sorvik_xml_loader.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/data/type.h"
#include "foundation/foundation_fixture.h"

namespace {

struct AwardPoint : SorvikXMLItemInfo {
    // The names given here are the element names in the XML. A field left out would not be saved,
    // and the round trip would fail on any value other than its default.
    static void describe(Type<AwardPoint>& type) {
        type.field("a", &AwardPoint::a);
        type.field("b", &AwardPoint::b);
        type.field("lanes", &AwardPoint::lanes);
        type.field("pos", &AwardPoint::pos);
    }
    int a = 0;
    std::string b;
    std::vector<int> lanes;
    glm::vec3 pos{0};
    // The defaulted comparison includes the base class as well as the fields.
    bool operator==(const AwardPoint&) const = default;
};

using XmlLoaderTest = FoundationTest;

TEST_F(XmlLoaderTest, SavedListsLoadBackFieldByField) {
    SorvikXMLListInfo<AwardPoint> list;
    // The leading braces initialize the base class. The position is left at its default of zero.
    list.Items.push_back({{}, 1, "鱼", {0, 2}});
    list.Items.push_back({{}, 2, "鲨鱼", {}});
    std::string path = dataDir / "awards";
    SorvikXMLLoader::Instance().Save(list, path, false);
    std::string bytes = *files::read(path + ".xml");
    // The file starts with the UTF-8 byte order mark.
    EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF"));
    EXPECT_NE(bytes.find("<items>"), std::string::npos);
    EXPECT_NE(bytes.find("<item>"), std::string::npos);
    auto loaded = SorvikXMLLoader::Instance().Load<AwardPoint>(path, false);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, list.Items);
}

TEST_F(XmlLoaderTest, ResourcesComeFromThePackageAndMissingOnesGiveNothing) {
    // The second item has no b element, which is allowed: an item need not list all its fields.
    ASSERT_TRUE(files::writeAtomic(contentDir / "FishAward/palm.xml",
                                   "<items><item><a>3</a><b>x</b></item><item><a>4</a></item></items>"));
    ASSERT_TRUE(files::writeAtomic(contentDir / "FishAward/empty.xml", "<items/>"));
    auto palm = SorvikXMLLoader::Instance().Load<AwardPoint>("FishAward/palm", true);
    ASSERT_TRUE(palm);
    EXPECT_EQ(palm->size(), 2u);
    EXPECT_EQ((*palm)[1].a, 4);
    auto empty = SorvikXMLLoader::Instance().Load<AwardPoint>("FishAward/empty", true);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    EXPECT_FALSE(SorvikXMLLoader::Instance().Load<AwardPoint>("FishAward/none", true));
    EXPECT_FALSE(SorvikXMLLoader::Instance().Load<AwardPoint>(dataDir / "none", false));
    // A path that leads out of the package is treated like a missing file on loading, whereas
    // saving to one throws.
    EXPECT_FALSE(SorvikXMLLoader::Instance().Load<AwardPoint>("../outside", true));
    // A string_view is parsed as the XML text itself, not used as a path. The first text has the
    // wrong root, the second is never closed.
    EXPECT_THROW(SorvikXMLLoader::Instance().Load<AwardPoint>(std::string_view("<list/>")),
                 std::runtime_error);
    EXPECT_THROW(SorvikXMLLoader::Instance().Load<AwardPoint>(std::string_view("<items><item>")),
                 std::runtime_error);
}

TEST_F(XmlLoaderTest, ResourcesAreSavedWhereTheyAreLoadedAndAMissOnesNamesThePathSearched) {
    SorvikXMLListInfo<AwardPoint> list;
    list.Items.push_back({{}, 7, "虾", {1}});
    SorvikXMLLoader::Instance().Save(list, "FishAward/saved", true);
    auto loaded = SorvikXMLLoader::Instance().Load<AwardPoint>("FishAward/saved", true);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, list.Items);

    LogCapture log;
    EXPECT_FALSE(SorvikXMLLoader::Instance().Load<AwardPoint>("FishAward/none", true));
    // The message holds the full path with its extension, not the short name that was asked for.
    EXPECT_TRUE(log.contains("未能找到文件 " + contentDir.path() + "/FishAward/none.xml"));
    EXPECT_THROW(SorvikXMLLoader::Instance().Save(list, "../outside", true), std::runtime_error);
    // Besides throwing, the save must not leave a file behind.
    EXPECT_FALSE(files::read(contentDir.path() + "/../outside.xml"));
}

// A vector is written as its axes, one child each, as hand-written lists hold it.
TEST_F(XmlLoaderTest, VectorsAreSavedAsTheirAxesAndLoadBack) {
    SorvikXMLListInfo<AwardPoint> list;
    list.Items.push_back({{}, 1, "鱼", {2}, {-3, 0, 18.5f}});
    std::string path = dataDir / "axes";
    SorvikXMLLoader::Instance().Save(list, path, false);
    std::string bytes = *files::read(path + ".xml");
    // Removes the indentation so that the searches below do not depend on the layout.
    std::erase_if(bytes, [](char c) { return c == ' ' || c == '\n'; });
    // Zero is written out like any other value, and whole numbers carry no decimal point.
    EXPECT_NE(bytes.find("<pos><x>-3</x><y>0</y><z>18.5</z></pos>"), std::string::npos) << bytes;
    // List elements are named after their type.
    EXPECT_NE(bytes.find("<lanes><int>2</int></lanes>"), std::string::npos) << bytes;
    auto loaded = SorvikXMLLoader::Instance().Load<AwardPoint>(path, false);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, list.Items);
}

}  // namespace

// Stands at global scope, where names from the unnamed namespace above can still be used within
// the same file.
RIPPLE_TYPE(AwardPoint);
