// The level-over reward page ("LevelOverRewardUI"): a centred row of items,
// each count scaled by a rate and raised by a number, added to the wallet
// once when the player collects them. The card-flip page opens it with the
// item of the card flipped first.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"
#include "foundation/items/item.h"

template <class T>
class Type;
class Text;
class UiImage;

/// One cell of the page: the item's picture and "X" and its count.
class LevelRewardItemUI : public Component {
public:
    static void describe(Type<LevelRewardItemUI>& type);

    Ref<UiImage> spLogo;
    Ref<Text> labNums;
    bool autoFitPicture = true;

    void Show(const std::string& spriteName, int nums, glm::vec3 pos);
};

class LevelOverRewardUI : public Component {
public:
    static void describe(Type<LevelOverRewardUI>& type);
    static constexpr const char* Name = "LevelOverRewardUI";
    static constexpr int kAboveTop = 1000;
    static inline Ref<LevelOverRewardUI> instnce;

    Ref<SceneObject> objRewardModel;  ///< the cell template, under the container
    Ref<SceneObject> tranRwardContainer;
    Ref<SceneObject> btnVIP, btnGet, colliderFull;
    float itemWidth = 160;
    std::vector<Ref<LevelRewardItemUI>> scripts;
    std::vector<Item> rewards;
    CallBack_Void onCloseEvt;
    bool showWord = false;
    bool isFinal = false;
    float m_rate = 1, m_number = 0;

    static void Show(const std::vector<Item>& drops, CallBack_Void evt, bool final, float rat, float num,
                     int type, bool showWord);
    void ShowPage(const std::vector<Item>& drops, CallBack_Void evt, bool final, float rat, float num);
    void CheckButtons();
    /// `m_rate` × count + `m_number`, whole.
    int amountOf(const Item& item) const;
    /// Adds every item once, tips them, and closes the page, running its close event.
    void OnCollect();
    void OnVIP();
    void OnClose() {}

private:
    void onCreated() override;
    void onDestroyed() override;
};
