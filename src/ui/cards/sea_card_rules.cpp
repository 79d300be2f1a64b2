// What the content check asks of the sea cards: every card shows a picture of
// its own, so that two creatures of the album never look alike.
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "foundation/tables/content_tables.h"
#include "ui/cards/sea_card_data_manager.h"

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
}

}  // namespace

RIPPLE_CONTENT_RULE(seaCards, checkSeaCards);
