/*
 * Fills the list of sign-in days when the panel is enabled, growing it from a single pattern row
 * to one row per entry of the login manager's list. The panel reads the rewards and grants
 * nothing. Added rows stay in loginDataList, so a later enabling of the same panel reuses them.
 */
#include "ui/pages/seven_login_datas_panel.h"

#include <fmt/format.h>

#include "engine/canvas/graphics/text.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/pages/login_data_manager.h"
#include "ui/pages/page_sounds.h"
#include "ui/pages/reward_strip.h"

namespace {
constexpr int kDepth = 500;
}

void LoginDataUI::describe(Type<LoginDataUI>& type) {
    type.field("dayText", &LoginDataUI::dayText);
    // Refresh dereferences the reward row without a test, while the day label may be missing.
    type.field("rewardList", &LoginDataUI::rewardList).required();
}
RIPPLE_TYPE(LoginDataUI);

void LoginDataUI::Refresh(const LoginData& data, int i) {
    if (Text* label = dayText.get()) label->setText(fmt::format("第{}天", i + 1));
    reward_strip::show(*rewardList, data.rewardData);
}

void SevenLoginDatasPanel::describe(Type<SevenLoginDatasPanel>& type) {
    type.field("loginDataList", &SevenLoginDatasPanel::loginDataList).required();
    type.method("OnClickToExit", &SevenLoginDatasPanel::OnClickToExit);
    type.method("OnClose", &SevenLoginDatasPanel::OnClose);
}
RIPPLE_TYPE(SevenLoginDatasPanel);

void SevenLoginDatasPanel::Show() { pooled_panels::show(c_name, kDepth); }

void SevenLoginDatasPanel::onEnabled() {
    const std::vector<LoginData>& days = LoginDataManager::Get().loginDataList;
    // The first row is the pattern for the copies, so without it nothing can be built.
    if (loginDataList.empty() || !loginDataList.front()) return;
    for (size_t i = 0; i < days.size(); ++i) {
        // With one row in the template and seven days, i = 0 uses the pattern and i = 1 to 6 add a
        // copy each; the next enabling finds seven rows and adds none.
        if (i >= loginDataList.size()) {
            SceneObject& pattern = loginDataList.front()->object();
            // The pattern already shows day 1 when it is copied, so a new row carries those
            // contents until its own Refresh below replaces them.
            SceneObject& copy = clone(pattern, pattern.parent());
            loginDataList.push_back(copy.getComponent<LoginDataUI>());
        }
        if (LoginDataUI* row = loginDataList[i].get()) row->Refresh(days[i], static_cast<int>(i));
    }
}

void SevenLoginDatasPanel::OnClickToExit() {
    page_sounds::click();
    OnClose();
}

void SevenLoginDatasPanel::OnClose() { pooled_panels::hide(c_name, false); }
