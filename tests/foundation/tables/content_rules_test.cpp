/*
 * Packs an item table with a repeated id and a zero id, runs the content check over it and looks
 * for both messages, then checks that a sound table draws none.
 */
#include <gtest/gtest.h>

#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "foundation/foundation_fixture.h"

namespace {

using ContentRulesTest = FoundationTest;

TEST_F(ContentRulesTest, TheItemCatalogueNamesEveryItemOnce) {
    packTable("items",
              "<ArrayOfItem><Item><itemId>1</itemId><name>钻石</name></Item>"
              "<Item><itemId>1</itemId><name>又一个</name></Item>"
              "<Item><itemId>0</itemId><name>空</name></Item></ArrayOfItem>");
    std::string text = content::checkAll(contentDir.path()).text();
    // The message carries the name of the second entry with the id, not the first.
    EXPECT_NE(text.find("item id 1 (又一个) is listed twice"), std::string::npos) << text;
    EXPECT_NE(text.find("has item id 0"), std::string::npos) << text;
    // Packed under the same name, so this table takes the place of the faulty one.
    packTable("items", "<ArrayOfItem><Item><itemId>1</itemId></Item></ArrayOfItem>");
    text = content::checkAll(contentDir.path()).text();
    EXPECT_EQ(text.find("items"), std::string::npos) << text;
}

}  // namespace
