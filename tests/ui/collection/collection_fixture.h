// A fresh save and content folder with a small item catalogue (currencies,
// the six roles, a pet, a mount, skills and a card), an inventory, and a
// panel manager whose floating tips the tests can read.
#pragma once

#include "foundation/inventory_fixture.h"

inline constexpr const char* kCollectionItems = R"(<ArrayOfItem>
  <Item><itemId>1</itemId><name>钻石</name></Item>
  <Item><itemId>2</itemId><name>金币</name></Item>
  <Item><itemId>31</itemId><name>小螃蟹</name><tag>pet</tag></Item>
  <Item><itemId>32</itemId><name>小河豚</name><tag>pet</tag></Item>
  <Item><itemId>33</itemId><name>小章鱼</name><tag>pet</tag></Item>
  <Item><itemId>36</itemId><name>萤火虫</name><tag>pet</tag></Item>
  <Item><itemId>51</itemId><name>碎片</name><tag>fragment</tag></Item>
  <Item><itemId>100</itemId><name>溜溜</name><tag>role</tag></Item>
  <Item><itemId>101</itemId><name>跳跳</name><tag>role</tag></Item>
  <Item><itemId>102</itemId><name>阿橙</name><tag>role</tag></Item>
  <Item><itemId>103</itemId><name>墩墩</name><tag>role</tag></Item>
  <Item><itemId>104</itemId><name>栗子</name><tag>role</tag></Item>
  <Item><itemId>105</itemId><name>泡泡</name><tag>role</tag></Item>
  <Item><itemId>151</itemId><name>磁力</name></Item>
  <Item><itemId>155</itemId><name>护盾</name></Item>
  <Item><itemId>240</itemId><name>体力</name></Item>
  <Item><itemId>803</itemId><name>VIP</name></Item>
  <Item><itemId>901</itemId><name>皮肤</name><tag>skin</tag></Item>
  <Item><itemId>930</itemId><name>海豚</name><tag>rider</tag></Item>
  <Item><itemId>931</itemId><name>海龟</name><tag>rider</tag></Item>
  <Item><itemId>3001</itemId><name>卡牌</name><tag>card</tag></Item>
</ArrayOfItem>)";

class CollectionTest : public InventoryTest {
protected:
    CollectionTest() : InventoryTest(kCollectionItems) {}
};
