/*
 * Registers a rival's level settings with the type system and turns its name into a template or a
 * role number.
 */
#include "run/rivals/npc_level_info.h"

#include "engine/core/text.h"
#include "engine/data/type.h"

// The names stand in the order of the enum's values 0, 1 and 2, so both lists must be reordered
// together.
void describe(Enum<NpcOpenType>& e) { e.sequence({"从后方跑出", "前方待机触发跑", "迎面受惊吓掉头跑"}); }

void NpcLevelInfo::describe(Type<NpcLevelInfo>& type) {
    type.field("openType", &NpcLevelInfo::openType);
    type.field("npcActiveDistance", &NpcLevelInfo::npcActiveDistance);
    type.field("npcScoffDistance", &NpcLevelInfo::npcScoffDistance);
    type.field("npcEndScoffDistance", &NpcLevelInfo::npcEndScoffDistance);
    type.field("scoffAccMulti", &NpcLevelInfo::scoffAccMulti);
    type.field("npcShowDistance", &NpcLevelInfo::npcShowDistance);
    type.field("prefab", &NpcLevelInfo::prefab);
    type.field("npcName", &NpcLevelInfo::npcName);
    type.field("isCreateOnStart", &NpcLevelInfo::isCreateOnStart);
}
RIPPLE_TYPE(NpcLevelInfo);

// An assigned prefab wins, and npcName is read only on the first call that finds none; later
// changes to the name have no effect.
TemplateRef NpcLevelInfo::GetNpcPrefab() {
    if (!prefab) prefab = TemplateRef("NPC/" + npcName);
    return prefab;
}

// "NPC小人3" leaves "3" and gives 3; a name whose remainder is no number gives -1.
int NpcLevelInfo::roleNumber() const {
    static const std::string kPrefix = "NPC小人";
    std::string rest = npcName;
    for (size_t at = rest.find(kPrefix); at != std::string::npos; at = rest.find(kPrefix))
        rest.erase(at, kPrefix.size());
    const std::optional<int> number = text::parseInt(rest);
    return number ? *number : -1;
}
