/*
 * Exercises the developer tools of Testing, which write tables and text to real folders and read
 * them back. Writing depends on developer mode, a switch outside the World, so each test turns it
 * on and then off again for those that follow. Files also outlive a test, so each one removes what
 * it made.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "foundation/developer_mode.h"
#include "ui/front/testing.h"

namespace fs = std::filesystem;

TEST(TestingTest, DefaultTablesGoToTheDeveloperFolderAndOnlyForADeveloper) {
    World world;
    Testing& testing = SceneObject::create("Testing").addComponent<Testing>();
    const fs::path folder = Testing::TableFolder();
    // Leftovers of an earlier run would make the check that nothing is written fail.
    fs::remove_all(folder);
    testing.CreateDefaultShopCfg();
    EXPECT_FALSE(fs::exists(folder / "shopCfg"));  // a player's game writes nothing

    developer_mode::setEnabled(true);
    testing.CreateDefaultShopCfg();
    testing.CreateDefaultAdditioniCfg();
    developer_mode::setEnabled(false);
    EXPECT_TRUE(fs::exists(folder / "shopCfg"));
    EXPECT_TRUE(fs::exists(folder / "additionCfg"));
    fs::remove_all(folder);
}

TEST(TestingTest, AWrittenFileReadsBack) {
    World world;
    Testing& testing = SceneObject::create("Testing").addComponent<Testing>();
    // Points the tool at the temporary folder, so the test does not write to its usual path.
    testing.filePath = (fs::temp_directory_path() / "ripple_testing_text.txt").string();
    developer_mode::setEnabled(true);
    testing.Write();
    EXPECT_TRUE(fs::exists(testing.filePath));
    testing.Read();   // plain text: logged as is
    testing.Read3();  // too short for three numbers: the error is logged, nothing throws
    developer_mode::setEnabled(false);
    fs::remove(testing.filePath);
}

TEST(TestingTest, TheDownloadedRolesTableReadsBackAsRoleRows) {
    World world;
    Testing& testing = SceneObject::create("Testing").addComponent<Testing>();
    const fs::path folder = Testing::TableFolder();
    fs::remove_all(folder);
    developer_mode::setEnabled(true);
    testing.CreateDefaultVIPMessage();
    EXPECT_TRUE(fs::exists(folder / "vip_messsgses"));
    testing.CreateDefaultRoleAttrConfig();
    // Stands in for the download: Read2 reads this path, not the table folder. copy_file throws if
    // the target already exists, so the file must not be left behind.
    fs::copy_file(folder / "tmp_role_attrs", Testing::DownloadedRolesPath());
    {
        LogCapture log;
        testing.Read2();
        EXPECT_TRUE(log.contains("result : true__3"));
    }
    fs::remove(Testing::DownloadedRolesPath());
    {
        // A fresh capture, so the result line logged by the first read cannot be found here.
        LogCapture log;
        testing.Read2();  // no file: nothing to report
        EXPECT_FALSE(log.contains("result"));
    }
    developer_mode::setEnabled(false);
    fs::remove_all(folder);
}
