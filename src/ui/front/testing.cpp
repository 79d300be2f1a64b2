/*
 * Developer actions, registered by name, that change game data, write sample tables and dump
 * stored configuration files to the console. They take their input from the component's fields,
 * whose meaning changes with the action: `value1` may be an item, a data type or a level. Every
 * action checks developer mode, itself or through `writeDefaults`, and does nothing when it is
 * off. Sample tables go to a folder of their own under the system's temporary directory.
 */
#include "ui/front/testing.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/log.h"
#include "engine/data/type.h"
#include "foundation/developer_mode.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item.h"
#include "foundation/items/item_manager.h"
#include "foundation/tables/file_util.h"
#include "foundation/tables/kq_tool.h"
#include "foundation/tables/md5_code.h"
#include "foundation/values/game_data_manager.h"
#include "foundation/values/player_utils.h"
#include "meta/collection/addition_manager.h"
#include "meta/levels/model_level_manager.h"
#include "meta/levels/model_level_message.h"
#include "meta/pay/vip_manager.h"
#include "meta/pets/pet_types.h"
#include "meta/player_level_manager.h"
#include "meta/roles/role_attr.h"
#include "road/format/byte_stream.h"
#include "ui/front/store_manager.h"
#include "ui/shop/offers/prop_page_manager.h"
#include "ui/shop/offers/push_manager.h"
#include "ui/tasks/level_gift_manager.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kScrambledMarker = 5;  ///< first int of a scrambled configuration file
constexpr const char* kTestText = "这是一个测试文本";

// Reads the whole file in binary mode, so no byte is translated. No value means that the file
// could not be opened; an empty file gives an empty vector.
std::optional<std::vector<uint8_t>> bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

/// `count` default rows of table `name`, in the developer folder.
template <class Row>
void writeDefaults(const std::string& name, int count) {
    if (!developer_mode::enabled()) return;
    // The rows are default-constructed, so the written table shows the value each field has when
    // nothing sets it.
    std::vector<Row> rows(static_cast<size_t>(count));
    // The folder has to exist before the write; creating one that is already there is harmless.
    fs::create_directories(Testing::TableFolder());
    FileUtil::writeConfigToPath(Testing::TableFolder() + "/" + name, rows, false);
}

}  // namespace

void Testing::describe(Type<Testing>& type) {
    type.field("value1", &Testing::value1);
    type.field("value2", &Testing::value2);
    type.field("filePath", &Testing::filePath);
    type.field("data", &Testing::data);
    // Each listed action is a void method without arguments, which lets one loop register them
    // all. A new action has to be added here to be reachable by name.
    for (auto [name, action] : {std::pair{"AddItem", &Testing::AddItem},
                                {"AddItem2", &Testing::AddItem2},
                                {"SetGameData", &Testing::SetGameData},
                                {"GetGameData", &Testing::GetGameData},
                                {"ShowItemData", &Testing::ShowItemData},
                                {"TestPickUpPet", &Testing::TestPickUpPet},
                                {"GiveStar", &Testing::GiveStar},
                                {"SetGuidFinish", &Testing::SetGuidFinish},
                                {"CreatePropPageConfig", &Testing::CreatePropPageConfig},
                                {"CreateDefaultPushConfig", &Testing::CreateDefaultPushConfig},
                                {"CreateDefaultShopCfg", &Testing::CreateDefaultShopCfg},
                                {"CreateDefaultVIPMessage", &Testing::CreateDefaultVIPMessage},
                                {"CreateDeafultLevelGiftCfg", &Testing::CreateDeafultLevelGiftCfg},
                                {"CreateDefaultPlayerLevelExpCfg", &Testing::CreateDefaultPlayerLevelExpCfg},
                                {"CreateDefaultRoleAttrConfig", &Testing::CreateDefaultRoleAttrConfig},
                                {"CreateDefaultAdditioniCfg", &Testing::CreateDefaultAdditioniCfg},
                                {"CreateDefaultPushNoticeConfig", &Testing::CreateDefaultPushNoticeConfig},
                                {"Write", &Testing::Write},
                                {"Read", &Testing::Read},
                                {"Read2", &Testing::Read2},
                                {"Read3", &Testing::Read3}})
        type.method(name, action);
}
RIPPLE_TYPE(Testing);

std::string Testing::TableFolder() {
    return (fs::temp_directory_path() / "ripple_developer_tables").string();
}

void Testing::AddItem() {
    // Takes the item from the `itemId` field, while `AddItem2` takes it from the plain number
    // `value1`; the amount is `value2` in both.
    if (developer_mode::enabled() && ItemManager::instance) ItemManager::instance->AddItem(itemId, value2);
}

void Testing::AddItem2() {
    if (developer_mode::enabled() && ItemManager::instance) ItemManager::instance->AddItem(value1, value2);
}

void Testing::SetGameData() {
    // `value1` is cast straight to the data type, so it has to be the number of an existing one.
    if (developer_mode::enabled()) GameDataManager::setVal(G_DataType(value1), value2);
}

void Testing::GetGameData() {
    if (developer_mode::enabled())
        Console::info("value is : {}", GameDataManager::getVali(G_DataType(value1)));
}

void Testing::ShowItemData() {
    if (!developer_mode::enabled() || !ItemManager::instance) return;
    const Item item = ItemManager::instance->GetItem(itemId);
    Console::info("{}__{}__{}", int(itemId), item.Count(), item.Level());
}

void Testing::TestPickUpPet() {
    if (!developer_mode::enabled()) return;
    PickUpPetEvent event(value2);
    GameEventDispatcher::dispatcherEvent(this, event);
}

