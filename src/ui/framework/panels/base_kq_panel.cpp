/*
 * Opens and closes panels through the panel manager and plays their enter and exit animations.
 * StartPanelForResult makes the opener leave if the bundle asks for it, writes the request code,
 * the opener and the panel name into the bundle, and hands it to the manager; OnResume of the
 * opened panel reads the code and name back. Closing goes through finish, which plays the exit,
 * kills the panel and lets a departed opener enter again, while OnPause reports the result. Panels
 * play clones, so a run leaves the descriptions in the bundle and the common settings unchanged.
 */
#include "ui/framework/panels/base_kq_panel.h"

#include "engine/data/type.h"
#include "foundation/logs/log.h"
#include "meta/music_manager.h"
#include "ui/framework/panels/ui_manager.h"

// The names stand in the order of the enumerator values, 0 to 4. `leaves` also depends on that
// order: a new value above Nothing counts as leaving.
void describe(Enum<PanelOperator>& e) {
    e.sequence({"未定义", "无", "隐藏", "销毁", "动画_重置"})
        .alias("Undefined", PanelOperator::Undefined)
        .alias("Nothing", PanelOperator::Nothing)
        .alias("Hide", PanelOperator::Hide)
        .alias("Destroy", PanelOperator::Destroy)
        .alias("AnimationReset", PanelOperator::AnimationReset);
}

namespace {
/// Hide, destroy or reset: the opener leaves.
bool leaves(PanelOperator op) { return static_cast<int>(op) > static_cast<int>(PanelOperator::Nothing); }

void playAtOrigin(const AssetPath& clip) {
    if (!clip.path.empty()) MusicManager::PlayAudioClip(clip, glm::vec3(0), 1);
}

std::shared_ptr<Bundle>& commonSetting() {
    // Made on first use and shared by the whole program, so a change through the setters reaches
    // any bundle without a playable animation of its own the next time it is asked.
    static std::shared_ptr<Bundle> setting = std::make_shared<Bundle>();
    return setting;
}
}  // namespace

// ---------------------------------------------------------------- bundles

std::shared_ptr<PanelAniParam> Bundle::GetInAni() const {
    // A new bundle's description is empty and cannot execute, so it falls through to the common
    // one. That one is returned unchecked and may be empty as well, so callers still have to ask
    // CanExecute.
    if (mInAniParam && mInAniParam->CanExecute()) return mInAniParam;
    return ProjectUISettings::Param()->mInAniParam;
}

std::shared_ptr<PanelAniParam> Bundle::GetOutAni() const {
    if (mOutAniParam && mOutAniParam->CanExecute()) return mOutAniParam;
    return ProjectUISettings::Param()->mOutAniParam;
}

const std::shared_ptr<Bundle>& ProjectUISettings::Param() { return commonSetting(); }
// Must not be null: leavingExit and finish call through the result of GetInAni without a check
// when isRevertAniOnClose is set.
void ProjectUISettings::SetInAni(std::shared_ptr<PanelAniParam> inAni) {
    commonSetting()->mInAniParam = std::move(inAni);
}
void ProjectUISettings::SetOutAni(std::shared_ptr<PanelAniParam> outAni) {
    commonSetting()->mOutAniParam = std::move(outAni);
}

// ---------------------------------------------------------------- the panel

void KqBasePanel::describe(Type<KqBasePanel>& type) { type.field("PageNameZH", &KqBasePanel::PageNameZH); }
RIPPLE_TYPE(KqBasePanel);

void BaseKqPanel::describe(Type<BaseKqPanel>& type) {
    type.base<KqBasePanel>();
    type.field("_canUseInAni", &BaseKqPanel::_canUseInAni);
    type.field("_canUseOutAni", &BaseKqPanel::_canUseOutAni);
    type.field("_PanelName", &BaseKqPanel::_PanelName);
    type.field("mCloseClip", &BaseKqPanel::mCloseClip);
    type.field("mShowClip", &BaseKqPanel::mShowClip);
    type.field("needSendPageLog", &BaseKqPanel::needSendPageLog);
    type.method("OnClose", &BaseKqPanel::OnClose);
}
RIPPLE_TYPE(BaseKqPanel);

const std::string& BaseKqPanel::PanelName() {
    if (_PanelName.empty()) {
        std::string name = object().name();
        constexpr std::string_view clone = "(Clone)";
        // "ShopPanel(Clone)" becomes "ShopPanel". The name is kept in `_PanelName`, so renaming
        // the object later has no effect until OnResume sets the field again.
        if (name.ends_with(clone)) name.resize(name.size() - clone.size());
        _PanelName = std::move(name);
    }
    return _PanelName;
}

