// A foldable summary of the fish caught in the current fishing run
// ("UIFishReward"): one button per kind with its picture, name and count, which
// unfolds to one row per fish. The buttons stack below each other and follow
// the folding smoothly.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "meta/fishing/fish_manager.h"

class Text;
class UiImage;

class UIFishRewardButtonItem : public Component {
public:
    static void describe(Type<UIFishRewardButtonItem>& type);
    FishData m_fish;
    Ref<Text> m_labelWeight, m_labelHeight;
    void init(const FishData& data);
};

class UIFishRewardButton : public Component {
public:
    static void describe(Type<UIFishRewardButton>& type);

    std::vector<FishData> m_fish;
    std::vector<Ref<UIFishRewardButtonItem>> m_listItem;  ///< rows; the first is the template
    float m_fishInterval = 60;                            ///< row height
    Ref<UiImage> m_spriteItem;
    Ref<Text> m_labelName, m_labelCount;
    Ref<UIFishRewardButton> m_buttonPrevious;  ///< the one above; none for the first
    float m_scale = 0;                         ///< 0 folded .. 1 unfolded
    bool m_isDrop = false;
    float m_duration = 0.3f;  ///< s of the folding motion
    Ref<SceneObject> m_objectArrow, m_itemScale;
    float m_buttonInterval = 100;  ///< the summary's spacing, for stacking

    void init(const std::vector<FishData>& fd, UIFishRewardButton* button);
    void Refresh();
    void OnClickDrop();
    float getHeight() const;
    float getScalePosition() const { return m_scale * static_cast<float>(m_fish.size()); }

private:
    void onUpdate() override;
};

class UIFishReward : public Component {
public:
    static void describe(Type<UIFishReward>& type);
    static constexpr const char* c_name = "UIFishReward";
    static inline Ref<UIFishReward> instance;

    std::vector<Ref<UIFishRewardButton>> m_listButton;  ///< the first is the template
    float m_buttonInterval = 100;
    Ref<SceneObject> m_transformContent;

    static void Show();
    void init() { Refresh(); }
    void Refresh();
    void OnClose();
    void setPosition();

private:
    void onCreated() override { instance = this; }
    void onDestroyed() override;
};
