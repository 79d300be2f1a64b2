// The red-packet block of the level result ("ModelLevelResultHelper"): up to
// three rewards the red-packet money a run collected can buy, each with a
// button. While the money is short of a row's goal the button spins the lucky
// wheel for that reward; once it is enough the button spends the goal and
// gives the reward. A refresh button draws other rows when there are more.
// The money is the part of game value 红包 that counts what the player
// collected (sub-value 0), not the total of every write to it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "meta/pay/calls_manager.h"

template <class T>
class Type;
class Text;
class UiImage;

/// The view of one red-packet reward.
struct RedPaperItemData {
    static void describe(Type<RedPaperItemData>& type);

    Ref<Text> m_labelDescription;
    Ref<UiImage> m_spriteIcon;
    Ref<SceneObject> m_objectItem;
    Ref<Text> m_labelName;
    Ref<Text> m_labelGoal;  ///< the money the reward costs; may be empty
};

class ModelLevelResultHelper : public Component {
public:
    static void describe(Type<ModelLevelResultHelper>& type);
    static constexpr const char* kWheelPanel = "UIBigWheelMainPanel";
    static constexpr int kWheelDepth = 1500;
    /// The money collected in the run: sub-value 0 of 红包.
    static int money();

    std::vector<RedPaperItemData> m_listItem;
    std::vector<RedPaperItem> m_listRedPer;  ///< the rows shown
    Ref<SceneObject> btnRefresh;             ///< may be empty
    Ref<Text> m_labelMoney;                  ///< the money collected; may be empty
    Ref<Text> m_labelNote;                   ///< what the block is for; may be empty

    void refresh();
    /// The block's line: what it offers, and why it is empty when the run left no money.
    static std::string note(int money);
    void onClickRefresh() { refresh(); }
    void onClickWheels0() { onClickWheels(0); }
    void onClickWheels1() { onClickWheels(1); }
    void onClickWheels2() { onClickWheels(2); }
    /// The result's game mode, 0 for none.
    int getEndlessType() const;
    void OnPayResult(bool, int, int) {}

private:
    void onEnabled() override { refresh(); }
    void onClickWheels(size_t row);
};
