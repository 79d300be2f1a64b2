// What the content check asks of the item catalogue's pictures: a screen finds
// an item's sprite by its full name among the packed sprites, or by a short
// name through the atlas maps under the atlas folder. An item whose sprite is
// neither would leave its cells with whatever picture they had before.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/canvas/graphics/sprite_atlas.h"
#include "engine/core/text.h"
#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "engine/data/table.h"
#include "engine/data/type.h"
#include "engine/storage/files.h"
#include "foundation/items/item.h"
#include "foundation/items/item_manager.h"
#include "foundation/tables/kq_tool.h"
#include "ui/framework/sprites/atlas_map.h"
#include "ui/framework/sprites/image_util.h"

namespace {

/// Every sprite the atlas maps list.
std::set<std::string, std::less<>> listedSprites(const std::string& root) {
    namespace fs = std::filesystem;
    std::set<std::string, std::less<>> listed;
    std::error_code error;
    const fs::path folder = fs::path(root) / "templates" / ImageUtil::AtlasPath;
    for (auto it = fs::directory_iterator(folder, error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".xml") continue;
        pugi::xml_document doc;
        if (!doc.load_file(it->path().c_str())) continue;  // the template check reports it
        for (pugi::xpath_node map : doc.select_nodes("//AtlasMap"))
            for (std::string_view sprite : text::split(map.node().attribute("spriteList").value(), ';'))
                if (!sprite.empty()) listed.emplace(sprite);
    }
    return listed;
}

void checkItemSprites(const std::string& root, ContentErrors& errors) {
    const std::vector<std::string> packed = SpriteAtlas::namesIn(root);
    if (packed.empty()) return;  // a folder without sprites (a test's)
    std::set<std::string, std::less<>> known(packed.begin(), packed.end());
    for (const std::string& sprite : listedSprites(root)) known.emplace(spriteShortName(sprite));
    const std::string file = "tables/" + std::string(ItemManager::kTable) + ".xml";
    auto bytes = files::read(root + "/" + file);
    if (!bytes) return;
    std::vector<Item> items;
    if (!table::read(KqTool::openContainer(*bytes).value_or(*bytes), items, file, nullptr)) return;
    for (const Item& item : items)
        if (!item.spriteName.empty() && !known.count(item.spriteName))
            errors.add(file, 0,
                       fmt::format("item {} ({}) shows sprite {}, which is neither packed nor a short name "
                                   "an atlas map under templates/{} lists",
                                   item.itemId, item.name, item.spriteName, ImageUtil::AtlasPath));
}

}  // namespace

RIPPLE_CONTENT_RULE(itemSprites, checkItemSprites);
