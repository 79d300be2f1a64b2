/*
 * Feeds run_core::ParserUtil small role and store tables and checks the lists it returns, as well
 * as its false result on bad input. Each test gets its own content root in a temporary folder, and
 * the former root comes back afterwards. A table must be packed before the parser call that is to
 * read it.
 */
#include "run/core/game/parser_util.h"

#include <gtest/gtest.h>

#include "engine/data/templates.h"
#include "engine/storage/files.h"
#include "engine/storage/temp_folder.h"

namespace {

class ParserUtilTest : public testing::Test {
protected:
    ParserUtilTest() : before_(content::root()) { content::setRoot(folder.path()); }
    ~ParserUtilTest() override { content::setRoot(before_); }
    // A failed ASSERT here leaves pack() only; the calling test runs on.
    void pack(const std::string& name, const std::string& entries) {
        ASSERT_TRUE(files::writeAtomic(folder.path() + "/data/" + name + ".xml",
                                       "<itemslist><items>" + entries + "</items></itemslist>"));
    }

    TempFolder folder;
    std::string before_;
};

const std::string kRole =
    R"(<role id="2" name="小狐" price="100" skill="冲刺" description="快" attr1="a" attr2="b" attr3="c" attr4="d" attr5="e"/>)";

TEST_F(ParserUtilTest, EntriesComeBackInDocumentOrderDuplicatesIncluded) {
    pack(
        "roles",
        kRole +
            R"(<x id="1" name="n" price="" skill="" description="" attr1="" attr2="" attr3="" attr4="" attr5=""/>)" +
            kRole);
    pack(
        "store",
        R"(<item id="7" bigspriteName="big" smallspriteName="small" price="6" title="t" description="d" buttonspriteName="b"/>)");
    run_core::ParserUtil parser;
    auto roles = parser.parserRoles();
    ASSERT_TRUE(roles);
    ASSERT_EQ(roles->size(), 3u);
    EXPECT_EQ((*roles)[0].ID, 2);
    EXPECT_EQ((*roles)[0].name, "小狐");
    EXPECT_EQ((*roles)[0].attr5, "e");
    EXPECT_EQ((*roles)[1].ID, 1);
    EXPECT_EQ((*roles)[2].ID, 2);
    auto store = parser.parserStoreItems();
    ASSERT_TRUE(store);
    ASSERT_EQ(store->size(), 1u);
    EXPECT_EQ((*store)[0].buttonspriteName, "b");
    // The same parser must see the rewritten table: no entries give a valid, empty list, not the
    // false result of a failed read.
    pack("store", "");
    EXPECT_TRUE(parser.parserStoreItems()->empty());
}

TEST_F(ParserUtilTest, OneBrokenEntryFailsTheWholeRead) {
    run_core::ParserUtil parser;
    EXPECT_FALSE(parser.parserRoles()) << "no resource";
    // An id that is no number, then an entry without description and attr1 to attr5. A good role
    // precedes each, so returning the entries read so far would fail.
    for (const std::string& broken : {std::string(R"(<role id="x" name="n"/>)"),
                                      std::string(R"(<role id="3" name="n" price="" skill=""/>)")}) {
        pack("roles", kRole + broken);
        EXPECT_FALSE(parser.parserRoles()) << broken;
    }
}

}  // namespace
