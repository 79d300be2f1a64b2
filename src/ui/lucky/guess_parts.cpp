/*
 * Runs the moving parts around the guess screen. On start the ring prepares its lamps, lights them
 * in two passes and then clears doingPaoMaDengsBegin; until then the lamps' own updates do
 * nothing. Lamps and card hold no timer of their own: they compare a counter on UIGuessMainPanel
 * with a speed kept there and change when the two match, as far as guessState allows. The lamps
 * also set their counter back to 0 when a new round follows a result. Screens and managers are
 * reached through shared instances that may be absent, so they are tested before use.
 */
#include "ui/lucky/guess_parts.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "meta/music_manager.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/sprites/image_util.h"
#include "ui/lucky/lucky_common.h"
#include "ui/lucky/ui_big_wheel_main_panel.h"
#include "ui/lucky/ui_guess_main_panel.h"
#include "ui/lucky/ui_guess_manager.h"

namespace {
// Returns a reference into the manager's own list, or to a static empty list when there is no
// manager, so callers need no null test.
const std::vector<PaoMaDengColorsConfig>& colours() {
    static const std::vector<PaoMaDengColorsConfig> none;
    UIGuessManager* m = UIGuessManager::instance.get();
    return m ? m->pmdColorsConfigList : none;
}
// Without a ring there is no opening to wait for, so the lamps may run at once.
bool lampsOpening() {
    PaoMaDengsBegin* ring = PaoMaDengsBegin::instance.get();
    return ring && ring->doingPaoMaDengsBegin;
}
constexpr int kSuits = 4;
constexpr int kHighestCard = 10;
constexpr const char* kIntroClip = "guessbegin";
}  // namespace

// ---------------------------------------------------------------- a lamp

void PaoMaDeng::describe(Type<PaoMaDeng>& type) {
    type.field("point", &PaoMaDeng::point).required();
    type.field("mStartColorId", &PaoMaDeng::mStartColorId);
    type.field("mStartFlash", &PaoMaDeng::mStartFlash);
}
RIPPLE_TYPE(PaoMaDeng);

// The picture's own colour has to be kept before the first tint overwrites it, or ResetColor would
// have nothing to go back to.
void PaoMaDeng::onCreated() {
    if (UiImage* p = point.get()) oriColor = p->color;
}

// The ring switches its lamps off and on again, and this is how the start colour it gave them
// reaches the picture. The sprite is left alone here; that takes ChangeFlash. colorcount is taken
// only here, so a table that changes size while the lamp is on is not noticed before the next
// enabling.
void PaoMaDeng::onEnabled() {
    tint(mStartColorId);
    curColorId = mStartColorId;
    curFlash = mStartFlash;
    colorcount = lucky::colourCount(colours());
}

void PaoMaDeng::tint(int colour) {
    if (UiImage* p = point.get()) p->color = lucky::colourAt(colours(), colour);
}

void PaoMaDeng::ResetColor() {
    if (UiImage* p = point.get()) p->color = oriColor;
}

void PaoMaDeng::ChangeFlash(bool flash) {
    if (UiImage* p = point.get()) ImageUtil::SetSprite(*p, flash ? altasname_flash : altasname_unflash);
}

// With 4 colours a lamp at 3 goes to (3 + 1) % 4 = 0. As neighbours start one colour apart, lamp i
// takes the colour lamp i + 1 just had, and the pattern travels towards the lower numbers.
void PaoMaDeng::ChangeColor() {
    curColorId = (curColorId + 1) % std::max(1, colorcount);
    tint(curColorId);
}

void PaoMaDeng::onUpdate() {
    UIGuessMainPanel* screen = UIGuessMainPanel::instance.get();
    if (!screen || lampsOpening()) return;
    switch (screen->guessState) {
        case GuessState::ChooseStart:
        case GuessState::Choosing:
            // Runs once per lamp after a result: the lamp returns to its start values, so that the
            // ring is in step again whatever the result left on show.
            if (fromChoosedtoChoosing) {
                fromChoosedtoChoosing = false;
                ChangeFlash(mStartFlash);
                curFlash = mStartFlash;
                tint(mStartColorId);
                curColorId = mStartColorId;
                screen->paomadengcount = 0;
            }
            // With a PaoMaDengSpeed of 10 the lamp changes when the counter stands at 9. This code
            // never advances the counter.
            if (screen->paomadengcount == screen->PaoMaDengSpeed - 1) {
                curFlash = !curFlash;
                ChangeFlash(curFlash);
                ChangeColor();
            }
            break;
        case GuessState::Choosed:
            // A loss puts the lamps out in their original colour; any other result lights them in
            // the colour they last had. curFlash is not changed, as the reset above restores it.
            if (screen->guessResult == GuessResult::Lose) {
                ChangeFlash(false);
                ResetColor();
            } else {
                ChangeFlash(true);
            }
            fromChoosedtoChoosing = true;
            break;
        case GuessState::Refreshing:
            break;
    }
}