const std::shared_ptr<Bundle>& BaseKqPanel::GetBundle() {
    if (!mBundle) mBundle = std::make_shared<Bundle>();
    return mBundle;
}

void BaseKqPanel::KillPanel(bool destroy) {
    if (UIManager* ui = UIManager::instance.get()) ui->_HidePanel(PanelName(), destroy);
}

void BaseKqPanel::StartPanel(const std::string& toPanelName, std::shared_ptr<Bundle> bundle) {
    // The code -1 means that no result is wanted: OnPause reports only codes of 1 and above.
    StartPanelForResult(-1, toPanelName, std::move(bundle));
}

std::shared_ptr<PanelAniParam> BaseKqPanel::leavingExit() {
    const std::shared_ptr<Bundle>& own = GetBundle();
    std::shared_ptr<PanelAniParam> exit = own->GetOutAni();
    // Reversing the enter animation takes precedence over the common exit, but not over an exit of
    // the bundle's own. Revert(true) works on a copy, so the bundle can still play its enter
    // forwards later.
    if (own->isRevertAniOnClose && !(own->mOutAniParam && own->mOutAniParam->CanExecute()))
        exit = own->GetInAni()->Revert(true);
    // The common default is empty: what cannot play counts as no animation.
    return exit && exit->CanExecute() ? exit : nullptr;
}

void BaseKqPanel::StartPanelForResult(int requestCode, const std::string& toPanelName,
                                      std::shared_ptr<Bundle> bundle) {
    UIManager* ui = UIManager::instance.get();
    // Without a bundle, a panel the manager already has is reopened with the bundle it holds,
    // including that bundle's operator and parameters; otherwise a new one with the defaults is
    // used.
    if (!bundle) {
        SceneObject* pooled = ui ? ui->GetPanel(toPanelName) : nullptr;
        BaseKqPanel* target = pooled ? pooled->getComponent<BaseKqPanel>() : nullptr;
        bundle = target ? target->GetBundle() : std::make_shared<Bundle>();
    }
    const PanelOperator op = bundle->panelOperator;
    if (leaves(op)) {
        std::shared_ptr<PanelAniParam> exit = leavingExit();
        if (exit) {
            // The exit ends later, when this panel may already be destroyed, so the callback holds
            // a Ref and checks it. It ignores its argument: with exit animations switched off it
            // is called at once with false, and the panel must still go.
            Ref<BaseKqPanel> self(this);
            PlayExitAni(exit, false, [self, op](bool) {
                BaseKqPanel* panel = self.get();
                if (!panel) return;
                if (op == PanelOperator::AnimationReset) {
                    // Back to the exit's starting pose, without hiding. `mOutAni` can be null here
                    // because a switched-off exit never attaches one.
                    if (panel->mOutAni) panel->mOutAni->ResetToBegin();
                } else {
                    panel->KillPanel(op == PanelOperator::Destroy);
                }
            });
        } else if (op != PanelOperator::AnimationReset) {
            // With nothing to play, the panel goes at once, before the new one is shown. A reset
            // has nothing to undo then.
            KillPanel(op == PanelOperator::Destroy);
        }
    }
    // These three overwrite whatever a reused bundle held, so the opened panel sees the present
    // opener and request. They must be in place before _ShowPanel hands the bundle over.
    bundle->AddParam(requestCodeParamKey, requestCode);
    bundle->AddParam(fromPanelParamKey, Ref<BaseKqPanel>(this));
    bundle->AddParam(panelNameParamKey, toPanelName);
    if (ui) ui->_ShowPanel(toPanelName, bundle);
}

