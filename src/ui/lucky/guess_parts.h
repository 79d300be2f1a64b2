// The guess game's small parts: its marquee lamps and their opening, the
// flickering card, the intro screen, its sound player and a star's shake hook.
#pragma once

#include <map>

#include <glm/glm.hpp>

#include "engine/core/routine.h"
#include "engine/data/templates.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class Text;
class UiImage;

/// One marquee lamp; its picture is the child "Point".
class PaoMaDeng : public Component {
public:
    static void describe(Type<PaoMaDeng>& type);
    static constexpr const char* altasname_flash = "daxiao_paomadeng_zhuangtai1";
    static constexpr const char* altasname_unflash = "daxiao_paomadeng_zhuangtai2";

    int mStartColorId = 0;
    bool mStartFlash = false;
    Ref<UiImage> point;
    int colorcount = 0, curColorId = 0;
    bool curFlash = false;
    bool fromChoosedtoChoosing = false;
    glm::vec4 oriColor{1};

    bool getStartFlash() const { return mStartFlash; }
    void ResetColor();
    void ChangeFlash(bool flash);
    /// The next colour of the table; after the last comes the first.
    void ChangeColor();

private:
    void onCreated() override;
    void onEnabled() override;
    void onUpdate() override;
    void tint(int colour);
};

/// The lamp ring: children "PMDeng_" + i light up one by one when it starts.
class PaoMaDengsBegin : public Component {
public:
    static void describe(Type<PaoMaDengsBegin>& type);
    static inline Ref<PaoMaDengsBegin> instance;
    bool doingPaoMaDengsBegin = true;
    float BeginSpeed = 0, LightSpeed = 0;  ///< s a lamp in the two passes
    std::map<int, Ref<PaoMaDeng>> PaoMaDengs;

    static PaoMaDengsBegin* SharedPaoMaDengsBegin() { return instance.get(); }

private:
    void onCreated() override;
    void onDestroyed() override;
    void onStart() override;
    Routine begin();
};

/// The playing card: a value and a suit in two corners.
class PuKePai : public Component {
public:
    static void describe(Type<PuKePai>& type);
    Ref<Text> NumLT, NumRB;
    Ref<UiImage> HuaSeLT, HuaSeRB;

    void ShowNum(int num, glm::vec4 c);
    void ShowHuaSe(int hsId);
    static glm::vec4 GetHuaSeColor(int hsId);

private:
    void onUpdate() override;
};

/// The intro: each showing plays "guessbegin", whose end opens the game.
class GuessBeginPanel : public Component {
public:
    static void describe(Type<GuessBeginPanel>& type);
    static constexpr const char* Name = "GuessBeginPanel";
    static constexpr int kGameDepth = 500;  ///< above the topmost screen
    static void Show();
    void PlayEnd();

private:
    void onEnabled() override;
};

/// The game's sounds, on their own source; they play only while the manager's music is on.
class GuessTheSizeAudioManager : public Component {
public:
    static void describe(Type<GuessTheSizeAudioManager>& type);
    static inline Ref<GuessTheSizeAudioManager> instance;
    AssetPath mGuessButtonOgg, mGuessTouchDownOgg, mGuessWinOgg, mGuessLoseOgg, mGuessGameOverOgg;

    static GuessTheSizeAudioManager* SharedGuessTheSizeAudioManager() { return instance.get(); }
    void playAudio(const AssetPath& ac);

private:
    void onCreated() override;
    void onDestroyed() override;
};

/// Called by a lit star's animation: shakes the open guess and wheel screens.
class UIGuessGetStar : public Component {
public:
    static void describe(Type<UIGuessGetStar>& type);
    void CallShakeScreen();
};