// ---------------------------------------------------------------- the ring

void PaoMaDengsBegin::describe(Type<PaoMaDengsBegin>& type) {
    type.field("BeginSpeed", &PaoMaDengsBegin::BeginSpeed);
    type.field("LightSpeed", &PaoMaDengsBegin::LightSpeed);
}
RIPPLE_TYPE(PaoMaDengsBegin);

void PaoMaDengsBegin::onCreated() { instance = this; }

void PaoMaDengsBegin::onDestroyed() {
    if (instance == this) instance = nullptr;
}

void PaoMaDengsBegin::onStart() {
    doingPaoMaDengsBegin = true;
    start(begin(), "PaoMaDengsBegin");
}

// Prepares the lamps while they are off, then lights them from the highest number to the lowest.
// With 20 lamps and a BeginSpeed of 0.05 the first pass takes about one second.
Routine PaoMaDengsBegin::begin() {
    co_await nextFrame();
    const int count = lucky::colourCount(colours());
    PaoMaDengs.clear();
    // The child count only bounds the numbers tried. A gap in the names, or a child without a lamp
    // component, is skipped and gets no entry in the map.
    for (int i = 0; i < object().childCount(); ++i) {
        SceneObject* child = object().findChild("PMDeng_" + std::to_string(i));
        PaoMaDeng* lamp = child ? child->getComponent<PaoMaDeng>() : nullptr;
        if (!lamp) continue;
        PaoMaDengs[i] = Ref<PaoMaDeng>(lamp);
        child->setActive(false);
        // With 3 colours lamps 0 to 4 get 0, 1, 2, 0, 1. The count is at least 1, so the remainder
        // is defined even for an empty table. Odd lamps start lit, which makes neighbours blink in
        // turn.
        lamp->mStartColorId = i % count;
        lamp->mStartFlash = i % 2 == 1;
    }
    co_await nextFrame();
    // The map is sorted by lamp number, so walking it backwards starts at the highest. This pass
    // shows every lamp unlit.
    for (auto it = PaoMaDengs.rbegin(); it != PaoMaDengs.rend(); ++it) {
        if (!it->second) continue;
        it->second->object().setActive(true);
        it->second->ChangeFlash(false);
        co_await seconds(BeginSpeed);
    }
    // The second pass gives each lamp its start sprite, so the odd ones light up.
    for (auto it = PaoMaDengs.rbegin(); it != PaoMaDengs.rend(); ++it) {
        if (!it->second) continue;
        it->second->object().setActive(true);
        it->second->ChangeFlash(it->second->mStartFlash);
        co_await seconds(LightSpeed);
    }
    // The lamps' updates hold until this is cleared, so the routine has to get this far for them
    // to blink at all.
    doingPaoMaDengsBegin = false;
    co_await nextFrame();
}

// ---------------------------------------------------------------- the card

void PuKePai::describe(Type<PuKePai>& type) {
    type.field("NumLT", &PuKePai::NumLT).required();
    type.field("NumRB", &PuKePai::NumRB).required();
    type.field("HuaSeLT", &PuKePai::HuaSeLT).required();
    type.field("HuaSeRB", &PuKePai::HuaSeRB).required();
}
RIPPLE_TYPE(PuKePai);

void PuKePai::ShowNum(int num, glm::vec4 c) {
    const std::string text = num == 1 ? "A" : std::to_string(num);
    for (Text* t : {NumLT.get(), NumRB.get()}) {
        if (!t) continue;
        t->setText(text);
        t->color = c;
    }
}

void PuKePai::ShowHuaSe(int hsId) {
    for (UiImage* image : {HuaSeLT.get(), HuaSeRB.get()})
        if (image) ImageUtil::SetSprite(*image, "daxiao_pukepai_" + std::to_string(hsId));
}

