/*
 * Checks that XML tables turn into records and back through the fields that each record describes.
 * Item covers many field kinds at once, from enums and arrays to nested records and ordered maps,
 * and kItems is the shared sample for the reading and the round-trip tests. Failures are checked
 * through ContentErrors, whose text is searched for the expected message, and through the target,
 * which has to stay as it was.
 */
#include <gtest/gtest.h>

#include "engine/data/content_errors.h"
#include "engine/data/ordered_map.h"
#include "engine/data/table.h"

namespace {

enum class Slot { Head, Hand };
// Names go to values in order from zero: "Head" is Slot::Head and "Hand" is Slot::Hand.
void describe(Enum<Slot>& e) { e.sequence({"Head", "Hand"}); }

struct Price {
    static void describe(Type<Price>& type) {
        type.field("coins", &Price::coins);
        type.field("gems", &Price::gems);
    }
    int coins = 0;
    int gems = 0;
    // Lets the tests compare whole prices with EXPECT_EQ.
    bool operator==(const Price&) const = default;
};

struct Item {
    static void describe(Type<Item>& type) {
        type.field("id", &Item::id);
        type.field("name", &Item::name);
        type.field("slot", &Item::slot);
        type.field("levels", &Item::levels);
        type.field("price", &Item::price);
        type.field("owned", &Item::owned);
        type.field("offset", &Item::offset);
        type.field("weight", &Item::weight);
        type.field("bonus", &Item::bonus);
        type.field("perScene", &Item::perScene);
    }
    int id = 0;
    // Several defaults here are not zero or empty (name, slot, weight, perScene), so a field that
    // the reader wrongly cleared would show up.
    std::string name = "unnamed";
    Slot slot = Slot::Hand;
    std::vector<int> levels;
    Price price;
    bool owned = false;
    glm::vec3 offset{0};
    float weight = 1;
    OrderedMap<std::string, int> bonus;
    std::array<int, 3> perScene{9, 5, 3};
};

// The first item puts slot before id, leaves coins and weight out, holds an element that no field
// matches, and writes bonus entries both with a value attribute and with text inside. The second
// has just an id and a nil name, so the rest must keep its defaults.
constexpr const char* kItems = R"(<?xml version="1.0" encoding="utf-8"?>
<ArrayOfItem xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <Item>
    <slot>Head</slot>
    <id>7</id>
    <name>浪花帽</name>
    <levels><int>1</int><int>5</int><int>9</int></levels>
    <perScene><int>4</int><int>4</int><int>2</int></perScene>
    <price><gems>3</gems></price>
    <owned>true</owned>
    <offset><x>1</x><y>2.5</y><z>0</z></offset>
    <shinyNewField>ignored</shinyNewField>
    <bonus><item key="speed" value="2"/><item key="armour">1</item><item key="coin">5</item></bonus>
  </Item>
  <Item><id>8</id><name xsi:nil="true" /></Item>
</ArrayOfItem>
)";

}  // namespace

TEST(Table, ElementsMapToFieldsInAnyOrderAndMissingOnesKeepDefaults) {
    std::vector<Item> items;
    ContentErrors errors;
    // ASSERT stops the test here, because the lines below index into items.
    ASSERT_TRUE(table::read(kItems, items, "items.xml", &errors)) << errors.text();
    ASSERT_EQ(items.size(), 2u);
    const Item& hat = items[0];
    EXPECT_EQ(hat.id, 7);
    EXPECT_EQ(hat.name, "浪花帽");
    EXPECT_EQ(hat.slot, Slot::Head);
    EXPECT_EQ(hat.levels, (std::vector<int>{1, 5, 9}));
    EXPECT_EQ(hat.perScene, (std::array<int, 3>{4, 4, 2}));
    EXPECT_EQ(items[1].perScene, (std::array<int, 3>{9, 5, 3}));
    // The sample gives gems alone, so coins stays at 0.
    EXPECT_EQ(hat.price, (Price{0, 3}));
    EXPECT_TRUE(hat.owned);
    EXPECT_EQ(hat.offset, glm::vec3(1, 2.5f, 0));
    EXPECT_EQ(hat.weight, 1.0f);
    // The keys are gathered by iterating, since a lookup by key would not reveal their order.
    // Sorted keys would start with "armour".
    std::vector<std::string> order;
    for (auto& [key, value] : hat.bonus) order.push_back(key);
    EXPECT_EQ(order, (std::vector<std::string>{"speed", "armour", "coin"})) << "maps keep insertion order";
    EXPECT_EQ(*hat.bonus.find("coin"), 5);
    // An element marked nil counts as left out and does not become an empty string.
    EXPECT_EQ(items[1].name, "unnamed");
    EXPECT_EQ(items[1].slot, Slot::Hand);
}

