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

// A power timer that shows a picture of another page makes its first power read and hold that
// whole page (some 7.5 MiB through a run): both the timer's own pictures and the icons the
// display hands it are held to the run's page.
TEST_F(HudContentTest, ThePowerTimersDrawFromTheRunsPage) {
    const char* source = std::getenv("RIPPLE_SOURCE");
    files::makeFolders(contentDir / "sprites");
    std::filesystem::copy(std::string(source ? source : ".") + "/content/sprites/hud.atlas",
                          contentDir.path() + "/sprites/hud.atlas");
    std::string text = content::checkAll(contentDir.path()).text();
    EXPECT_EQ(text.find("a power timer shows"), std::string::npos) << text;
    rewrite("UI/Hud/PowerTimer.xml", "sprite=\"hud/bar_back\"", "sprite=\"kit/bar_back\"");
    rewrite("UI/GameRunPanel_new.xml", "icon=\"icon/shield\"", "icon=\"icon/gem\"");
    text = content::checkAll(contentDir.path()).text();
    for (const char* sprite : {"PowerTimer.xml: a power timer shows kit/bar_back",
                               "GameRunPanel_new.xml: a power timer shows icon/gem"})
        EXPECT_NE(text.find(sprite), std::string::npos) << text;
    EXPECT_EQ(text.find("shows hud/bar_fill"), std::string::npos) << text;
}

}  // namespace
