/*
 * Runs a countdown in real time and then lets the paused run go on. `Show` opens the panel and
 * starts the `count` routine; `count` hides the panel, resumes the run and brings back its pause
 * button. If the panel is not up after opening, `Show` does those last two steps itself, so the
 * run is not left paused.
 */
#include "ui/result/pause/resume_count_panel.h"

#include "engine/animation/tween.h"
#include "engine/canvas/graphics/text.h"
#include "engine/core/routine.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "meta/music_manager.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/result/run_links.h"

void ResumeCountPanel::describe(Type<ResumeCountPanel>& type) {
    type.field("number", &ResumeCountPanel::number).required();
    type.field("from", &ResumeCountPanel::from);
    type.field("beat", &ResumeCountPanel::beat);
    type.method("Show", &ResumeCountPanel::Show);
}
RIPPLE_TYPE(ResumeCountPanel);

void ResumeCountPanel::onCreated() { instance = this; }

void ResumeCountPanel::onDestroyed() {
    if (instance == this) instance = nullptr;
}

// Hidden in the middle of a count (the run left by other means): nothing goes on.
void ResumeCountPanel::onDisabled() { counting = false; }

void ResumeCountPanel::Show() {
    pooled_panels::showAbove(c_name);
    ResumeCountPanel* panel = instance.get();
    // A panel that exists under an inactive parent could not be seen counting, so it is treated
    // like a missing one.
    if (!panel || !panel->object().activeInHierarchy()) {
        run_links::resumeGame();
        run_links::showPauseButton();
        return;
    }
    panel->counting = true;
    // A second `Show` during a count restarts it; two routines under one name would resume the run
    // twice.
    panel->stop("count");
    panel->start(panel->count(), "count");
}

Routine ResumeCountPanel::count() {
    // At least one number is shown, even for a `from` of 0 or less. With 3 and a `beat` of 0.7 the
    // run waits 2.1 seconds.
    for (int n = std::max(1, from); n >= 1; --n) {
        Text& shown = *number;
        shown.setText(std::to_string(n));
        Ref<SceneObject> face(&shown.object());
        face->setLocalScale(glm::vec3(1.6f));
        // Unscaled, like `realSeconds` below, so a stopped game clock does not freeze the count.
        tween::scale(face, 1.0f, 0.3f).ease(Ease::OutBack).unscaled().link(object());
        if (MusicManager* music = MusicManager::instance.get()) music->PlayButtonClick();
        co_await realSeconds(beat);
    }
    counting = false;
    pooled_panels::hide(c_name, false);
    run_links::resumeGame();
    run_links::showPauseButton();
}
