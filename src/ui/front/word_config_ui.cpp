/*
 * Turns an award text into item grants and a message by splitting it at commas, splitting each
 * part at underscores and mapping the key to an item id.
 */
#include "ui/front/word_config_ui.h"

#include <stdexcept>
#include <vector>

#include "engine/core/text.h"
#include "foundation/items/item_manager.h"
#include "meta/game_helper_enums.h"

std::string WordConfigUI::GiveAward(const std::string& awardStr) {
    std::string message;
    for (std::string_view part : text::split(awardStr, ',')) {
        std::vector<std::string_view> pieces = text::split(part, '_');
        std::string key(text::trim(pieces[0]));
        const char* granted = nullptr;
        int itemId = 0;
        // The message names what the item id grants.
        if (key == "1") {
            granted = "恭喜您获得钻石x";
            itemId = static_cast<int>(ItemIDCustom::Diamond);
        } else if (key == "2") {
            granted = "恭喜您获得金币x";
            itemId = static_cast<int>(ItemIDCustom::Coin);
        } else {
            continue;
        }
        // The count is parsed before the message and the grant, so a part whose count is rejected
        // adds nothing itself.
        std::string amount(pieces.size() > 1 ? pieces[1] : std::string_view());
        std::optional<int> count = text::parseInt(amount);
        if (!count) throw std::invalid_argument("award count is not a number: " + amount);
        message += granted + amount + "\n";
        if (ItemManager::instance) ItemManager::instance->AddItem(itemId, *count);
    }
    // Each grant ends in a newline and only the last one is dropped: "1_100,2_50" gives two lines
    // with one break between them.
    if (message.size() >= 2) message.pop_back();
    return message;
}
