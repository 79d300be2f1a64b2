// One-click developer actions, placed on a scene object by hand: change items,
// game values, levels and tutorial state, write default tables for a look, and
// read stored files back. They act only with `--developer`. Default tables go
// to a developer folder of their own, never to the folder whose tables
// override the packaged ones in a player's save.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/items/item_id.h"

template <class T>
class Type;

class Testing : public Component {
public:
    static void describe(Type<Testing>& type);

    ItemID itemId = ItemID(0);
    int value1 = 0;
    int value2 = 0;
    std::string filePath = "d:/test.txt";
    std::string data;

    /// Where the default tables are written: a folder of the system's temporary files.
    static std::string TableFolder();

    void AddItem();
    void AddItem2();
    void SetGameData();
    void GetGameData();
    void ShowItemData();
    void TestPickUpPet();
    void GiveStar();
    void SetGuidFinish();
    void CreatePropPageConfig();
    void CreateDefaultPushConfig();
    void CreateDefaultShopCfg();
    void CreateDefaultVIPMessage();
    void CreateDeafultLevelGiftCfg();
    void CreateDefaultPlayerLevelExpCfg();
    void CreateDefaultRoleAttrConfig();
    void CreateDefaultAdditioniCfg();
    void CreateDefaultPushNoticeConfig();
    void Write();
    void Read();
    /// `Read`'s decoding of the downloaded roles table of a developer desktop, read as role rows.
    void Read2();
    void Read3();

    /// Where `Read2` looks: "roleAttrs.xml" in the developer folder.
    static std::string DownloadedRolesPath();
    void Create() {}
    void Write2() {}
    void Wdddrite11111111() {}
    void CreateDefaultPayConfig() {}
};

/// Logs when its object is enabled.
class TestOnEnabel : public Component {
public:
    static void describe(Type<TestOnEnabel>& type);

protected:
    void onEnabled() override;
};
