#include <gtest/gtest.h>

#include "road/format/data_object.h"

TEST(DataObject, WorkedExample) {
    DataObject root;
    root.type = 1;
    root.SetInt("a", 5);
    root.SetString("b", "x");
    auto bytes = DataObject::ToBytes(&root);
    ASSERT_TRUE(bytes);
    std::vector<uint8_t> expected{0x01, 0x10, 0, 0, 3, 0, 0, 0, 1, 'a', 1, 'b', 1, 'x',  // version, table
                                  1,    0,                                               // type 1
                                  0,    0,    0, 0, 5, 0, 0, 0,                          // Int a = 5
                                  2,    0,    1, 0, 2, 0,                                // String b = x
                                  0xE7, 3};
    EXPECT_EQ(*bytes, expected);
}
