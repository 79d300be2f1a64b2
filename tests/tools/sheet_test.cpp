// The contact sheet program, run as the content engineers run it.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <stb_image.h>

namespace {

namespace fs = std::filesystem;

// One red triangle, as the smallest glTF file can hold it.
constexpr const char* kTriangle = R"({
  "asset": {"version": "2.0"},
  "buffers": [{"byteLength": 36, "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAA"}],
  "bufferViews": [{"buffer": 0, "byteLength": 36}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]}],
  "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}, "doubleSided": true}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
  "nodes": [{"mesh": 0}],
  "scenes": [{"nodes": [0]}]
})";

// Gives each test its own content folder, with one model and one template, and a way to run the
// built program on it.
class SheetTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        dir = fs::temp_directory_path() / ("ripple_sheet_" + std::to_string(::getpid()));
        fs::create_directories(dir / "templates");
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // the program opens it.
        std::ofstream(dir / "triangle.gltf") << kTriangle;
        std::ofstream(dir / "templates/Pair.xml")
            << "<Object name=\"Pair\"><Object name=\"Empty\"/></Object>";
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the program through the shell and returns the status of std::system, 0 for success. The
    // program's path is relative, so the tests depend on the working directory. Each call
    // overwrites log.txt.
    int sheet(const std::string& args) {
        std::string command = "tools/sheet/sheet " + args + " > " + (dir / "log.txt").string() + " 2>&1";
        return std::system(command.c_str());
    }

    fs::path dir;
};

TEST_F(SheetTest, DrawsModelsAndTemplatesIntoOneGrid) {
    std::string out = (dir / "out.png").string();
    ASSERT_EQ(sheet(fmt::format("{0}/triangle.gltf {0}/triangle.gltf Pair --content {0} --size 64 -o {1}",
                                dir.string(), out)),
              0);
    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load(out.c_str(), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr);
    // Three cells of 64 pixels take two columns and two rows, so both sides come to 2 * 64 = 128.
    EXPECT_EQ(w, 128);
    EXPECT_EQ(h, 128);
    int red = 0;  // the triangles show in the first row of cells
    // The first w * h / 2 = 8192 pixels are the upper row of cells. Four channels were asked of
    // stbi_load, hence the step of 4.
    for (int i = 0; i < w * h / 2; ++i) red += pixels[i * 4] > 150 && pixels[i * 4 + 1] < 90;
    EXPECT_GT(red, 200);
    stbi_image_free(pixels);
}

TEST_F(SheetTest, FailsNamingWhatIsMissing) {
    EXPECT_NE(sheet(fmt::format("{}/nothing.glb -o {}/x.png", dir.string(), dir.string())), 0);
    // The log has to be read before the next call to sheet, which replaces it.
    std::ifstream log(dir / "log.txt");
    std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("nothing.glb"), std::string::npos) << text;
    EXPECT_NE(sheet(""), 0) << "no arguments: usage";
}

}  // namespace
