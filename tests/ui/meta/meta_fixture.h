// A world, a fresh save and content folder, and an inventory of the items the
// meta-game tests use: currencies, props, roles, a pet, the VIP level, sea
// cards, homes, packages and gift packs. `relaunch` repeats a launch.
#pragma once

#include "foundation/inventory_fixture.h"

inline constexpr const char* kMetaItems = R"(<ArrayOfItem>
  <Item><itemId>1</itemId><name>钻石</name></Item>
  <Item><itemId>2</itemId><name>金币</name></Item>
  <Item><itemId>3</itemId><name>护盾</name></Item>
  <Item><itemId>20</itemId><name>磁铁</name></Item>
  <Item><itemId>32</itemId><name>小青蛙</name><tag>pet</tag></Item>
  <Item><itemId>51</itemId><name>水獭碎片</name><tag>fragment</tag></Item>
  <Item><itemId>100</itemId><name>溜溜</name><tag>role</tag></Item>
  <Item><itemId>101</itemId><name>跳跳</name><tag>role</tag></Item>
  <Item><itemId>102</itemId><name>阿橙</name><tag>role</tag></Item>
  <Item><itemId>120</itemId><name>角色礼包</name><tag>package</tag></Item>
  <Item><itemId>122</itemId><name>宠物礼包</name><tag>package</tag></Item>
  <Item><itemId>123</itemId><name>幸运礼包</name><tag>package</tag></Item>
  <Item><itemId>124</itemId><name>超值礼包</name><tag>package</tag></Item>
  <Item><itemId>803</itemId><name>VIP</name></Item>
  <Item><itemId>4000</itemId><name>金鳞小丑鱼</name><tag>seacard</tag></Item>
  <Item><itemId>4001</itemId><name>小丑鱼</name><tag>seacard</tag></Item>
  <Item><itemId>4002</itemId><name>沙丁鱼</name><tag>seacard</tag></Item>
  <Item><itemId>4003</itemId><name>河豚</name><tag>seacard</tag></Item>
  <Item><itemId>5001</itemId><name>木筏屋</name><tag>scene</tag></Item>
  <Item><itemId>5002</itemId><name>荷叶亭</name><tag>scene</tag></Item>
  <Item><itemId>5003</itemId><name>悬崖工坊</name><tag>scene</tag></Item>
  <Item><itemId>7001</itemId><name>探险团合体</name><tag>gift</tag></Item>
  <Item><itemId>7004</itemId><name>特权礼包</name><tag>gift</tag></Item>
  <Item><itemId>7005</itemId><name>领奖台礼包</name><tag>gift</tag></Item>
</ArrayOfItem>)";

class MetaTest : public InventoryTest {
protected:
    MetaTest() : InventoryTest(kMetaItems) {}
};
