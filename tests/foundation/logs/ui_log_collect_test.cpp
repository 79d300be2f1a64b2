/*
 * Checks which console messages reach the collector's log file and how a log left from before is
 * kept. The fixture turns the developer build on and fixes the app id, which becomes part of the
 * folder path. One test sends lines through a component in a running world, the other calls the
 * static writer directly.
 */
#include "foundation/logs/ui_log_collect.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/files.h"
#include "foundation/foundation_fixture.h"
#include "foundation/values/game_data_manager.h"

namespace {

class LogCollectTest : public FoundationTest {
protected:
    LogCollectTest() {
        UILogCollect::developerBuild = true;
        GameDataManager::setVal(G_DataType::GAME_APP_ID, 7);
    }
    // The flag is static, so without this it would stay on for later tests.
    ~LogCollectTest() override { UILogCollect::developerBuild = false; }
    std::string log() { return files::read(UILogCollect::folder() + "log.txt").value_or(""); }
};

TEST_F(LogCollectTest, ErrorsAndTracesOfFaultsGoToTheFileAndPlainLinesDoNot) {
    EXPECT_EQ(UILogCollect::folder(), dataDir.path() + "/IMG/7/");
    SceneObject::create("Logs").addComponent<UILogCollect>();
    world.step();
    Console::info("a plain line");
    Console::write(LogLevel::Error, "an error");
    std::string text = log();
    EXPECT_EQ(text.find("a plain line"), std::string::npos);
    EXPECT_NE(text.find("an error--------------"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\n\n"));

    // Both messages are warnings, so the trace alone decides: one that names a fault is collected,
    // an empty one is not.
    LogMessage warning{LogLevel::Warning, "a warning", "at NullReference in Run()"};
    LogMessage quiet{LogLevel::Warning, "quiet", ""};
    EXPECT_TRUE(UILogCollect::collects(warning));
    EXPECT_FALSE(UILogCollect::collects(quiet));
}

TEST_F(LogCollectTest, TheFirstWriteMovesAnOlderLogAsideOnce) {
    const std::string dir = UILogCollect::folder();
    ASSERT_TRUE(files::writeAtomic(dir + "log.txt", "old"));
    ASSERT_TRUE(files::writeAtomic(dir + "log_back_0.txt", "older"));
    // An empty message must not trigger the move either, so "old" is still there for "first" to
    // set aside. As log_back_0 is taken, it becomes log_back_1.
    UILogCollect::WriteToFile("");
    EXPECT_EQ(log(), "old") << "an empty message writes nothing";
    UILogCollect::WriteToFile("first");
    UILogCollect::WriteToFile("second");
    EXPECT_EQ(files::read(dir + "log_back_1.txt"), "old");
    EXPECT_EQ(files::read(dir + "log_back_0.txt"), "older");
    EXPECT_EQ(log().find("first"), 0u);
    EXPECT_NE(log().find("second"), std::string::npos);
}

}  // namespace
