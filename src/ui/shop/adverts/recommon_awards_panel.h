// A gift offered for a rewarded video: a material gift (one reward or a
// grid of several), a treasure box or a sea card. Only a watched video
// grants it; a failed one leaves the offer open.
//
// Template "RecommonAwardsPanel"; the last created is `Instance`. Each `Show`
// prepares it anew: `awards` holds only the gift on offer now.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "meta/collection/item_data.h"

class Text;
class AwardItem;

enum class AwardRecommonGifts : int {
    NONE = 0,
    COMMON_MATERIAL_GIFT = 1,
    LUXURY_MATERIAL_GIFT = 2,
    TREASURE_BOX = 3,
    COLLECT_CARDS = 4,
};
void describe(Enum<AwardRecommonGifts>& e);

class RecommonAwardsPanel : public Component {
public:
    static void describe(Type<RecommonAwardsPanel>& type);
    static constexpr const char* PanelName = "RecommonAwardsPanel";
    static constexpr int kDepth = 800;
    static constexpr std::string_view kLuxuryKey = "LUXURY_GIFT";  ///< plain int, 1 once granted
    static inline Ref<RecommonAwardsPanel> Instance;

    AwardRecommonGifts type = AwardRecommonGifts::NONE;
    std::vector<ItemData> awards;  ///< the material gift's items; empty for the other kinds
    Ref<Text> Description;
    Ref<SceneObject> CancelButton;
    Ref<SceneObject> CloseButton;
    Ref<SceneObject> MultipleAwardRoot;
    std::vector<Ref<AwardItem>> Items;  ///< cells of the grid
    Ref<AwardItem> SingleAward;
    Ref<SceneObject> CardModule;
    Ref<SceneObject> TreasureModule;
    Ref<SceneObject> PriceRoot;
    Ref<Text> PriceCount;

    /// Each reward is "id_count"; one that does not read is left out.
    static void Show(AwardRecommonGifts type, const std::vector<std::string>& rewards);
    static void SetRewards(const std::vector<std::string>& rewards);
    void ClickOnConfirm();
    void ClickOnCancel();
    void OnClose();

private:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;
    void onDisabled() override;
    void prepare(AwardRecommonGifts kind, const std::vector<std::string>& rewards);
    void fillRewards(const std::vector<std::string>& rewards);
    void grant();
    void grantBox();
    bool waiting_ = false;  ///< between the video request and its answer
};
