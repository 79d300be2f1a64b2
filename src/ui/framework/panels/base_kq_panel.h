// A base for panels that open one another with a bundle of parameters,
// optionally asking for a result, and that play declarative enter and exit
// animations. Panels of this kind are shown and hidden through the panel
// manager's bundle variants (`UIManager::_ShowPanel`, `_HidePanel`), which
// call the lifecycle operations below.
//
//     auto bundle = std::make_shared<Bundle>();
//     bundle->panelOperator = PanelOperator::Hide;   // this panel leaves while the other shows
//     StartPanelForResult(3, "ShopPanel", bundle);   // OnPanelResult(3, code) when it hides
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "engine/data/templates.h"
#include "engine/scene/component.h"
#include "ui/framework/panels/panel_ani_param.h"

template <class T>
class Type;
template <class E>
class Enum;

/// What happens to the opening panel when another opens, or when this one closes.
enum class PanelOperator : uint8_t {
    Undefined = 0,
    Nothing = 1,
    Hide = 2,
    Destroy = 3,
    AnimationReset = 4,  ///< Plays its exit and then stands at its enter's start again.
};
void describe(Enum<PanelOperator>& e);

/// The parameters of one opening.
class Bundle {
public:
    bool allowVisiableChangeAtAniState = true;  ///< May show or close while an animation of it plays.
    bool isRevertAniOnClose = false;            ///< Closes with its enter animation reversed.
    std::shared_ptr<PanelAniParam> mInAniParam = std::make_shared<PanelAniParam>(true);
    std::shared_ptr<PanelAniParam> mOutAniParam = std::make_shared<PanelAniParam>(false);
    PanelOperator panelOperator = PanelOperator::Undefined;
    std::map<std::string, std::any> param;
    bool useInAni = false;
    bool useOutAni = false;

    template <class T>
    void AddParam(const std::string& key, T value) {
        param[key] = std::move(value);
    }
    /// The stored value, or `defaultVal` when `key` is absent; std::bad_any_cast when it is of another type.
    template <class T>
    T GetParam(const std::string& key, T defaultVal) const {
        auto it = param.find(key);
        return it == param.end() ? defaultVal : std::any_cast<T>(it->second);
    }
    bool HasParam(const std::string& key) const { return param.contains(key); }

    /// The own description when it can execute, else the common default.
    std::shared_ptr<PanelAniParam> GetInAni() const;
    std::shared_ptr<PanelAniParam> GetOutAni() const;
    std::shared_ptr<PanelAniParam>& AnimationIn() { return mInAniParam; }
    std::shared_ptr<PanelAniParam>& AnimationOut() { return mOutAniParam; }
};

/// The application's default enter and exit animations: empty until set.
class ProjectUISettings {
public:
    static const std::shared_ptr<Bundle>& Param();
    static void SetInAni(std::shared_ptr<PanelAniParam> inAni);
    static void SetOutAni(std::shared_ptr<PanelAniParam> outAni);
};

/// The page name and analytics hooks every screen component of the kit has.
class KqBasePanel : public Component {
public:
    static void describe(Type<KqBasePanel>& type);

    std::string PageNameZH;  ///< The page's display name.

    virtual void SendButtonLog(const std::string& /*buttonName*/, const std::string& /*remark*/) {}
    virtual void SendButtonLog(const std::string& /*pageName*/, const std::string& /*buttonName*/,
                               const std::string& /*remark*/) {}
    virtual void SendPageLog(const std::string& /*to*/, const std::string& /*remark*/) {}
    virtual void SendPageLog(const std::string& /*pageName*/, const std::string& /*to*/,
                             const std::string& /*remark*/) {}
};

class BaseKqPanel : public KqBasePanel {
public:
    static void describe(Type<BaseKqPanel>& type);

    static constexpr const char* requestCodeParamKey = "BASIC_REQ_CODE";     ///< int
    static constexpr const char* fromPanelParamKey = "BASIC_FROM_PANEL";     ///< Ref<BaseKqPanel>
    static constexpr const char* panelNameParamKey = "BASIC_PANEL_NAME";     ///< std::string
    static constexpr const char* isEnablePanelParamKey = "BASIC_IS_ENABLE";  ///< bool
    static constexpr const char* panelZOrderParamKey = "BASIC_Z_ORDER";      ///< int

    bool _canUseInAni = true;
    bool _canUseOutAni = true;
    std::string _PanelName;
    std::shared_ptr<Bundle> mBundle;
    AssetPath mCloseClip;                    ///< Played when asked to close; may be empty.
    std::shared_ptr<PanelAniParam> mInAni;   ///< The enter animation attached (a copy).
    std::shared_ptr<PanelAniParam> mOutAni;  ///< The exit animation attached (a copy).
    int mReqCode = -1;
    AssetPath mShowClip;  ///< Played when created; may be empty.
    bool needSendPageLog = false;
    int panelShownTimes = 0;  ///< Enabled shows since it was created.
    int resultCode = -1;      ///< Reported to the opener.

    /// Given by each concrete panel.
    virtual int PanelId() const = 0;

    bool CanUseInAni() const { return _canUseInAni; }
    bool CanUseOutAni() const { return _canUseOutAni; }
    /// `_PanelName`, or the object's name without "(Clone)" (then kept).
    const std::string& PanelName();

    /// The bundle, made when there is none.
    const std::shared_ptr<Bundle>& GetBundle();
    void SetBundle(std::shared_ptr<Bundle> bundle) { mBundle = std::move(bundle); }
    template <class T>
    T GetParam(const std::string& key, T defaultVal) const {
        return mBundle ? mBundle->GetParam<T>(key, std::move(defaultVal)) : defaultVal;
    }
    void SetResultCode(int code) { resultCode = code; }
    void _SetResultCode(int code) { resultCode = code; }
    bool IsPlayEnterAni() const { return mInAni && mInAni->IsPlaying(); }
    bool IsPlayExitAni() const { return mOutAni && mOutAni->IsPlaying(); }
    void KillPanel(bool destroy);

    // Opening others and closing.
    virtual void StartPanel(const std::string& toPanelName, std::shared_ptr<Bundle> bundle);
    virtual void StartPanelForResult(int requestCode, const std::string& toPanelName,
                                     std::shared_ptr<Bundle> bundle);
    /// Closes this panel, through its exit animation when the bundle asks for one.
    void finish(bool destroyPanel);
    void PlayEnterAni(const std::shared_ptr<PanelAniParam>& ani, bool fromCurrentState = false);
    void PlayExitAni(const std::shared_ptr<PanelAniParam>& ani, bool fromCurrentState,
                     CallBack_Void_B mOnResult);

    // Lifecycle, called by the manager's bundle variants.
    virtual void OnAniFinish(bool isInAni) {}
    virtual void OnAniStart(bool isInAni) {}
    virtual void OnBack() {}
    virtual void OnClose();
    virtual void OnCreate(std::shared_ptr<Bundle> bundle);
    virtual void OnFinish() {}
    virtual void OnFront() {}
    virtual void OnPanelResult(int requestCode, int resultCode) {}
    virtual void OnPause();
    virtual void OnResume();
    virtual void PrepareAnimation(const std::shared_ptr<Bundle>& bundle) {}

private:
    /// The exit a leaving opener plays: its bundle's, or its enter reversed.
    std::shared_ptr<PanelAniParam> leavingExit();
};
