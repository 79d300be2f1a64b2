// The panel manager: pool, stack, depth, events, the back key, and panels
// that show or hide others (or themselves) from their own hooks and callbacks.
#include "ui/framework/panels/ui_manager.h"

#include <vector>

#include "engine/data/type.h"
#include "ui/framework/ui_fixture.h"

/// A panel component that records its hooks and can call the manager from them.
class PanelProbe : public Component {
public:
    static void describe(Type<PanelProbe>& type) { type.method("OnClose", &PanelProbe::OnClose); }
    static inline std::vector<std::string> log;

    std::function<void()> whenEnabled, whenDisabled;
    int closes = 0;

    void OnClose() {
        ++closes;
        UIManager::instance->HidePanel(UIManager::GetPanelPrefabName(&object()), false);
    }

private:
    void onEnabled() override {
        log.push_back("+" + UIManager::GetPanelPrefabName(&object()));
        if (auto call = whenEnabled) call();
    }
    void onDisabled() override {
        log.push_back("-" + UIManager::GetPanelPrefabName(&object()));
        if (auto call = whenDisabled) call();
    }
};
RIPPLE_TYPE(PanelProbe);

namespace {

class PanelTest : public UiTest {
protected:
    PanelTest() {
        PanelProbe::log.clear();
        manager->subscribePanelEvent([this](const std::string& name, bool shown, const auto& stack) {
            events.push_back((shown ? "show " : "hide ") + name + " " + std::to_string(stack.size()));
        });
    }
    std::vector<std::string> stackNames() {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& p : manager->showUIList)
            names.push_back(UIManager::GetPanelPrefabName(p.get()));
        return names;
    }
    PanelProbe& probe(const std::string& name) {
        return *manager->GetPanel(name)->getComponent<PanelProbe>();
    }
    /// The panels go while `events` still lives: their hide hooks report to it.
    ~PanelTest() override {
        for (SceneObject* root : std::vector<SceneObject*>(world.roots().begin(), world.roots().end()))
            destroyImmediate(*root);
    }
    std::vector<std::string> events;
};

using Names = std::vector<std::string>;

TEST_F(PanelTest, ShowingStacksPoolsAndPlacesAtDepth) {
    manager->ShowPanel("PanelA", 100);
    manager->ShowPanel("PanelB", 500);
    SceneObject* a = manager->GetPanel("PanelA");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->parent(), root);
    EXPECT_EQ(a->name(), "PanelA(Clone)");
    EXPECT_EQ(a->localPosition(), glm::vec3(0, 0, -100));
    EXPECT_EQ(manager->GetTopPanelZ(), 500);
    EXPECT_EQ(manager->GetTopPanel(1), a);
    EXPECT_EQ(manager->GetTopPanel(2), nullptr);

    // Shown again while stacked: one panel, drawn last, but its stack place stays.
    manager->ShowPanel("PanelA", 300);
    EXPECT_EQ(manager->GetPanel("PanelA"), a);
    EXPECT_EQ(a->localPosition(), glm::vec3(0, 0, -300));
    EXPECT_EQ(root->child(root->childCount() - 1), a);
    EXPECT_EQ(stackNames(), (Names{"PanelA", "PanelB"}));
    EXPECT_EQ(events, (Names{"show PanelA 1", "show PanelB 2", "show PanelA 2"}));
}

TEST_F(PanelTest, HidingKeepsOrDestroysAndMissingNamesAreQuiet) {
    manager->ShowPanel("Nothing", 10);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(manager->showUIList.empty());

    manager->ShowPanel("PanelA", 10);
    SceneObject* a = manager->GetPanel("PanelA");
    probe("PanelA").closes = 7;  // state a pooled panel keeps
    manager->HidePanel("PanelA", false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(manager->showUIList.empty());
    manager->ShowPanel("PanelA", 20);
    EXPECT_EQ(manager->GetPanel("PanelA"), a);
    EXPECT_EQ(probe("PanelA").closes, 7);

    manager->HidePanel("PanelA", true);
    steps(1);
    manager->ShowPanel("PanelA", 20);
    EXPECT_NE(manager->GetPanel("PanelA"), nullptr);
    EXPECT_EQ(probe("PanelA").closes, 0);

    manager->HidePanel("Ghost", false);
    EXPECT_EQ(events.back(), "hide Ghost 1");
}

TEST_F(PanelTest, PreparedPanelsAreInactiveUnstackedAndSilent) {
    manager->PrefarePanel("PanelA");
    SceneObject* a = manager->GetPanel("PanelA");
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->localPosition().z, 1);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(PanelProbe::log.empty());  // its hooks wait for the first show

    // Turning a stacked panel off with isEnable false leaves it stacked.
    manager->ShowPanel("PanelA", 5);
    manager->ShowPanel("PanelA", false, 9);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->localPosition().z, -9);
    EXPECT_EQ(stackNames(), (Names{"PanelA"}));
}

