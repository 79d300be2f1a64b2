// The egg panels. "OpenEggPanel" draws: a single draw by weight (free once
// every `m_hours` hours) or a ten-draw of the next fixed pack; rewards go to
// the inventory as they are drawn. "EggRewardUI" then shows them, a ten-draw
// one slot every half second, and at its end turns enough fragments into the
// item the player is after.
//
// The next free draw is stored through `PlayerUtils` under
// "open_egg_ui_time_free"; a clock set back never pushes it further than
// `m_hours` hours away.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"
#include "foundation/items/item.h"
#include "meta/pets/pet_reward_manager.h"

class ButtonPayConfig;
class Text;
class UiImage;
template <class T>
class Type;

class OpenEggUI : public Component {
public:
    static void describe(Type<OpenEggUI>& type);

    static constexpr std::string_view c_name = "OpenEggPanel";
    static constexpr std::string_view c_keyTime = "open_egg_ui_time_free";
    static inline Ref<OpenEggUI> s_instance;

    Ref<ButtonPayConfig> m_buttonOne;
    Ref<ButtonPayConfig> m_buttonTen;
    std::string m_stringOneFree = "免费抽一次";
    std::string m_stringOneBuy = "抽一次";
    std::string m_stringTenFree = "免费抽十次";
    std::string m_stringTenBuy = "抽十次";
    int m_hours = 24;
    Ref<Text> m_labelTime;
    std::string m_stringTime = "{0:D2}:{1:D2}:{2:D2}后免费";

    /// A negative depth opens it above the top panel.
    static void Show(const OpenEggParam& param, int depth);
    void init(const OpenEggParam& param);
    void Refresh() { RefreshButton(); }
    void RefreshButton();
    void OnClickLotteryOne();
    void OnClickLotteryTen();
    bool openOne() { return openEgg(EggType::Normal); }
    bool openTen() { return openEgg(EggType::Advanced); }
    /// False when there is nothing to draw (no entries, or no pack for a ten-draw).
    bool openEgg(EggType type);
    /// Copies of the drawn items, credited at once; an item below 0 is the fragment.
    std::vector<Item> GenerateRewards(const std::vector<Item>& drawn);
    bool isNormalFree();
    bool isSuperFree() const { return false; }
    void OnClose();

    const OpenEggParam& param() const { return m_eggParam; }
    /// When the next single draw is free.
    int64_t freeAt();

private:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;
    void onDisabled() override;
    void tick();
    /// The pack of the next ten-draw; none for a source without packs.
    EggRewardPack* nextPack(bool advance);

    OpenEggParam m_eggParam;
    std::optional<OpenEggInfo> m_eggInfo;
    int64_t m_timeFree = 0;
};

class EggRewardItem : public Component {
public:
    static void describe(Type<EggRewardItem>& type);

    Ref<UiImage> spBg;
    Ref<UiImage> spLogo;
    Ref<Text> labNum;
    Item item;

    void BindData(const Item& reward);
    void ShowAnima(glm::vec3 from, glm::vec3 to, float speed, float accelerate, float delay);
};

class EggRewardUI : public Component {
public:
    static void describe(Type<EggRewardUI>& type);

    static constexpr std::string_view c_name = "EggRewardUI";
    static inline Ref<EggRewardUI> instance;

    std::vector<Ref<SceneObject>> m_listObjectOne;
    std::vector<Ref<SceneObject>> m_listObjectTen;
    Ref<ButtonPayConfig> m_buttonOne;
    Ref<ButtonPayConfig> m_buttonTen;
    std::string m_stringOneBuy = "再抽一次";
    std::string m_stringOneFree = "免费抽一次";
    std::string m_stringTenBuy = "再抽十次";
    std::string m_stringTenFree = "免费抽十次";
    std::vector<Ref<EggRewardItem>> m_listEggRewards;  ///< the first is the template of more
    std::vector<glm::vec3> m_listRewardsEndPosition;
    Ref<UiImage> m_spriteOne;
    Ref<Text> m_labelOne;
    std::vector<Ref<SceneObject>> m_objectFinalShow;
    Ref<SceneObject> m_model;
    std::string m_stringLack = "还差{0}个{1}";
    std::vector<Ref<SceneObject>> m_listGet;
    std::vector<Ref<SceneObject>> m_listGetNot;
    Ref<Text> m_labelLack;

    static void Show(const OpenEggParam& param, const std::optional<OpenEggInfo>& info,
                     std::vector<Item> rewards, EggType type, CallBack_Void callback);
    void init(const OpenEggParam& param, const std::optional<OpenEggInfo>& info, std::vector<Item> rewards,
              EggType type, CallBack_Void callback);
    void Refresh() { RefreshButton(); }
    /// Without an egg info both pay buttons hide.
    void RefreshButton();
    void OnClickOne();
    void OnClickTen();
    void OnClose();
    /// Takes the fragments and gives the pet; false, with nothing taken or given, when they fall short.
    bool addItem();
    void playMusicDanChou();

    const std::vector<Item>& rewards() const { return m_eggRewards; }

private:
    void onCreated() override;
    void onDestroyed() override;
    void onDisabled() override;
    void initPanel();
    Routine showTen();

    OpenEggParam m_eggParam;
    std::optional<OpenEggInfo> m_eggInfo;
    std::vector<Item> m_eggRewards;
    EggType m_eggType = EggType::Normal;
    CallBack_Void m_callback;
};
