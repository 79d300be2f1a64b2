// Prop pages: offer pages configured per level, each a bundle of items with a
// kind. Table "prop_page_config", loaded at start-up; a page can be asked by
// id or drawn for a level, preferring gift kinds whose role, pet or rider the
// player lacks. Nothing in the game asks for a page yet.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/type_fwd.h"
#include "foundation/items/item.h"

enum class PropConfigType : int {
    Normal = 0,
    Model = 1,
    PropGift = 2,
    RoleGift = 3,
    PetGift = 4,
    RiderGift = 5
};

/// One row of "prop_page_config".
struct PropPageConfig {
    static void describe(Type<PropPageConfig>& type);

    int id = 0;
    int levelId = 0;
    int isPush = 0;                          ///< not read
    std::string message = "1_10,2_10,32_1";  ///< the bundle, "id_count" joined by ","
    int type = 0;                            ///< a `PropConfigType`
    std::string desc;                        ///< not read
    int payConfigItem = 0;                   ///< not read
    int useConfigPrice = 1;                  ///< not read

    std::vector<Item> items;

    /// Parses `message`; entries that are not two integers are left out.
    void Init();
    /// A Normal page always; another only while none of its roles, pets or riders is owned.
    bool isValidate() const;
};

class PropPageManager {
public:
    static constexpr std::string_view ConfigName = "prop_page_config";

    static void Init() { LoadConfig(); }
    static void LoadConfig();
    static void OnConfigUpdate(const std::string& fileName);

    static const PropPageConfig* getPropConfig(int configId);
    /// A random page: gift pages of the level, then plain ones, then those of
    /// other levels; null when none is a candidate.
    static const PropPageConfig* getRandomPropConfig(int levelId);

    static const std::map<int, PropPageConfig>& pages() { return configs; }

private:
    static inline std::map<int, PropPageConfig> configs;
    static inline std::map<int, std::vector<int>> configsForType;  ///< kind → page ids in file order
};
