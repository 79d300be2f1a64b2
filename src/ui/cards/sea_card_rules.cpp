// What the content check asks of the sea cards: every card shows a picture of
// its own, so that two creatures of the album never look alike; the card's
// item wears that same picture (the reward popups and the sea report's board
// show the item's), and the report has a board material for it.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "foundation/items/item.h"
#include "foundation/tables/content_tables.h"
#include "ui/cards/sea_card_data_manager.h"
#include "ui/cards/sea_report_scene.h"

namespace {

void checkSeaCards(const std::string& root, ContentErrors& errors) {
    std::vector<SeaCardData> cards;
    if (!contentTables::read(root, SeaCardDataManager::CN_FILE, cards)) return;
    const std::string file = fmt::format("tables/{}.xml", SeaCardDataManager::CN_FILE);
    std::map<std::string, int> firstWith;
    for (const SeaCardData& card : cards) {
        const auto [at, added] = firstWith.emplace(card.Icon, card.itemID);
        if (!added)
            errors.add(file, 0,
                       fmt::format("cards {} and {} share the picture \"{}\": each creature needs its own",
                                   at->second, card.itemID, card.Icon));
    }

    std::vector<Item> items;
    if (!contentTables::read(root, "items", items)) return;
    std::map<int, std::string> pictureOf;
    for (const Item& item : items) pictureOf[item.itemId] = item.spriteName;
    const std::filesystem::path materials = std::filesystem::path(root) / "materials";
    for (const SeaCardData& card : cards) {
        auto item = pictureOf.find(card.itemID);
        if (item == pictureOf.end()) continue;  // the items rule names a missing item
        const std::string& picture = item->second;
        const std::size_t slash = picture.rfind('/');
        if (picture.substr(slash == std::string::npos ? 0 : slash + 1) != card.Icon)
            errors.add(file, 0,
                       fmt::format("card {}: its item shows \"{}\", the album \"{}\"", card.itemID, picture,
                                   card.Icon));
        else if (std::filesystem::is_directory(materials) &&
                 !std::filesystem::exists(materials / (SeaReportScene::kMaterialFolder + picture + ".xml")))
            errors.add(file, 0,
                       fmt::format("card {}: no board material {}{}", card.itemID,
                                   SeaReportScene::kMaterialFolder, picture));
    }
}

}  // namespace

RIPPLE_CONTENT_RULE(seaCards, checkSeaCards);
