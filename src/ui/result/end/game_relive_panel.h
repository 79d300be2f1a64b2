// The resurrect offer ("GetRelivePanel_new"): a countdown over the current
// role, a paid resurrection in diamonds whose price rises 5 with each paid or
// advert resurrection of the run (at most 50), or a free one for a video, and
// a button to the role attributes. Declining, or the countdown running out,
// ends the run in the result panel.
//
// The countdown runs only while this panel is on top and no video shows, and
// starts 0.6 real seconds after each opening. The panel never resumes the run
// itself: a resurrection goes through the game.
#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"

template <class T>
class Type;
class ShowCostLabel;
class Text;
class UiImage;

class GameRelivePanel : public Component {
public:
    static void describe(Type<GameRelivePanel>& type);
    static constexpr const char* c_name = "GetRelivePanel_new";
    static constexpr int kDepth = 100;
    static constexpr int kResurrectPayItem = 800;
    static constexpr int kPriceStep = 5;  ///< diamonds added per earlier resurrection
    static constexpr int kMaxPrice = 50;  ///< diamonds
    static constexpr int kMaxVideoRelives = 3;
    static constexpr float kStartDelay = 0.6f;  ///< real seconds before the countdown starts
    static constexpr int kDiamond = 1;
    static inline Ref<GameRelivePanel> instance;

    Ref<ShowCostLabel> reliveCost;       ///< The price, diamonds.
    Ref<SceneObject> roleModel;          ///< Shows the current role.
    Ref<SceneObject> btnUpdate;          ///< To the role attributes.
    Ref<UiImage> reliveProgressBar;      ///< Remaining share of the countdown.
    Ref<Text> reliveDownTimeNum;         ///< Remaining whole seconds.
    int MaxReliveDownTime_Android = 10;  ///< seconds; positive
    Ref<SceneObject> btnVideo;
    Ref<SceneObject> btnRelive;
    int costNum = 0;           ///< diamonds, fixed when the panel opens
    float reliveDownTime = 0;  ///< seconds left
    bool beStartDownTime = false;

    /// Called for a death the run cannot absorb: counts the death, then makes
    /// the offer, ends to the hub for the role-attributes story, or ends the run.
    static void Show();
    /// Ends the run after a declined offer: the result panel as a failure.
    static void BackFromResurrect();
    int ReliveDownTime() const { return MaxReliveDownTime_Android; }

    /// The price after `earlier` paid or advert resurrections of the run.
    static int priceFor(int baseCount, int earlier);
    /// Whether the video button shows, one of the two buttons always does.
    bool videoOffered() const;

    void OnClickToRelive();
    void OnClickToVideoWatch();
    void OnClickToUpdate();
    void OnClickToClose();
    void OnClose();

private:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;
    void onUpdate() override;
    Routine startDownTime();
    void redraw();
    void resurrected();
};
