// A button carrying one account function chosen in its template: change the
// nickname, redeem a gift code, open the mailbox or customer service. A click
// plays its sound and then runs the function. The nickname and gift-code kinds
// refuse an empty input with a floating tip; a typed text goes no further in
// this build. A gift code is never written to a log.
#pragma once

#include "engine/canvas/widgets/button.h"
#include "engine/data/templates.h"

template <class T>
class Type;
template <class E>
class Enum;
class BaseKqPanel;
class InputField;
class Text;
class EventSender;
class GameEvent;

enum class KqFuncType : uint8_t { None = 0, Nickname = 1, GiftCode = 2, Mailbox = 3, CustomerService = 4 };
void describe(Enum<KqFuncType>& e);

class KqFuncButton : public Button {
public:
    static void describe(Type<KqFuncButton>& type);

    AssetPath mClickClip;  ///< May be empty.
    Ref<InputField> mInput;
    Ref<Text> mMailNum;
    Ref<BaseKqPanel> mParentPanel;  ///< Found among the parents when created.
    KqFuncType mType = KqFuncType::None;
    Ref<SceneObject> rlMailNum;

    void DealNormal() { PlayClickSound(); }
    void PlayClickSound();
    void OnUpdateNickname();
    void OnCommitCDKey();
    void OnShowMail() {}
    void ShowKefu() {}
    void OnEmailChanged(const EventSender&, GameEvent&) {}
    /// A nickname change answered: the parent panel hears the result and, on success, closes.
    void UpdateResult(bool result);

private:
    void onCreated() override;
    void onDestroyed() override;
    /// The tip for an empty input; true when the input held text.
    bool refuseEmpty(const char* tip);
};
