// The content check's rules for the run display, on a broken copy of it.
#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "hud_fixture.h"

namespace {

class HudContentTest : public HudTest {
protected:
    void rewrite(const std::string& file, const std::string& from, const std::string& to) {
        const std::string path = contentDir.path() + "/templates/" + file;
        std::string text = *files::read(path);
        text = std::regex_replace(text, std::regex(from), to);
        ASSERT_TRUE(files::writeAtomic(path, text));
    }
};

TEST_F(HudContentTest, TheRunsWaitsAndPopupsAreChecked) {
    // The sprites are not built here; only this rule's findings count.
    std::string text = content::checkAll(contentDir.path()).text();
    for (const char* finding : {"callback_petRelay", "no entry for item", "HudPopup"})
        EXPECT_EQ(text.find(finding), std::string::npos) << text;
    rewrite("UI/GameRunPanel_new.xml", "onComplete=\"callback_petRelay\"", "");
    rewrite("UI/GameRunPanel_new.xml", "skillID=\"152\"", "skillID=\"999\"");
    rewrite("UI/Hud/CoinBurst.xml", "<HudPopup[^>]*>", "");
    text = content::checkAll(contentDir.path()).text();
    EXPECT_NE(text.find("never calls callback_petRelay"), std::string::npos) << text;
    EXPECT_NE(text.find("no entry for item 152"), std::string::npos) << text;
    EXPECT_NE(text.find("CoinBurst.xml: a popup without HudPopup"), std::string::npos) << text;
}

// A power timer or a gesture hint that shows a picture of another page makes the run read and
// hold that whole page (some 7.5 MiB): the run's templates, and the icons the display hands its
// power timers, are held to the run's pages.
TEST_F(HudContentTest, WhatARunShowsDrawsFromTheRunsPages) {
    const char* source = std::getenv("RIPPLE_SOURCE");
    files::makeFolders(contentDir / "sprites");
    for (const char* page : {"hud.atlas", "lessons.atlas"})
        std::filesystem::copy(std::string(source ? source : ".") + "/content/sprites/" + page,
                              contentDir.path() + "/sprites/" + page);
    std::string text = content::checkAll(contentDir.path()).text();
    EXPECT_EQ(text.find("a run shows"), std::string::npos) << text;
    struct Case {
        const char *file, *from, *to, *finding;
    };
    const Case cases[] = {
        {"UI/Hud/PowerTimer.xml", "sprite=\"hud/bar_back\"", "sprite=\"kit/bar_back\"",
         "PowerTimer.xml: a run shows kit/bar_back"},
        {"UI/GameRunPanel_new.xml", "icon=\"icon/shield\"", "icon=\"icon/gem\"",
         "GameRunPanel_new.xml: a run shows icon/gem"},
        {"UI/TutorialPanel.xml", "arrow=\"teach/watermelon\"", "arrow=\"icon/watermelon\"",
         "TutorialPanel.xml: a run shows icon/watermelon"},
        {"UI/Result/SlingHint.xml", "sprite=\"teach/finger\"", "sprite=\"icon/finger\"",
         "SlingHint.xml: a run shows icon/finger"},
    };
    for (const Case& c : cases) rewrite(c.file, c.from, c.to);
    text = content::checkAll(contentDir.path()).text();
    for (const Case& c : cases)
        EXPECT_NE(text.find(c.finding), std::string::npos) << c.finding << "\n" << text;
    EXPECT_EQ(text.find("shows hud/bar_fill"), std::string::npos) << text;
}

}  // namespace