void Testing::GiveStar() {
    // Developer mode is folded into the pointer: when it is off, `levels` is null, `level` becomes
    // null too and the return below ends the action.
    ModelLevelManager* levels = developer_mode::enabled() ? ModelLevelManager::instance() : nullptr;
    auto level = levels ? levels->getModelLevelMessage(value1) : nullptr;
    if (!level) return;
    // `value1` picked the level and `value2` is the star value it receives; the level is opened as
    // well, whatever its state was.
    level->setMStatue(LevelStatue::Open);
    level->setStar(value2);
}

void Testing::SetGuidFinish() {
    if (developer_mode::enabled()) PlayerUtils::Save("IsTutorial", 1);
}

void Testing::CreatePropPageConfig() {
    if (!developer_mode::enabled()) return;
    fs::create_directories(TableFolder());
    // A table of bare strings, written next to one of structured rows, so both forms can be
    // compared.
    FileUtil::writeConfigToPath(TableFolder() + "/test", std::vector<std::string>{"11", "22", "33"}, false);
    writeDefaults<PropPageConfig>("prop_page_config", 3);
}

void Testing::CreateDefaultPushConfig() { writeDefaults<PushMessage>("pushCfg", 3); }
void Testing::CreateDefaultShopCfg() { writeDefaults<StoreItemModel>("shopCfg", 2); }
void Testing::CreateDefaultVIPMessage() { writeDefaults<VipMessage>("vip_messsgses", 2); }
void Testing::CreateDeafultLevelGiftCfg() { writeDefaults<LevelGiftItem>("test_level_gift", 3); }

void Testing::CreateDefaultPlayerLevelExpCfg() {
    if (!developer_mode::enabled()) return;
    // Does not use `writeDefaults` because its single row needs a value: the sample shows several
    // numbers joined by underscores in one field.
    std::vector<PlayerLevelExpsCfg> rows(1);
    rows[0].exps = "1_2_3";
    fs::create_directories(TableFolder());
    FileUtil::writeConfigToPath(TableFolder() + "/playerLevelExperienceCfg", rows, false);
}

void Testing::CreateDefaultRoleAttrConfig() { writeDefaults<RoleAttr>("tmp_role_attrs", 3); }
void Testing::CreateDefaultAdditioniCfg() { writeDefaults<AdditionItem>("additionCfg", 3); }
void Testing::CreateDefaultPushNoticeConfig() { writeDefaults<PushNotice>("pushNotice", 3); }

void Testing::Write() {
    if (developer_mode::enabled()) FileUtil::writeToFile(kTestText, filePath);
}

namespace {

/// A stored configuration file's text: unscrambled when it starts with the scrambled form's
/// marker, else as it stands. None, logged, when the file is missing or does not decode.
std::optional<std::string> decodedConfig(const std::string& path) {
    if (!fs::exists(path)) return std::nullopt;
    try {
        const std::vector<uint8_t> bytes = *bytesOf(path);
        BinaryReader reader(bytes);
        // The size is tested first, so a file shorter than four bytes is never read as an integer
        // and is returned as plain text.
        if (bytes.size() >= 4 && reader.readInt32() == kScrambledMarker) {
            // These two integers are read only to move the reader past them to the string, which
            // holds the scrambled text.
            reader.readInt32();
            reader.readInt32();
            return MD5Code::Decode(reader.readString());
        }
        // Built from the full byte vector and not from the reader, so the four bytes already read
        // for the marker are still part of the text.
        return std::string(bytes.begin(), bytes.end());
    } catch (const std::exception& e) {
        // A read past the end or a failed decode that throws ends here, so `Read` and `Read2` see
        // only a missing text and stop quietly.
        Console::info("{}_____DecryptFile Error : {}", path, e.what());
        return std::nullopt;
    }
}

}  // namespace

// Lies in the same folder as the sample tables; `Read2` finds a file only if one has been put
// there under this name.
std::string Testing::DownloadedRolesPath() { return TableFolder() + "/roleAttrs.xml"; }

void Testing::Read() {
    if (!developer_mode::enabled()) return;
    if (auto text = decodedConfig(filePath)) Console::info("result:{}", *text);
}

void Testing::Read2() {
    if (!developer_mode::enabled()) return;
    auto text = decodedConfig(DownloadedRolesPath());
    if (!text) return;
    std::vector<RoleAttr> roles;
    // The result is logged even when it is false, together with the number of roles the vector
    // holds by then.
    const bool read =
        KqTool::OpenSerializedInfoByContent(*text, valueTypeOf<std::vector<RoleAttr>>(), &roles);
    Console::info("result : {}__{}", read, roles.size());
}

void Testing::Read3() {
    if (!developer_mode::enabled()) return;
    const auto bytes = bytesOf(filePath);
    if (!bytes) return;
    try {
        BinaryReader reader(*bytes);
        // Walks the scrambled layout by hand, three integers and then a string, without checking
        // the marker. A file of another form gives meaningless numbers or ends in the catch below.
        for (int i = 0; i < 3; ++i) Console::info("read 32:{}", reader.readInt32());
        Console::info("read string:{}", reader.readString());
        // Whatever follows the string is printed byte by byte as numbers from 0 to 255; if the
        // string ends the file, the loop prints nothing.
        for (size_t at = reader.position(); at < bytes->size(); ++at)
            Console::info("b == {}", int((*bytes)[at]));
    } catch (const std::exception& e) {
        Console::info("{}_____DecryptFile Error : {}", filePath, e.what());
    }
}

// Has no fields to register, but the type still needs this function.
void TestOnEnabel::describe(Type<TestOnEnabel>&) {}
RIPPLE_TYPE(TestOnEnabel);

// Logs on each enabling, which makes the moment visible in the console.
void TestOnEnabel::onEnabled() { Console::info("TestOnEnabel"); }
