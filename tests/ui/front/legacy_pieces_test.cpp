// The legacy panel manager, the display-model holder (and its indexes out of
// range) and the currency confirmation.
#include "engine/core/log.h"
#include "engine/data/templates.h"
#include "engine/storage/files.h"
#include "front_fixture.h"
#include "ui/front/legacy/cost_currency_listener.h"
#include "ui/front/legacy/kq_ui_manager.h"
#include "ui/front/legacy/kq_ui_test.h"

namespace {

// Writes bare templates whose object name equals their path, so a clone's name tells which
// template it came from.
class LegacyTest : public FrontTest {
protected:
    LegacyTest() {
        // Non-fatal checks, because GoogleTest's ASSERT macros return from the function and cannot
        // be used in a constructor.
        for (const char* name : {"Boat1", "Boat2", "Pet0", "Pet1", "Pet2", "UI/Legacy"})
            EXPECT_TRUE(files::writeAtomic(contentDir.path() + "/templates/" + name + ".xml",
                                           std::string("<Object name=\"") + name + "\"/>"));
        content::clearCache();
    }
};

TEST_F(LegacyTest, TheLegacyManagerPoolsWhatItShowsAndWhatItHides) {
    SceneObject& root = SceneObject::create("Root");
    auto& legacy = SceneObject::create("Legacy").addComponent<KqUIManager>();
    legacy.UIRoot = root;

    // An unknown panel leaves neither a list entry nor an empty object under the root.
    legacy.ShowPanel("NoSuchPanel", 10);
    EXPECT_TRUE(legacy.showUIList.empty());
    EXPECT_EQ(root.childCount(), 0);

    legacy.ShowPanel("Legacy", 10);
    SceneObject* shown = legacy.GetPanel("Legacy");
    ASSERT_NE(shown, nullptr);
    // The depth is negated into z, so depth 10 places the panel at -10.
    EXPECT_EQ(shown->localPosition(), glm::vec3(0, 0, -10));
    EXPECT_EQ(legacy.GetTopPanel(), shown);

    // A child of the root never shown through the manager is pooled when hidden.
    SceneObject& stray = SceneObject::create("Stray", &root);
    legacy.HidePanel("Stray", false);
    EXPECT_EQ(legacy.GetPanel("Stray"), &stray);
    EXPECT_FALSE(stray.activeSelf());
    EXPECT_EQ(legacy.GetPanel(""), nullptr);
}

TEST_F(LegacyTest, DisplayModelsOutsideTheListsGiveNone) {
    auto& holder = SceneObject::create("Holder").addComponent<KqUITest>();
    holder.Boats = {TemplateRef("Boat1"), TemplateRef("Boat2")};
    holder.Pets = {TemplateRef("Pet0"), TemplateRef("Pet1"), TemplateRef("Pet2")};

    ASSERT_NE(holder.GetBoatModelByLevel(2), nullptr);
    // Levels count from 1, so level 2 is Boats[1].
    EXPECT_EQ(holder.GetBoatModelByLevel(2)->name(), "Boat2(Clone)");
    // A full pet ID is taken back to an index, 33 - 31 = 2, while a small number such as 2 is used
    // as the index itself. Both give Pets[2].
    EXPECT_EQ(holder.GetPetModelByID(33)->name(), "Pet2(Clone)");
    EXPECT_EQ(holder.GetPetModelByID(2)->name(), "Pet2(Clone)");

    LogCapture log;
    EXPECT_EQ(holder.GetBoatModelByLevel(0), nullptr);
    EXPECT_EQ(holder.GetBoatModelByLevel(3), nullptr);
    // 40 - 31 = 9 lies past the three pets, so the result is null rather than a neighbouring
    // model.
    EXPECT_EQ(holder.GetPetModelByID(40), nullptr);
    EXPECT_EQ(holder.GetPetModelByID(-1), nullptr);
    // No role models were given to this holder, so there is no highest one.
    EXPECT_EQ(holder.GetMaxRoleModel(), nullptr);
    EXPECT_TRUE(log.contains("no boat model for 0"));
}

TEST_F(LegacyTest, TheCurrencyConfirmationAnswersCodeHundredAtOnce) {
    CostCurrencyListener listener;
    std::vector<bool> answers;
    listener.OnCost(100, ItemID(1), 5, "", [&](bool yes) { answers.push_back(yes); });
    EXPECT_TRUE(answers.empty()) << "no message: no answer";
    listener.OnCost(100, ItemID(1), 5, "买", [&](bool yes) { answers.push_back(yes); });
    // Both callbacks write to the same list, so a single entry also shows that the first never
    // answered. No frame is stepped, so the answer comes before OnCost returns.
    EXPECT_EQ(answers, std::vector<bool>{true});
}

}  // namespace
