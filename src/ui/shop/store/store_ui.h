// The older paged store: the shop configuration's items laid out
// `m_width` × `m_height` to a page, with page dots and arrows that wrap.
// Template "StorePanel"; the panel sets `instance` when it is made.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class StoreItemUI;
class UIPositionPoint;
struct EventSender;
struct ItemCountChangeEvent;
struct ItemUpgradeEvent;
class TweenPop;

class StoreUI : public Component {
public:
    static void describe(Type<StoreUI>& type);
    static constexpr const char* c_name = "StorePanel";
    static inline Ref<StoreUI> instance;

    std::vector<Ref<StoreItemUI>> m_listStoreItem;  ///< the first is the template for more
    Ref<UIPositionPoint> m_positonPoint;            ///< may be empty
    std::vector<Ref<SceneObject>> m_listObjectLeftRight;
    int m_width = 2;
    int m_height = 2;
    float m_intervalX = 300;               ///< design units between columns
    float m_intervalY = -300;              ///< design units between rows (negative: downwards)
    float m_storeRewardItemDelay = 0.05f;  ///< seconds of pop-in delay per item
    Ref<TweenPop> m_tweenPop;              ///< may be empty
    int m_index = 0;

    static void Show();
    void init();
    void Refresh();
    void OnClickPrevious();
    void OnClickNext();
    void OnClose();
    int pageCount() const;

private:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;
    /// While shown, an upgrade and a package bought or used lay the page out again.
    void onItemUpgrade(const EventSender& sender, const ItemUpgradeEvent& evt);
    void onItemCountChange(const EventSender& sender, const ItemCountChangeEvent& evt);
    StoreItemUI* cell(size_t index);
    bool firstTaken_ = false;
    glm::vec3 m_vec3First{0};
};
