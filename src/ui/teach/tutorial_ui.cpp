/*
 * Shows the tutorial's hints by switching groups of scene objects on and off. `ShowWithDuration`
 * restarts one named routine, `hint`, which clears the panel and picks the group for the gesture;
 * the group then goes through `showGroup`, which also chooses between swipe and sling shot
 * pictures. `ShowTip` works apart from that path and hides nothing first.
 */
#include "ui/teach/tutorial_ui.h"

#include "engine/canvas/graphics/text.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "ui/hud/game_run_ui.h"

void describe(Enum<Gesture>& e) {
    e.sequence({"Left", "Right", "Up", "Down", "Click", "Dark", "ShowTip", "MeshRoom", "Slingshot_1",
                "SlingShot_2", "River", "End", "None"});
}

// The four swipe and sling faces are not marked required, so `showGroup` checks each before using
// it.
void TutorialUI::describe(Type<TutorialUI>& type) {
    type.field("leftPanel", &TutorialUI::leftPanel).required();
    type.field("rightPanel", &TutorialUI::rightPanel).required();
    type.field("upPanel", &TutorialUI::upPanel).required();
    type.field("downPanel", &TutorialUI::downPanel).required();
    type.field("riderPanel", &TutorialUI::riderPanel).required();
    type.field("upSwipe", &TutorialUI::upSwipe);
    type.field("upSling", &TutorialUI::upSling);
    type.field("downSwipe", &TutorialUI::downSwipe);
    type.field("downSling", &TutorialUI::downSling);
    type.field("darkPanel", &TutorialUI::darkPanel).required();
    type.field("otherPanel", &TutorialUI::otherPanel).required();
    type.field("contentLabel", &TutorialUI::contentLabel).required();
    type.method("Hide", &TutorialUI::Hide);
    type.method("OnClose", &TutorialUI::OnClose);
    type.method("ShowLeft", &TutorialUI::ShowLeft);
    type.method("ShowRight", &TutorialUI::ShowRight);
    type.method("ShowUp", &TutorialUI::ShowUp);
    type.method("ShowDown", &TutorialUI::ShowDown);
    type.method("ShowDark", &TutorialUI::ShowDark);
    type.method("ShowRiver", &TutorialUI::ShowRiver);
    type.method("ShowClick", &TutorialUI::ShowClick);
    type.method("ShowSlingshot", &TutorialUI::ShowSlingshot);
}
RIPPLE_TYPE(TutorialUI);

// `Hide` leaves `showClick` alone, so the flag is cleared here for a panel that is enabled again.
void TutorialUI::onEnabled() {
    showClick = false;
    Hide();
}

void TutorialUI::Hide() {
    for (const Ref<SceneObject>* group :
         {&leftPanel, &rightPanel, &upPanel, &downPanel, &darkPanel, &riderPanel, &otherPanel})
        if (SceneObject* o = group->get()) o->setActive(false);
}

// Sets the faces of both the up and down groups whichever group is shown, so no earlier choice
// lingers: after `ShowSlingshot(2)`, `ShowUp` turns `upSling` off and `upSwipe` on. It does not
// hide other groups; `hint` does that beforehand.
void TutorialUI::showGroup(const Ref<SceneObject>& group, bool sling) {
    cur = group;
    for (const Ref<SceneObject>* face : {&upSling, &downSling})
        if (SceneObject* o = face->get()) o->setActive(sling);
    for (const Ref<SceneObject>* face : {&upSwipe, &downSwipe})
        if (SceneObject* o = face->get()) o->setActive(!sling);
    if (SceneObject* o = group.get()) o->setActive(true);
}

void TutorialUI::ShowTip(const std::string& tipString, float time) {
    showTip = true;
    otherPanel->setActive(true);
    contentLabel->setText(tipString);
    showTipTime = time;
}

// Step 2 uses the up group and step 1 the down group; any other step shows nothing.
void TutorialUI::ShowSlingshot(int step) {
    if (step == 2) showGroup(upPanel, true);
    if (step == 1) showGroup(downPanel, true);
}

void TutorialUI::ShowWithDuration(Gesture id, SceneObject*, float seconds) {
    // Set before the routine starts, because `hint` reads it for its wait. Stopping the old
    // routine first keeps a single hint running.
    duration = seconds;
    stop("hint");
    start(hint(id), "hint");
}

Routine TutorialUI::hint(Gesture id) {
    Hide();
    // Gestures that show no group, such as `Click`, leave this empty.
    cur = {};
    switch (id) {
        case Gesture::Left:
            ShowLeft();
            break;
        case Gesture::Right:
            ShowRight();
            break;
        case Gesture::Up:
            ShowUp();
            break;
        case Gesture::SlingShot_2:
            ShowSlingshot(2);
            break;
        case Gesture::Down:
            ShowDown();
            break;
        case Gesture::Slingshot_1:
            ShowSlingshot(1);
            break;
        case Gesture::Click:
            ShowClick();
            break;
        case Gesture::Dark:
            ShowDark();
            break;
        case Gesture::River:
            ShowRiver();
            break;
        // `ShowTip`, `MeshRoom`, `End` and `None` land here: the panel is only cleared.
        default:
            break;
    }
    // Nothing follows the wait, so the group stays up when the time runs out.
    co_await seconds(duration);
}

void TutorialUI::OnClose() {
    if (GameRunUI* run = GameRunUI::instance.get()) run->OnClose();
}
