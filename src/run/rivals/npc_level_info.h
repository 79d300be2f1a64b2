// One rival's settings for a level, on the ground manager's child "Level" +
// id: the catch level's single rival (how it enters, where it taunts, how
// far it runs off) or one of a race's rivals ("NPC小人" + role number).
#pragma once

#include <string>

#include "engine/data/templates.h"
#include "engine/scene/component.h"

template <class T>
class Type;
template <class E>
class Enum;

/// How the single rival enters.
enum class NpcOpenType : int {
    从后方跑出 = 0,        ///< comes out from behind
    前方待机触发跑 = 1,    ///< waits ahead and starts running when triggered
    迎面受惊吓掉头跑 = 2,  ///< comes head-on, is frightened, turns and runs
};
void describe(Enum<NpcOpenType>& e);

class NpcLevelInfo : public Component {
public:
    static void describe(Type<NpcLevelInfo>& type);

    NpcOpenType openType = NpcOpenType::从后方跑出;
    float npcActiveDistance = 0;      ///< placed this far ahead of the player
    float npcScoffDistance = 50;      ///< the taunt starts at this distance; 0 or less: no rival
    float npcEndScoffDistance = 100;  ///< the running-off ends at this lead
    float scoffAccMulti = 1.3f;       ///< of the player's speed while running off
    float npcShowDistance = 200;      ///< run distance after which the rival is placed
    TemplateRef prefab;
    std::string npcName;  ///< template under "NPC/"
    bool isCreateOnStart = false;
    bool isCreated = false;

    /// `prefab`, else "NPC/" + `npcName` (kept in `prefab`).
    TemplateRef GetNpcPrefab();
    /// The role number of a race rival's name "NPC小人N"; -1 for a name of another form.
    int roleNumber() const;
};
