/*
 * Checks the pass over a content folder that collects every problem as file, line and message
 * instead of stopping at the first. One test runs it on fixtures with deliberate mistakes, the
 * other on the game's own content. A rule registered here runs in both, since registered rules
 * belong to the whole program.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "engine/scene/world.h"
#include "probe_components.h"

namespace {

int lateRuleRuns = 0;
// Registered when the program starts, so no test has to call it. It reports a made-up problem and
// counts its runs.
RIPPLE_CONTENT_RULE(probeRule, [](const std::string& root, ContentErrors& errors) {
    ++lateRuleRuns;
    errors.add("roads/probe.road", 4, "a rule added from its own file");
});

}  // namespace

TEST(ContentCheck, ReportsEveryProblemUnderAFolderAndRunsAddedRules) {
    World world;
    const int runsBefore = lateRuleRuns;  // other tests may run every rule too
    ContentErrors errors = content::checkAll(fixtureFolder());
    std::string text = errors.text();
    // Where only the place matters, the expected text ends after the line number, leaving the
    // wording free to change.
    for (const char* expected : {
             "templates/Broken/UnknownType.xml:2: no component type ProbeLabl",
             "templates/Broken/UnknownField.xml:3: no field txet",
             "templates/Broken/UnknownMethod.xml:5: no method OnClickResum on ProbePausePanel",
             "templates/Broken/UnknownAsset.xml:2:",
             "templates/Broken/UnknownTemplate.xml:2:",
             "templates/Broken/UnknownReference.xml:2:",
             "templates/Broken/MissingField.xml:2:",
             "templates/Broken/UnknownParameter.xml:2:",
             "templates/Broken/LeavesContent.xml:2:",
             "templates/Broken/BadValue.xml:2:",
             "tables/ArrayOfProbeReward.xml:4: no field cuont on ProbeReward (did you mean count?)",
             "roads/probe.road:4: a rule added from its own file",
         })
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // Sound files must not be mentioned at all.
    EXPECT_EQ(text.find("PausePanel_new.xml"), std::string::npos) << text;
    EXPECT_EQ(text.find("Front.xml"), std::string::npos) << text;
    for (const ContentProblem& p : errors.problems())
        EXPECT_FALSE(p.file.starts_with("templates/Kit/")) << "the kit itself is sound: " << p.text();
    // One check runs an added rule exactly once.
    EXPECT_EQ(lateRuleRuns, runsBefore + 1);
}

TEST(ContentCheck, TheGamesOwnContentIsSound) {
    // The variable names the source folder; without it the content is looked for under the working
    // directory.
    const char* source = std::getenv("RIPPLE_SOURCE");
    std::filesystem::path folder = std::filesystem::path(source ? source : ".") / "content";
    if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no content folder yet";
    World world;
    ContentErrors errors = content::checkAll(folder.string());
    // Rules added by tests report made-up problems; only the content's own count.
    std::string text;
    for (const ContentProblem& p : errors.problems())
        if (p.file != "roads/probe.road") text += p.text() + "\n";
    // Comparing with empty text makes a failure print each problem found.
    EXPECT_EQ(text, "");
}