// Suits 0 and 2 are red; any other id gives the near-black.
glm::vec4 PuKePai::GetHuaSeColor(int hsId) {
    return hsId == 0 || hsId == 2 ? glm::vec4(0.85f, 0.12f, 0.16f, 1) : glm::vec4(0.1f, 0.1f, 0.14f, 1);
}

// Flickers only before a choice is made. In the other states the card is not touched here, so what
// was last put on it stays.
void PuKePai::onUpdate() {
    UIGuessMainPanel* screen = UIGuessMainPanel::instance.get();
    if (!screen) return;
    if (screen->guessState != GuessState::ChooseStart && screen->guessState != GuessState::Choosing) return;
    if (screen->pukepaicount != screen->PuKePaiSpeed - 1) return;
    // One draw serves both picture and colour, so the number is always in the colour of its suit.
    const int suit = Random::range(0, kSuits);
    ShowHuaSe(suit);
    ShowNum(Random::range(1, kHighestCard + 1), GetHuaSeColor(suit));
}

// ---------------------------------------------------------------- the intro

void GuessBeginPanel::describe(Type<GuessBeginPanel>& type) {
    type.method("PlayEnd", &GuessBeginPanel::PlayEnd);
    type.method("Show", &GuessBeginPanel::Show);
}
RIPPLE_TYPE(GuessBeginPanel);

void GuessBeginPanel::Show() { pooled_panels::showAbove(Name); }

void GuessBeginPanel::onEnabled() { lucky::playClip(&object(), kIntroClip); }

// The depth is worked out while the intro is still open, and the game is shown before the intro is
// hidden. A top depth of 20 or of -20 gives 520.
void GuessBeginPanel::PlayEnd() {
    pooled_panels::show(UIGuessMainPanel::Name, kGameDepth + std::abs(pooled_panels::topDepth()));
    pooled_panels::hide(Name, false);
}

// ---------------------------------------------------------------- sounds

void GuessTheSizeAudioManager::describe(Type<GuessTheSizeAudioManager>& type) {
    type.field("mGuessButtonOgg", &GuessTheSizeAudioManager::mGuessButtonOgg);
    type.field("mGuessTouchDownOgg", &GuessTheSizeAudioManager::mGuessTouchDownOgg);
    type.field("mGuessWinOgg", &GuessTheSizeAudioManager::mGuessWinOgg);
    type.field("mGuessLoseOgg", &GuessTheSizeAudioManager::mGuessLoseOgg);
    type.field("mGuessGameOverOgg", &GuessTheSizeAudioManager::mGuessGameOverOgg);
}
RIPPLE_TYPE(GuessTheSizeAudioManager);

void GuessTheSizeAudioManager::onCreated() {
    instance = this;
    object().keepAcrossLoads();
}

void GuessTheSizeAudioManager::onDestroyed() {
    // If another instance has registered itself since, it stays registered.
    if (instance == this) instance = nullptr;
}

// There is one source, so a new sound cuts off the one before. Without a guess manager nothing
// plays, whereas a missing MusicManager does not silence the game.
void GuessTheSizeAudioManager::playAudio(const AssetPath& ac) {
    UIGuessManager* m = UIGuessManager::instance.get();
    AudioSource* source = getComponent<AudioSource>();
    if (!m || !m->isMusicOn || !source) return;
    if (MusicManager* music = MusicManager::instance.get(); music && !music->IsMusicOn()) return;
    source->stop();
    source->clip = ac;
    source->play();
}

// ---------------------------------------------------------------- the star hook

void UIGuessGetStar::describe(Type<UIGuessGetStar>& type) {
    type.method("CallShakeScreen", &UIGuessGetStar::CallShakeScreen);
}
RIPPLE_TYPE(UIGuessGetStar);

// The two screens are handled independently and both may shake; the star sound belongs to the
// wheel alone.
void UIGuessGetStar::CallShakeScreen() {
    if (UIGuessMainPanel* guess = UIGuessMainPanel::instance.get()) guess->ShakeScreen();
    if (UIBigWheelMainPanel* wheel = UIBigWheelMainPanel::SharedBigWheelMain()) {
        wheel->ShakeScreen();
        MusicManager* music = MusicManager::instance.get();
        // The size test keeps the index inside the list: a list too short for it means a shake
        // without a sound.
        if (music && music->BigWheelAudios.size() > UIBigWheelMainPanel::BigWheelGetStar)
            music->PlayBigWheelAudio(music->BigWheelAudios[UIBigWheelMainPanel::BigWheelGetStar]);
    }
}
