// One skill line of the role screen: the skill's name and icon, its level
// pips, and the upgrade button with the next level's price (the unaffordable
// form when the items fall short), or the top mark at the maximum. A level
// without a price entry counts as the maximum.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "meta/collection/item_data.h"

template <class T>
class Type;
class Text;
class UiImage;
class RoleSkillInfo;

class RoleAttrUI : public Component {
public:
    static void describe(Type<RoleAttrUI>& type);

    Ref<SceneObject> contextTF;
    Ref<Text> attrName;
    Ref<UiImage> attrIcon;
    std::vector<Ref<SceneObject>> attrLVList;        ///< Pips; the first is the pattern for more.
    Ref<SceneObject> btnUPLV, upLVCost;              ///< Price blocks have "Icon" and "Price" children.
    Ref<SceneObject> btnUPLVByLost, upLVCostByLost;  ///< The same when it cannot be paid.
    Ref<SceneObject> maxLV, btnVideo;

    RoleSkillInfo* skillInfo = nullptr;  ///< Owned by the role's row; null until refreshed.
    std::function<void(int)> upCall;
    int _index = 0;
    bool owned = true;  ///< The line's role is owned.

    void Refresh(int index, RoleSkillInfo& info, bool watchVideo, std::function<void(int)> call);
    /// The next level's price; none at the maximum or past the price list.
    std::optional<ItemData> nextPrice() const;
    /// Names the line by its skill rather than by the skill's kind: for a role
    /// with two skills of one kind (two shields), which would both read "护盾".
    void NameBySkill();
    /// The item of a skill's kind (150 to 155); -1 for an unknown skill.
    static int kindItem(const RoleSkillInfo& info);
    void OnClickToUpLV();
    void OnClickToWatchVideo();

private:
    void levelUp();
};