void BaseKqPanel::finish(bool destroyPanel) {
    // Held by value, because KillPanel below may destroy this panel and its `mBundle` while the
    // rest of the method still needs the bundle.
    std::shared_ptr<Bundle> bundle = GetBundle();
    if (!bundle->allowVisiableChangeAtAniState && IsPlayEnterAni()) {
        Log::w("该面板还处于展示动画中，不能执行显示操作");
        return;
    }
    // Without useOutAni the method ends here, so the opener plays no enter animation either.
    if (!bundle->useOutAni) {
        KillPanel(destroyPanel);
        return;
    }
    std::shared_ptr<PanelAniParam> inAni = bundle->GetInAni();
    // The reversed enter is chosen only if the opener left for this panel; a panel opened over one
    // that stayed uses its normal exit.
    std::shared_ptr<PanelAniParam> exit =
        bundle->isRevertAniOnClose && inAni->CanExecute() && leaves(bundle->panelOperator)
            ? inAni->Revert(true)
            : bundle->GetOutAni();
    if (exit && exit->CanExecute()) {
        Ref<BaseKqPanel> self(this);
        PlayExitAni(exit, false, [self, destroyPanel](bool) {
            if (BaseKqPanel* panel = self.get()) panel->KillPanel(destroyPanel);
        });
    } else {
        KillPanel(destroyPanel);
    }
    // From here on the opener is brought back, alongside the exit that has just started. An opener
    // that stayed in place needs no enter animation.
    if (!leaves(bundle->panelOperator)) return;
    BaseKqPanel* opener = bundle->GetParam<Ref<BaseKqPanel>>(fromPanelParamKey, {}).get();
    if (!opener) return;
    const std::shared_ptr<Bundle>& theirs = opener->GetBundle();
    std::shared_ptr<PanelAniParam> theirOut = theirs->GetOutAni();
    if (theirs->isRevertAniOnClose && theirOut->CanExecute())
        opener->PlayEnterAni(theirOut->Revert(true));
    else
        opener->PlayEnterAni(theirs->GetInAni());
}

void BaseKqPanel::PlayEnterAni(const std::shared_ptr<PanelAniParam>& ani, bool) {
    if (!ani || !CanUseInAni() || IsPlayEnterAni()) return;
    const bool exitPlaying = IsPlayExitAni();
    // False drops the exit's callback, so a hide or destroy waiting for its end no longer happens
    // and the panel stays.
    if (exitPlaying) mOutAni->ForceAniEnd(false);
    mInAni = ani->Clone();
    mInAni->SetTarget(Ref<SceneObject>(&object()));
    // Needs the target set above, since shakes read its present pose, and fills in the end values
    // that ResetToEnd uses.
    mInAni->ValidateProperty();
    const std::shared_ptr<Bundle>& bundle = GetBundle();
    // OnResume raises the counter after this call, so the first show sees 0 and plays; a later one
    // sees 1 or more and jumps to the end pose.
    if (bundle->mInAniParam && bundle->mInAniParam->isOnlyCreate && panelShownTimes > 0) {
        mInAni->ResetToEnd();
        return;
    }
    mInAni->ExecuteAni("OnResume", this, exitPlaying, nullptr);
}

void BaseKqPanel::PlayExitAni(const std::shared_ptr<PanelAniParam>& ani, bool, CallBack_Void_B mOnResult) {
    if (!CanUseOutAni()) {
        // The callback often carries the hide or destroy, so it runs even when no animation is
        // allowed.
        if (mOnResult) mOnResult(false);
        return;
    }
    if (!ani || IsPlayExitAni()) return;
    // Read before ForceAniEnd, which clears the playing state; it tells ExecuteAni that the panel
    // may be standing midway.
    const bool animating = IsPlayEnterAni() || IsPlayExitAni();
    if (IsPlayEnterAni()) mInAni->ForceAniEnd(false);
    mOutAni = ani->Clone();
    mOutAni->SetTarget(Ref<SceneObject>(&object()));
    mOutAni->ValidateProperty();
    mOutAni->ExecuteAni("finish", this, animating, std::move(mOnResult));
}

// ---------------------------------------------------------------- lifecycle

void BaseKqPanel::OnCreate(std::shared_ptr<Bundle> bundle) {
    playAtOrigin(mShowClip);
    mBundle = std::move(bundle);
    panelShownTimes = 0;
}

void BaseKqPanel::OnResume() {
    std::shared_ptr<Bundle> bundle = GetBundle();
    // Runs first so that a concrete panel can still change the bundle's animations before they are
    // read below.
    PrepareAnimation(bundle);
    mReqCode = bundle->GetParam<int>(requestCodeParamKey, -1);
    // An empty name is fine: PanelName then derives it from the object again.
    _PanelName = bundle->GetParam<std::string>(panelNameParamKey, "");
    if (bundle->useInAni) PlayEnterAni(bundle->GetInAni());
    ++panelShownTimes;
}

void BaseKqPanel::OnPause() {
    if (mReqCode < 1 || !mBundle) return;
    // The opener may be gone (destroyed when this one opened): then nobody hears.
    if (BaseKqPanel* opener = mBundle->GetParam<Ref<BaseKqPanel>>(fromPanelParamKey, {}).get())
        opener->OnPanelResult(mReqCode, resultCode);
}

void BaseKqPanel::OnClose() { playAtOrigin(mCloseClip); }