TEST(Table, AFailedReadChangesNothingAndNamesTheLine) {
    struct Case {
        const char* xml;
        const char* message;
    };
    // Each message is matched as a part of the error text, so some rows leave out the file and
    // line. In the first row two line breaks come before the id, hence items.xml:3. The last rows
    // cover a wrong root, XML that is cut off, empty text and an HTML page in place of a table.
    const Case cases[] = {
        {"<ArrayOfItem>\n<Item>\n<id>12x</id></Item></ArrayOfItem>",
         "items.xml:3: Item.id is no int: \"12x\""},
        {"<ArrayOfItem><Item><slot>Feet</slot></Item></ArrayOfItem>", "Item.slot is no Slot: \"Feet\""},
        {"<ArrayOfItem><Item><perScene><int>1</int></perScene></Item></ArrayOfItem>",
         "Item.perScene takes 3 entries, not 1"},
        {"<Item><id>1</id></Item>", "items.xml:1: the root is <Item>, not <ArrayOfItem>"},
        {"<ArrayOfItem><Item>", "items.xml:1: bad XML"},
        {"", "bad XML"},
        {"<!DOCTYPE html><html><body>oops</body></html>", "the root is <html>"},
    };
    for (const Case& c : cases) {
        // One item with id 99 is the marker: a read that cleared, grew or partly filled the vector
        // before failing would change the size or the id.
        std::vector<Item> items(1);
        items[0].id = 99;
        ContentErrors errors;
        EXPECT_FALSE(table::read(c.xml, items, "items.xml", &errors)) << c.xml;
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].id, 99) << c.xml;
        EXPECT_NE(errors.text().find(c.message), std::string::npos) << errors.text();
    }
}

/// A record that holds another by shared pointer, or none.
struct Offer {
    static void describe(Type<Offer>& type) { type.field("price", &Offer::price); }
    std::shared_ptr<Price> price;
};

TEST(Table, ARecordHeldBySharedPointerReadsAsOneEntryAndCopiesAsItsOwn) {
    Offer offer;
    // Here the fields are written as attributes of Item, a form that the reader takes as well as
    // child elements.
    ASSERT_TRUE(table::read("<Offer><price><Item coins=\"5\" gems=\"2\"/></price></Offer>", offer));
    ASSERT_TRUE(offer.price);
    EXPECT_EQ(*offer.price, (Price{5, 2}));
    // The copy goes through the type description, not through shared_ptr's own assignment, which
    // would leave both pointers on one record.
    const ValueType& held = valueTypeOf<std::shared_ptr<Price>>();
    std::shared_ptr<Price> copy;
    held.assign(&copy, &offer.price);
    ASSERT_TRUE(copy);
    // Compares the pointers; the next check compares the prices they hold.
    EXPECT_NE(copy, offer.price) << "a copy holds a record of its own";
    EXPECT_EQ(*copy, *offer.price);
    Offer back;
    ASSERT_TRUE(table::read(table::write(offer), back)) << table::write(offer);
    ASSERT_TRUE(back.price);
    EXPECT_EQ(*back.price, *offer.price);

    Offer none;
    ASSERT_TRUE(table::read("<Offer/>", none));
    EXPECT_FALSE(none.price) << "left out, it stays empty";
    // A shared pointer is read like a list with room for one entry, so a second Item is an error.
    EXPECT_FALSE(table::read("<Offer><price><Item/><Item/></price></Offer>", none)) << "one at most";
}

TEST(Table, AByteOrderMarkIsAcceptedOnReading) {
    Price price;
    // The three escaped bytes are the UTF-8 byte-order mark, placed directly before the root
    // element.
    ASSERT_TRUE(table::read("\xEF\xBB\xBF<Price><coins>5</coins></Price>", price));
    EXPECT_EQ(price.coins, 5);
}

TEST(Table, WrittenTablesReadBackTheSame) {
    std::vector<Item> items;
    ASSERT_TRUE(table::read(kItems, items));
    std::string xml = table::write(items);
    // Searching backwards from position 0 can match at the very start alone, so this means "begins
    // with".
    EXPECT_EQ(xml.rfind("<?xml", 0), 0u) << "declaration first, no byte-order mark";
    // Enums are written by name and bools as words, not as numbers.
    EXPECT_NE(xml.find("<slot>Head</slot>"), std::string::npos);
    EXPECT_NE(xml.find("<owned>true</owned>"), std::string::npos);
    std::vector<Item> again;
    ASSERT_TRUE(table::read(xml, again));
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0].levels, items[0].levels);
    EXPECT_EQ(again[0].bonus, items[0].bonus);
    EXPECT_EQ(again[0].offset, items[0].offset);
    EXPECT_EQ(again[0].name, "浪花帽");

    Price single{4, 2};
    // Starts at 0 and 0, so equality with 4 and 2 proves that both fields were written and read.
    Price back;
    ASSERT_TRUE(table::read(table::write(single), back));
    EXPECT_EQ(back, single);
}
