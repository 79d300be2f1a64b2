// The week at a glance ("LoginViewPanel_new"): one row per day of the
// sign-in cycle with its rewards. The template holds at least one row;
// rows are added as copies of the first.
#pragma once

#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;
struct LoginData;

/// One row: the day's label and its reward cells.
class LoginDataUI : public Component {
public:
    static void describe(Type<LoginDataUI>& type);
    Ref<Text> dayText;
    Ref<SceneObject> rewardList;
    /// Row `i` (from 0) reads "第{i+1}天".
    void Refresh(const LoginData& data, int i);
};

class SevenLoginDatasPanel : public Component {
public:
    static void describe(Type<SevenLoginDatasPanel>& type);
    static constexpr const char* c_name = "LoginViewPanel_new";

    std::vector<Ref<LoginDataUI>> loginDataList;  ///< At least one row.

    static void Show();
    void OnClickToExit();
    void OnClose();

private:
    void onEnabled() override;
};
