// The companion choice panel ("UICompanion"): a grid of companion cards,
// page by page, the three carry slots and the carried companions' fighting
// power. A filled slot offers to let its companion rest; an empty one opens
// the choosing overlay, where a card carries an owned companion or offers to
// buy one.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"

template <class T>
class Type;
class UICompanionCard;
class UICompanionBottomButton;
class UIPositionPoint;
class UINumber;
class CompanionConfig;
class GameEvent;
struct EventSender;
struct ItemCountChangeEvent;
struct ItemUpgradeEvent;

class UICompanion : public Component {
public:
    static void describe(Type<UICompanion>& type);
    static constexpr const char* c_name = "UICompanion";
    static inline bool opening = false;  ///< `Show` is opening the panel and sets it up itself.
    static inline Ref<UICompanion> instance;

    std::vector<Ref<UICompanionCard>> m_listCompanionCard;  ///< the first is the pattern
    std::vector<Ref<UICompanionBottomButton>> m_listCompanionButton;
    Ref<UIPositionPoint> m_positonPoint;
    int width = 3;   ///< cards a row
    int height = 2;  ///< rows a page
    float m_intervalCompanionWidth = 200, m_intervalCompanionHeight = -260;
    int m_index = 0;
    glm::vec3 m_startVector3{0};
    Ref<UINumber> m_numberFighting;
    Ref<SceneObject> m_objectChoosing;
    int m_companionIndex = 0;
    CallBack_Void m_callback;
    std::vector<Ref<SceneObject>> m_listLeftRightButton;

    static void Show(CallBack_Void callback);
    void init(CallBack_Void callback);
    void Refresh(bool isRefresh);
    int getCount() const;
    void OnClickPrevious();
    void OnClickNext();
    void OnClickCompanion0() { withCompanion(0); }
    void OnClickCompanion1() { withCompanion(1); }
    void OnClickCompanion2() { withCompanion(2); }
    void ChooseCompanion(std::shared_ptr<CompanionConfig> cc);
    void OnClickCloseChoosing();
    void OnClose();
    void OnClickStartGame();

private:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;
    void onDisabled() override;
    void RefreshCompanion(bool isRefresh);
    void withCompanion(int slot);
    bool choosing() const;
    void onLevelEvent(const EventSender& sender, const ItemUpgradeEvent& evt);
    void onCountEvent(const EventSender& sender, const ItemCountChangeEvent& evt);
    void refreshFor(int itemId);
    bool m_started = false;  ///< the pattern card's place is taken
};
