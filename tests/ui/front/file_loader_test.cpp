// The web image cache against a loopback server: one download then the
// cache file, waiters served together and of both kinds, and failures that
// are neither kept nor delivered.
#include "ui/front/file_loader.h"

#include <chrono>
#include <functional>
#include <thread>

#include "engine/canvas/graphics/ui_image.h"
#include "engine/render/backend/texture.h"
#include "engine/storage/files.h"
#include "front_fixture.h"
#include "support/loopback_server.h"

namespace {

// Width and height differ, so a swapped size would show in the checks.
std::string picturePng() {
    Texture picture({3, 2}, TextureFormat::Rgba8);
    for (uint8_t& byte : picture.editPixels()) byte = 200;
    return picture.encodePng();
}

class FileLoaderTest : public FrontTest {
protected:
    FileLoaderTest()
        : png(picturePng()), server([this](const std::string& path, const std::atomic<bool>&) {
              if (path == "/banner.png" || path == "/other.png") return LoopbackServer::reply("200 OK", png);
              // The status is a success but the body is no picture, so the loader has to judge the
              // content as well.
              if (path == "/junk.png") return LoopbackServer::reply("200 OK", "<html>not a picture</html>");
              // A well-formed picture of 16 bits, in a format the game does not ship.
              if (path == "/deep.png")
                  return LoopbackServer::reply("200 OK", "P5\n2 2\n65535\n" + std::string(8, '\x40'));
              return LoopbackServer::reply("404 Not Found", "none");
          }) {}

    FileLoader& loader() { return FileLoader::instance(); }
    /// Steps, letting the server's threads answer, until `done` (or about two seconds).
    void settle(const std::function<bool()>& done) {
        // At most 400 rounds of 5 milliseconds. Running out of time is not reported here, so
        // callers check the outcome themselves afterwards.
        for (int i = 0; i < 400 && !done(); ++i) {
            steps(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Two more frames once the condition holds, so that a surplus delivery would still arrive
        // and be counted.
        steps(2);
    }
    // No waiter of either kind is left, whether it was served or dropped.
    bool idle() { return loader().methodList.empty() && loader().textureList.empty(); }

    // Declared before the server, whose handler reads it from other threads: it is built first and
    // destroyed last, so it outlives every reply.
    std::string png;
    LoopbackServer server;
};

TEST_F(FileLoaderTest, TheFirstRequestDownloadsAndLaterOnesReadTheCache) {
    const std::string url = server.url("/banner.png");
    std::vector<glm::ivec2> sizes;
    loader().loadAsyncImage(url, [&](const std::shared_ptr<Texture>& t) { sizes.push_back(t->size()); });
    // Ten times the size marks the second waiter, so the list shows the order as well as the
    // number of deliveries.
    loader().loadAsyncImage(url, [&](const std::shared_ptr<Texture>& t) { sizes.push_back(t->size() * 10); });
    // Waits for the second request too. Both calls were made before a cache file was there, and a
    // request arriving after the count below is taken would look like a missed cache.
    settle([&] { return sizes.size() >= 2 && server.requests() >= 2; });
    EXPECT_EQ(sizes, (std::vector<glm::ivec2>{{3, 2}, {30, 20}}))
        << "both served once, in order, by the first load";
    EXPECT_TRUE(files::exists(loader().cacheFile(url)));
    const int downloads = server.requests();

    loader().loadAsyncImage(url, [&](const std::shared_ptr<Texture>& t) { sizes.push_back(t->size()); });
    settle([&] { return sizes.size() == 3; });
    EXPECT_EQ(sizes.size(), 3u);
    EXPECT_EQ(server.requests(), downloads) << "read from the cache file";
}

TEST_F(FileLoaderTest, AFinishedLoadServesWaitersOfBothKinds) {
    SceneObject& holder = SceneObject::create("Banner");
    UiImage& image = holder.addComponent<UiImage>();
    UiImage& gone = SceneObject::create("Gone").addComponent<UiImage>();
    loader().loadAsyncImage(server.url("/banner.png"), Ref<UiImage>(&image));
    loader().loadAsyncImage(server.url("/banner.png"), Ref<UiImage>(&gone));
    // The loader still holds a reference to this image while its download runs, so it must check
    // that the object exists before setting the picture.
    destroyImmediate(gone.object());  // skipped when the picture comes
    bool other = false;
    loader().loadAsyncImage(server.url("/other.png"), [&](const std::shared_ptr<Texture>&) { other = true; });
    // The field follows the latest request, which is a callback, while an image is still waiting
    // for the banner. A finished load therefore cannot choose whom to serve by this field alone.
    EXPECT_EQ(loader().loadOverResault, LoadOverResault::CALLBACK);
    settle([&] { return other && !image.sprite.empty(); });
    EXPECT_TRUE(other);
    EXPECT_EQ(image.sprite, FileLoader::spriteName(server.url("/banner.png")));
}

TEST_F(FileLoaderTest, AFailedDownloadIsNeitherKeptNorDeliveredAndIsTriedAgain) {
    // Three ways to fail: an error status, a body that is no picture, and a real picture in a
    // format that is refused.
    for (const char* path : {"/missing.png", "/junk.png", "/deep.png"}) {
        const std::string url = server.url(path);
        int delivered = 0;
        loader().loadAsyncImage(url, [&](const std::shared_ptr<Texture>&) { ++delivered; });
        const int before = server.requests();
        settle([&] { return idle(); });
        EXPECT_TRUE(idle()) << path << ": its waiters are dropped";
        EXPECT_EQ(delivered, 0) << path;
        EXPECT_FALSE(files::exists(loader().cacheFile(url))) << path;

        // The failure must not be remembered: the same address is asked for again and has to go
        // back to the server.
        loader().loadAsyncImage(url, [&](const std::shared_ptr<Texture>&) { ++delivered; });
        settle([&] { return idle(); });
        EXPECT_GT(server.requests(), before) << path << ": a later request downloads again";
    }
}

TEST_F(FileLoaderTest, ADamagedCacheFileIsDownloadedAnew) {
    const std::string url = server.url("/banner.png");
    // Placed under the name the loader will look up, before anything is requested, so the loader
    // finds a cache file it cannot decode.
    ASSERT_TRUE(files::writeAtomic(loader().cacheFile(url), "damaged"));
    std::shared_ptr<Texture> got;
    loader().loadAsyncImage(url, [&](const std::shared_ptr<Texture>& t) { got = t; });
    settle([&] { return got != nullptr; });
    ASSERT_TRUE(got);
    EXPECT_EQ(got->size(), glm::ivec2(3, 2));
    // Exactly one request: the damaged file neither stops the download nor causes a second one.
    EXPECT_EQ(server.requests(), 1);
    // The bad file has been replaced by the very bytes the server sent, so a later request can use
    // it.
    EXPECT_EQ(files::read(loader().cacheFile(url)), png);
}

}  // namespace
