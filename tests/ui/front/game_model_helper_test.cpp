// Model loaders: models of a range from the package, paths that stay inside
// it, and model packages downloaded from a loopback server into the cache.
#include "meta/collection/game_model_helper.h"

#include <chrono>
#include <thread>

#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/storage/files.h"
#include "front_fixture.h"
#include "package_server.h"

/// Hears the "Init" message a built model gets.
class Probe : public Component {
public:
    // Registration under this name is what lets a message named "Init" reach the method.
    static void describe(Type<Probe>& type) { type.method("Init", &Probe::Init); }
    // Static, so a test can read it without finding the component, but it also outlives the test.
    // A test that checks it first sets it back to -1, which is no model's index.
    static inline int init = -1;
    void Init(int index) { init = index; }
};
RIPPLE_TYPE(Probe);

namespace {

// The first line is the header a package has to carry, then each row gives a model name and the
// template it stands for. Item 1201 has the name "2", and there is no template Models/Fish/2, so
// this row is what leads it to Models/Fish/Fish_2.
constexpr const char* kPackage = "ripple-model-package 1\n2=Models/Fish/Fish_2\n";

// Gives each test a server, a small fish catalogue with one packaged model out of two, and helpers
// to make loaders and wait for them.
class ModelTest : public FrontTest {
protected:
    ModelTest()
        : server(packagePages({{"/good/2", kPackage},
                               {"/damaged/2", "ripple-model-package 1\nno equals here\n"},
                               {"/junk/2", "<html>"}})) {
        // Item 1200 has the name "1", so the pattern Models/Fish/{0} finds this template at once.
        // Fish_2 below does not fit the pattern for 1201 and is reached only through a package or
        // a table row.
        writeTemplate("Models/Fish/1", R"(<Object name="Fish_1"><Probe/></Object>)");
        writeTemplate("Models/Fish/Fish_2", R"(<Object name="Fish_2"/>)");
        writeTemplate("Models/Holder", R"(<Object name="Holder"><Probe/></Object>)");
        // $url is filled in when the template is instantiated, since the server's port is known
        // only at run time. The {0} in both the path and the address stands for the model's name.
        writeTemplate("Loaders/Fish", R"(<Object name="FishLoader" url="">
            <GameModelHelper m_itemIDStart="Fish" modelPath="Models/Fish/{0}" prefabPathName="Models/Holder"
                             assetBundleFileName="$url"/>
          </Object>)");
        // Comes after the writes, so templates remembered from an earlier test do not hide these
        // files.
        content::clearCache();
        modelTable("");
    }
    // A fatal assertion returns only from this helper, so after a failed write the caller still
    // runs on, with the failure recorded.
    void writeTemplate(const std::string& path, const std::string& xml) {
        ASSERT_TRUE(files::writeAtomic(contentDir / ("templates/" + path + ".xml"), xml));
    }
    // Replaces the whole table and then announces it, because writing the table alone does not
    // tell the helper class. With no rows, item 1200 keeps its plain name "1".
    void modelTable(const std::string& rows) {
        packTable("ModelAttr", "<ArrayOfModelConfig>" + rows + "</ArrayOfModelConfig>");
        GameModelHelper::OnCfg("ModelAttr");
    }
    /// A fresh fish loader whose packages come from `folder` on the server.
    GameModelHelper& loader(const std::string& folder) {
        // The former loader goes first, so only one from this fixture serves the fish range at a
        // time. A reference returned by an earlier call is dead from here on.
        if (current) destroyImmediate(current->object());
        SceneObject& made =
            content::instantiate("Loaders/Fish", nullptr, {{"url", server.url(folder + "/{0}")}});
        current = made.getComponent<GameModelHelper>();
        // Gives the new loader a few frames to start and look for its models.
        steps(3);
        return *current;
    }
    /// Steps, letting the server's threads run, until the download is over.
    void awaitDownload(GameModelHelper& fish) {
        // The download runs beside the frames, so the loop sleeps as well as steps. After 500
        // rounds, at least a second of sleep, it gives up and the assertion below fails instead of
        // the test hanging. download() may still be null at first.
        for (int i = 0; i < 500 && !(fish.download() && fish.download()->done); ++i) {
            steps(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Frames for the loader to act on the finished download before the caller checks models
        // and listeners.
        steps(2);
        ASSERT_TRUE(fish.download() && fish.download()->done);
    }

    LoopbackServer server;
    GameModelHelper* current = nullptr;
};

}  // namespace

TEST_F(ModelTest, ARangeLoadsItsPackagedModelsAndBuildsThemWrapped) {
    GameModelHelper& fish = loader("/good");
    EXPECT_EQ(GameModelHelper::getGameModelHelperByItemIDStart(ItemIDCustom::Fish), &fish);
    EXPECT_EQ(fish.getCount(), 2) << "two fish in the catalogue";
    EXPECT_TRUE(fish.HasModel(1200));
    EXPECT_FALSE(fish.HasModel(1201)) << "not packaged and not cached";
    EXPECT_FALSE(fish.isAllLoaded());
    EXPECT_EQ(fish.getModelFrontName(1200), "1");

    ModelInfoItem built = fish.loadModle(0);  // a relative index
    ASSERT_TRUE(built.modelObj);
    // The outer object is the copy of Models/Holder. The fish template is its one child, renamed
    // from "Fish_1" to "Model".
    EXPECT_EQ(built.modelObj->name(), "Holder(Clone)");
    ASSERT_EQ(built.modelObj->childCount(), 1);
    EXPECT_EQ(built.modelObj->child(0)->name(), "Model");
    EXPECT_FALSE(fish.loadModle(1201).modelObj);
}

TEST_F(ModelTest, AModelNameFromTheTableCannotLeaveThePackage) {
    modelTable(R"(<ModelConfig><ItemID>1200</ItemID><modelName>../../tables/items</modelName></ModelConfig>
                  <ModelConfig><ItemID>1201</ItemID><modelName>Fish_2</modelName></ModelConfig>)");
    // The names climb at once, start at the root, or climb midway: Models/Fish/a/../../b ends at
    // Models/b, outside the fish folder although it begins inside.
    for (const char* name : {"../../tables/items", "/etc/passwd", "a/../../b"}) {
        modelTable(std::string("<ModelConfig><ItemID>1200</ItemID><modelName>") + name +
                   "</modelName></ModelConfig><ModelConfig><ItemID>1201</ItemID><modelName>Fish_2</modelName>"
                   "</ModelConfig>");
        GameModelHelper& fish = loader("/good");
        SCOPED_TRACE(name);
        EXPECT_EQ(fish.getModelPath(1200), "");
        EXPECT_FALSE(fish.HasModel(1200)) << "counts as a missing model";
        // The sound row in the same table still works, so a refused name costs only its own model.
        EXPECT_EQ(fish.getModelPath(1201), "Models/Fish/Fish_2");
        EXPECT_TRUE(fish.HasModel(1201));
    }
}

TEST_F(ModelTest, APackageIsDownloadedOnceCachedAndHeard) {
    GameModelHelper& fish = loader("/good");
    std::vector<int> heard;
    fish.addListener([&](int id) { heard.push_back(id); });
    fish.DownloadAsset(1201);
    awaitDownload(fish);
    EXPECT_TRUE(fish.download()->error.empty()) << fish.download()->error;
    EXPECT_TRUE(fish.HasModel(1201));
    // Listeners get the full item ID, not the relative index 1, and get it once.
    EXPECT_EQ(heard, std::vector<int>{1201});
    // The cache file is keyed by address and version, and a model starts at version 1.
    EXPECT_TRUE(files::exists(GameModelHelper::cachePath(server.url("/good/2"), 1)));
    EXPECT_EQ(server.requests(), 1);

    // A new loader finds the package in the cache without asking the server.
    GameModelHelper& again = loader("/good");
    steps(3);
    EXPECT_TRUE(again.HasModel(1201));
    EXPECT_EQ(server.requests(), 1);
    // A raised version fetches it anew.
    again.addVersionByItemID(1201);
    EXPECT_EQ(again.getVersionByItemID(1201), 2);
    again.DownloadAsset(1201);
    awaitDownload(again);
    EXPECT_EQ(server.requests(), 2);
}

TEST_F(ModelTest, FailedDownloadsLeaveTheModelMissingAndNothingCached) {
    // An empty error means that some error is required but its text is left open, as for the
    // connection cut short. "/gone" has no page, "/damaged" has the right header but a row without
    // "=", and "/junk" lacks the header.
    struct Case {
        const char* folder;
        const char* error;
    } cases[] = {
        {"/gone", "HTTP 404"}, {"/cut", ""}, {"/damaged", "damaged package"}, {"/junk", "damaged package"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        GameModelHelper& fish = loader(c.folder);
        int heard = 0;
        fish.addListener([&](int) { ++heard; });
        fish.DownloadAsset(1201);
        awaitDownload(fish);
        EXPECT_FALSE(fish.download()->error.empty());
        if (*c.error) {
            EXPECT_EQ(fish.download()->error, c.error);
        }
        EXPECT_FALSE(fish.HasModel(1201));
        EXPECT_EQ(heard, 0);
        // A bad body left here would be taken for a cached package by the next loader.
        EXPECT_FALSE(files::exists(GameModelHelper::cachePath(server.url(std::string(c.folder) + "/2"), 1)));
    }
}

TEST_F(ModelTest, ManualLoadersFillTheCacheAndKeepNoModels) {
    writeTemplate("Loaders/Manual", R"(<Object name="ManualLoader" url="">
        <GameModelHelper m_itemIDStart="Fish" modelPath="Models/Fish/{0}" m_loadType="Manually"
                         assetBundleFileName="$url"/>
      </Object>)");
    content::clearCache();
    SceneObject& made = content::instantiate("Loaders/Manual", nullptr, {{"url", server.url("/good/{0}")}});
    GameModelHelper& manual = *made.getComponent<GameModelHelper>();
    // No DownloadAsset call is needed, as this load type fetches by itself. The count rises for
    // failures too: /good/1 has no page and gives 404, yet it is needed to reach 2.
    for (int i = 0; i < 500 && manual.getLoadCount() < 2; ++i) {
        steps(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    steps(2);
    EXPECT_EQ(manual.getLoadCount(), 2) << "both missing models were fetched (one failed)";
    // Template Models/Fish/1 exists, but a manual loader does not take up even packaged models.
    EXPECT_FALSE(manual.HasModel(1200));
    EXPECT_FALSE(manual.HasModel(1201));
    EXPECT_TRUE(files::exists(GameModelHelper::cachePath(server.url("/good/2"), 1)));
}

TEST_F(ModelTest, APetIsBuiltByItsIndexAndToldIt) {
    writeTemplate("Models/Pets/1", R"(<Object name="Otter"><Probe/></Object>)");
    writeTemplate("Models/Pets/2", R"(<Object name="Frog"><Probe/></Object>)");
    writeTemplate("Loaders/Pets", R"(<Object name="PetLoader">
        <GameModelHelper m_itemIDStart="Pet1" modelPath="Models/Pets/{0}" prefabPathName="Models/Holder"/>
      </Object>)");
    content::clearCache();
    SceneObject& made = content::instantiate("Loaders/Pets");
    GameModelHelper& pets = *made.getComponent<GameModelHelper>();
    steps(3);
    EXPECT_TRUE(pets.isAllLoaded());
    // Clears what an earlier test may have left in the static.
    Probe::init = -1;
    ModelInfoItem built = pets.loadModle(1);  // pet 32
    ASSERT_TRUE(built.modelObj);
    // Models of the pet range are named "Pet" inside the holder, where the fish was named "Model".
    EXPECT_EQ(built.modelObj->child(0)->name(), "Pet");
    // The index is relative to the range: pet 32 is 1 in a range that starts at 31. Holder and pet
    // both carry a Probe, so this is the last index either one heard.
    EXPECT_EQ(Probe::init, 1);
}
