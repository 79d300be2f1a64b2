/*
 * Finds a picture's bytes on disk or over HTTP, decodes them and delivers the texture. A request
 * first joins the waiters of its address and then starts a routine of its own. Both routines end
 * in onImgLoadComplete, or in dropWaiters when no picture came. The waiter maps are the state they
 * share, so a routine that finishes late for the same address may find nobody waiting.
 */
#include "ui/front/file_loader.h"

#include <cstdint>
#include <optional>

#include "engine/canvas/graphics/sprites.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "engine/net/http_client.h"
#include "engine/render/backend/picture_decode.h"
#include "engine/render/backend/texture.h"
#include "engine/storage/files.h"
#include "foundation/logs/log.h"
#include "foundation/tables/path_config.h"

void describe(Enum<LoadOverResault>& e) { e.sequence({"SET", "CALLBACK"}); }

void FileLoader::describe(Type<FileLoader>& type) {}
RIPPLE_TYPE(FileLoader);

namespace {
HttpClient& http() {
    static HttpClient client;
    return client;
}

int32_t addressHash(const std::string& url) {
    uint32_t hash = 2166136261u;  // FNV-1a: the same name for an address on every launch
    // Unsigned multiplication wraps modulo 2^32 by definition, and reading bytes as unsigned gives
    // the same hash whether or not plain char is signed.
    for (unsigned char c : url) hash = (hash ^ c) * 16777619u;
    // Large hashes turn negative, so names can begin with a minus sign: 3000000000 becomes
    // -1294967296.
    return static_cast<int32_t>(hash);
}
}  // namespace

FileLoader& FileLoader::instance() {
    if (FileLoader* loader = _instance.get()) return *loader;
    SceneObject& holder = SceneObject::create("FileLoader");
    holder.keepAcrossLoads();
    return holder.addComponent<FileLoader>();
}

void FileLoader::onCreated() {
    _instance = this;
    path = PathConfig::PATH_DIR_EXTERN() + "/ImageCache/";
    if (!files::makeFolders(path)) Log::w("FileLoader: cannot make the image cache folder");
    textureList.clear();
    methodList.clear();
}

void FileLoader::onDestroyed() {
    if (_instance == this) _instance = nullptr;
}

std::string FileLoader::cacheFile(const std::string& url) const {
    return path + std::to_string(addressHash(url));
}

std::string FileLoader::spriteName(const std::string& url) {
    return "web/" + std::to_string(addressHash(url));
}

void FileLoader::loadAsyncImage(const std::string& url, const Ref<UiImage>& image) {
    loadOverResault = LoadOverResault::SET;
    imgTexture = image;
    // Listed before the load starts, so that the routine finds this image at delivery.
    textureList[url].push_back(image);
    loadImg(url);
}

void FileLoader::loadAsyncImage(const std::string& url, LoadImgCallback _callback) {
    loadOverResault = LoadOverResault::CALLBACK;
    callback = _callback;
    // The callback was copied into the field above, so the parameter can be moved away here.
    methodList[url].push_back(std::move(_callback));
    loadImg(url);
}

void FileLoader::loadImg(const std::string& url) {
    // Only the file's presence counts here; whether it decodes is found out in loadLocalImg.
    if (files::exists(cacheFile(url)))
        start(loadLocalImg(url));
    else
        start(downloadImg(url));
}

// The arguments are values because the routine goes on after its caller's strings may be gone.
Routine FileLoader::download(std::string url, std::shared_ptr<std::shared_ptr<Texture>> into) {
    // The answer lands in shared state: the routine may be stopped while the request is in flight.
    auto answer = std::make_shared<std::optional<HttpResponse>>();
    HttpRequest request;
    request.url = url;
    HttpClient::RequestId id = http().send(request, [answer](const HttpResponse& r) { *answer = r; });
    // Each test of the condition polls the client and then looks whether the callback has filled
    // the answer.
    Wait arrival = until([answer] {
        http().poll();
        return answer->has_value();
    });
    (void)id;
    co_await arrival;
    // On failure `*into` is left null, which is how downloadImg learns of it.
    if (!(*answer)->ok()) {
        Log::w("FileLoader: the picture at " + url + " did not download: " + (*answer)->error);
        co_return;
    }
    // Decoded away from the step loop: a damaged picture must not stop the game.
    auto decoding = std::make_shared<PictureDecode>(std::move((*answer)->body), url);
    Wait decoded = until([decoding] { return decoding->done(); });
    co_await decoded;
    *into = decoding->picture();
    if (!*into)
        Log::w("FileLoader: what came from " + url +
               (decoding->timedOut() ? " takes too long to decode" : " is no picture"));
}

Routine FileLoader::downloadImg(std::string url) {
    auto picture = std::make_shared<std::shared_ptr<Texture>>();
    co_await Wait::routine(start(download(url, picture)));
    if (!*picture) {
        dropWaiters(url);
        co_return;
    }
    // The cache gets a new PNG encoding of the decoded texture, not the bytes received. If
    // encoding or writing fails, the waiters still get their picture.
    const std::string png = (*picture)->encodePng();
    if (png.empty() || !files::writeAtomic(cacheFile(url), png))
        Log::w("FileLoader: the picture of " + url + " could not be kept");
    onImgLoadComplete(*picture, url);
}

Routine FileLoader::loadLocalImg(std::string url) {
    const std::string file = cacheFile(url);
    std::shared_ptr<Texture> picture;
    if (std::optional<std::string> bytes = files::read(file)) picture = Texture::decode(*bytes, url);
    co_await Wait::frame();  // delivered in a later step, as a download is
    // Null here means the file could not be read or did not decode; both are treated as damage.
    if (!picture) {
        Log::w("FileLoader: the kept picture of " + url + " is damaged; fetching it again");
        files::remove(file);
        // The waiters are still listed, and downloadImg serves or drops them, so nothing is
        // delivered after it.
        co_await Wait::routine(start(downloadImg(url)));
        co_return;
    }
    onImgLoadComplete(picture, url);
}

void FileLoader::dropWaiters(const std::string& url) {
    textureList.erase(url);
    methodList.erase(url);
}

void FileLoader::onImgLoadComplete(const std::shared_ptr<Texture>& img, const std::string& url) {
    // Both kinds of waiter are served, whichever kind asked last.
    if (auto waiting = methodList.find(url); waiting != methodList.end()) {
        // Moved out and erased before the calls: a callback may ask for the same address again,
        // which must open a new entry and not change the list being walked.
        std::vector<LoadImgCallback> calls = std::move(waiting->second);
        methodList.erase(waiting);
        for (const LoadImgCallback& call : calls)
            if (call) call(img);
    }
    if (auto waiting = textureList.find(url); waiting != textureList.end()) {
        std::vector<Ref<UiImage>> images = std::move(waiting->second);
        textureList.erase(waiting);
        const std::string name = spriteName(url);
        // The name has to be registered before images are pointed at it. Images destroyed while
        // waiting are skipped below.
        Sprites::addPicture(name, img);
        for (const Ref<UiImage>& image : images)
            if (UiImage* shown = image.get()) shown->setSprite(name);
    }
}
