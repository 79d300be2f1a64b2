/*
 * Writes, reads back and deletes a small described record as XML, using real files in a temporary
 * folder. The fixture creates that folder and makes it the asset root, which is static state, so
 * tear-down sets the root back. Import gives an empty result when a file is absent, can't be
 * converted or lies outside the root.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/data/table.h"
#include "engine/data/type.h"

#include "road/format/xml_reader.h"

namespace {

namespace fs = std::filesystem;

struct CameraSetting {
    static void describe(Type<CameraSetting>& type) {
        type.field("id", &CameraSetting::id);
        type.field("distance", &CameraSetting::distance);
    }
    int id = 0;
    float distance = 0;
};

std::string writeXml(const CameraSetting& value) { return table::write(value); }

struct XmlReaderTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() /
                   ("road_xml_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    void SetUp() override {
        // The folder name depends only on the random seed, so a run with the same seed may find
        // old files here.
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        XmlDataFile::setAssetRoot(dir.string());
    }
    void TearDown() override {
        fs::remove_all(dir);
        XmlDataFile::setAssetRoot("content");
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next read.
    void put(const fs::path& path, std::string_view text) { std::ofstream(path) << text; }
};

}  // namespace

TEST_F(XmlReaderTest, ExportsImportsAndDeletesOneFile) {
    XMLReader<CameraSetting> withSlash(dir.string() + "/", "Camera.xml");
    XMLReader<CameraSetting> without(dir.string(), "Camera.xml");
    EXPECT_EQ(withSlash.file().path(), without.file().path());
    // Nothing has been exported yet, so a missing file has to give an empty result.
    EXPECT_FALSE(without.ImportXMLDataInEditorMode());

    CameraSetting big{7, 12.5f};
    withSlash.ExportXMLDataInEditorMode(&big);
    CameraSetting small{1, 2};
    withSlash.ExportXMLDataInEditorMode(&small);   // replaces the whole content
    withSlash.ExportXMLDataInEditorMode(nullptr);  // writes nothing
    auto back = without.ImportXMLDataInEditorMode();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->id, 1);
    EXPECT_EQ(back->distance, 2);

    without.DeleteXMLData();
    EXPECT_FALSE(fs::exists(without.file().path()));
    without.DeleteXMLData();  // nothing to delete
}

TEST_F(XmlReaderTest, LoadsPackagedAssetsWithOrWithoutTheSuffix) {
    put(dir / "data/CameraAdjust.xml", writeXml(CameraSetting{3, 4}));
    // The markup is well formed, but "x" can't become the int id, so the failure comes from
    // converting the value.
    put(dir / "data/Broken.xml", "<CameraSetting><id>x</id></CameraSetting>");
    for (const char* path : {"data/CameraAdjust", "data/CameraAdjust.xml"}) {
        auto value = XMLReader<CameraSetting>::ImportXMLDataInPlayingMode(path);
        ASSERT_TRUE(value) << path;
        EXPECT_EQ(value->id, 3);
    }
    EXPECT_FALSE(XMLReader<CameraSetting>::ImportXMLDataInPlayingMode("data/Missing"));
    EXPECT_FALSE(XMLReader<CameraSetting>::ImportXMLDataInPlayingMode("data/Broken"));
    // This file exists and holds a valid record, so a refusal can only come from its place one
    // level above the root.
    put(dir.parent_path() / "outside.xml", writeXml(CameraSetting{9, 9}));
    EXPECT_FALSE(XMLReader<CameraSetting>::ImportXMLDataInPlayingMode("../outside"));
    // An absolute path is refused even though it points at a file inside the root.
    EXPECT_FALSE(XMLReader<CameraSetting>::ImportXMLDataInPlayingMode((dir / "data/CameraAdjust").string()));
    // Tear-down deletes only dir, and this file sits beside it, so it is removed here.
    fs::remove(dir.parent_path() / "outside.xml");
}