TEST_F(PanelTest, ChildrenOfTheRootServeAsTemplatesOrAreAdopted) {
    SceneObject& placed = SceneObject::create("Placed", root);
    placed.addComponent<RectTransform>();
    SceneObject& hidden = SceneObject::create("Hidden", root);
    hidden.addComponent<RectTransform>();

    manager->ShowPanel("Placed", 10);  // copied; the original stays where it is
    SceneObject* copy = manager->GetPanel("Placed");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &placed);
    EXPECT_EQ(copy->name(), "Placed(Clone)");
    EXPECT_TRUE(placed.activeSelf());

    manager->HidePanel("Hidden", false);  // adopted as it is
    EXPECT_EQ(manager->GetPanel("Hidden"), &hidden);
    EXPECT_FALSE(hidden.activeSelf());
}

TEST_F(PanelTest, MovedPanelsLeaveTheStackAndComeBackOnShow) {
    manager->ShowPanel("PanelA", 10);
    manager->MovePanel("PanelA", 99999);
    SceneObject* a = manager->GetPanel("PanelA");
    EXPECT_EQ(a->localPosition(), glm::vec3(99999, 0, -10));
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(manager->showUIList.empty());
    manager->ShowPanel("PanelA", 10);
    EXPECT_EQ(a->localPosition(), glm::vec3(0, 0, -10));
    EXPECT_EQ(stackNames(), (Names{"PanelA"}));
}

TEST_F(PanelTest, BackKeyAsksOnlyTheTopOfTheStack) {
    manager->ShowPanel("PanelA", 1);
    manager->ShowPanel("PanelB", 2);
    manager->ShowPanel("PanelA", 3);  // drawn on top, yet B is still the top of the stack
    queue.push({.kind = InputEventKind::Back});
    steps(1);
    EXPECT_EQ(probe("PanelB").closes, 1);
    EXPECT_EQ(probe("PanelA").closes, 0);
    EXPECT_EQ(stackNames(), (Names{"PanelA"}));
    queue.push({.kind = InputEventKind::Back});
    steps(1);
    EXPECT_TRUE(manager->showUIList.empty());
    queue.push({.kind = InputEventKind::Back});
    steps(1);  // an empty stack asks nobody
    EXPECT_EQ(probe("PanelA").closes, 1);
}

TEST_F(PanelTest, PanelsShownOrHiddenFromHooksAndCallbacks) {
    // A's first enable opens B: B lands above A on the stack, each once.
    manager->PrefarePanel("PanelA");
    probe("PanelA").whenEnabled = [this] { manager->ShowPanel("PanelB", 20); };
    manager->ShowPanel("PanelA", 10);
    EXPECT_EQ(stackNames(), (Names{"PanelB", "PanelA"}));

    // A panel that hides itself while being shown stays hidden and unstacked.
    manager->PrefarePanel("PanelC");
    probe("PanelC").whenEnabled = [this] { manager->HidePanel("PanelC", false); };
    manager->ShowPanel("PanelC", 30);
    EXPECT_FALSE(manager->GetPanel("PanelC")->activeSelf());
    EXPECT_EQ(stackNames(), (Names{"PanelB", "PanelA"}));

    // B's hide opens C again from its disable hook; C no longer hides itself.
    probe("PanelC").whenEnabled = nullptr;
    probe("PanelB").whenDisabled = [this] { manager->ShowPanel("PanelC", 40); };
    manager->HidePanel("PanelB", false);
    EXPECT_EQ(stackNames(), (Names{"PanelA", "PanelC"}));

    // A panel destroyed from its own disable hook: the pool forgets it once.
    probe("PanelA").whenDisabled = [this] { manager->HidePanel("PanelA", true); };
    manager->HidePanel("PanelA", false);
    EXPECT_EQ(manager->GetPanel("PanelA"), nullptr);
    EXPECT_EQ(stackNames(), (Names{"PanelC"}));

    // An event listener that shows a panel sees the new stack; the nested event follows.
    events.clear();
    int nested = manager->subscribePanelEvent([this](const std::string& name, bool shown, const auto&) {
        if (name == "PanelC" && !shown) manager->ShowPanel("PanelB", 50);
    });
    manager->HidePanel("PanelC", false);
    manager->unsubscribePanelEvent(nested);
    EXPECT_EQ(events, (Names{"hide PanelC 0", "show PanelB 1"}));
    EXPECT_EQ(stackNames(), (Names{"PanelB"}));
}

TEST_F(PanelTest, PrefabNamesAndContainers) {
    manager->ShowPanel("PanelA", 1);
    SceneObject* a = manager->GetPanel("PanelA");
    SceneObject& deep = SceneObject::create("Deep", &SceneObject::create("Inner", a));
    EXPECT_EQ(manager->GetContainerPanel(&deep), a);
    EXPECT_EQ(manager->GetContainerPanel(root), nullptr);
    EXPECT_EQ(UIManager::GetPanelPrefabName(a), "PanelA");
    EXPECT_EQ(UIManager::GetPanelPrefabName(nullptr), "");
}

struct Impl {
    int value = 3;
};
struct Other {};

TEST_F(PanelTest, InterfaceRegistryMakesOneInstance) {
    EXPECT_EQ(UIManager::GetInterface<Impl>(), nullptr);
    UIManager::RegisterInterface<Impl>();
    auto first = UIManager::GetInterface<Impl>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, UIManager::GetInterface<Impl>());
    EXPECT_THROW(UIManager::GetInterface<Other>(), std::bad_cast);
}

}  // namespace
