// The small table "model_level_config": no columns of its own, only the
// constants of the stamina purchase; and the level mode's fixed texts.
#pragma once

#include <memory>
#include <string_view>

template <class T>
class Type;

class ModelLevelConfig {
public:
    static void describe(Type<ModelLevelConfig>& type);
    static constexpr std::string_view kTable = "model_level_config";

    static constexpr int physicPayConfigId = 42;   ///< pay point that adds stamina
    static constexpr int endLessPayConfigId = 43;  ///< pay point of permanent stamina
    static constexpr int physicAdd = 10;           ///< stamina one purchase adds

    /// Loads the table on first use (an empty one when nothing loads).
    static ModelLevelConfig& getInstance();
    /// Writes an empty downloaded copy of the table.
    static void CreateDefaultConfig();

private:
    static void load();
    static inline std::unique_ptr<ModelLevelConfig> instance_;
};

namespace ConstType {
inline constexpr std::string_view PERMANENT_PHYSICAL = "无限";
inline constexpr std::string_view LIANG_STAR = "gq_liangxingxing";
inline constexpr std::string_view AN_STAR = "gq_anxingxing";
inline constexpr std::string_view HEI_STAR = "gq_heixingxing";
inline constexpr std::string_view WIN_SPRTENAME = "guanqiajiesuan_18";
inline constexpr std::string_view LOSE_SPRITENAME = "guanqiajiesuan_1";
inline constexpr std::string_view VIP_LINGQU_NAME = "gq_viplingqutext";
inline constexpr std::string_view VIP_YILINGQU_NAME = "gq_vipyilingqutext";
inline constexpr std::string_view c_lose_spriteName = "allstar_end_";
inline constexpr int physical_coin_price = 2500;
inline constexpr int physical_coin_number = 10;
inline constexpr int physical_diamond_price = 70;
}  // namespace ConstType
