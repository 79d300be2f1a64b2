// What the content check asks of the sea cards: every card shows a picture of
// its own, so that two creatures of the album never look alike; and the card's
// item names that same picture, which the sea report lays on its card board, so
// the report shows the creature the album and the reward card show. Where the
// content ships the report's card materials, each card's picture has one.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "engine/data/table.h"
#include "engine/storage/files.h"
#include "foundation/items/item.h"
#include "foundation/items/item_manager.h"
#include "foundation/tables/content_tables.h"
#include "foundation/tables/kq_tool.h"
#include "ui/cards/sea_card_data_manager.h"
#include "ui/cards/sea_report_scene.h"

namespace {

std::map<int, std::string> itemPictures(const std::string& root) {
    std::map<int, std::string> pictures;
    const std::string file = "tables/" + std::string(ItemManager::kTable) + ".xml";
    auto bytes = files::read(root + "/" + file);
    if (!bytes) return pictures;  // the catalogue's own rule reports it missing
    std::vector<Item> rows;
    if (!table::read(KqTool::openContainer(*bytes).value_or(*bytes), rows, file, nullptr)) return pictures;
    for (const Item& row : rows) pictures[row.itemId] = row.spriteName;
    return pictures;
}

void checkSeaCards(const std::string& root, ContentErrors& errors) {
    std::vector<SeaCardData> cards;
    if (!contentTables::read(root, SeaCardDataManager::CN_FILE, cards)) return;
    const std::string file = fmt::format("tables/{}.xml", SeaCardDataManager::CN_FILE);
    const std::map<int, std::string> pictures = itemPictures(root);
    const std::string materials = root + "/materials/" + SeaReportScene::kMaterialFolder;
    const bool materialsShipped = std::filesystem::is_directory(materials);
    std::map<std::string, int> firstWith;
    for (const SeaCardData& card : cards) {
        const auto [at, added] = firstWith.emplace(card.Icon, card.itemID);
        if (!added)
            errors.add(file, 0,
                       fmt::format("cards {} and {} share the picture \"{}\": each creature needs its own",
                                   at->second, card.itemID, card.Icon));
        auto item = pictures.find(card.itemID);
        if (item == pictures.end()) continue;
        const std::string picture = "sea/" + card.Icon;
        if (item->second != picture)
            errors.add(file, 0,
                       fmt::format("card {}'s item shows \"{}\" where the card shows \"{}\": the sea report "
                                   "would show another creature",
                                   card.itemID, item->second, picture));
        else if (materialsShipped && !std::filesystem::exists(materials + picture + ".xml"))
            errors.add(file, 0,
                       fmt::format("card {} has no report material \"{}{}\": its board would stay bare",
                                   card.itemID, SeaReportScene::kMaterialFolder, picture));
    }
}

}  // namespace

RIPPLE_CONTENT_RULE(seaCards, checkSeaCards);
