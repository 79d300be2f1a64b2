// The web image cache: pictures given by web address, downloaded once through
// the HTTP client and kept as PNG files in "ImageCache" of the data folder,
// read from there afterwards. A request names an image that gets the picture
// as its sprite, or a callback that gets the texture; requests for one
// address made while a load runs wait together, and the first load to finish
// serves every one of them. A failed or undecodable download is neither
// stored nor delivered: its waiters are dropped, so a later request tries
// again; a cache file that no longer decodes is deleted and downloaded anew.
//
// The cache file's name is a hash of the address, so no path comes from it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;
template <class E>
class Enum;
class HttpClient;
class Texture;
class UiImage;

enum class LoadOverResault : uint8_t { SET = 0, CALLBACK = 1 };
void describe(Enum<LoadOverResault>& e);

using LoadImgCallback = std::function<void(const std::shared_ptr<Texture>&)>;

class FileLoader : public Component {
public:
    static void describe(Type<FileLoader>& type);

    /// The loader; made on a new object kept across loads when there is none.
    static FileLoader& instance();

    std::string path;          ///< The cache folder, ending in "/".
    LoadImgCallback callback;  ///< Of the latest callback request.
    Ref<UiImage> imgTexture;   ///< Of the latest image request.
    LoadOverResault loadOverResault = LoadOverResault::SET;
    std::map<std::string, std::vector<Ref<UiImage>>> textureList;
    std::map<std::string, std::vector<LoadImgCallback>> methodList;

    void loadAsyncImage(const std::string& url, const Ref<UiImage>& image);
    void loadAsyncImage(const std::string& url, LoadImgCallback _callback);
    /// From the cache file when there is one, else from the web.
    void loadImg(const std::string& url);
    /// Hands `img` to every image and callback waiting for `url`.
    void onImgLoadComplete(const std::shared_ptr<Texture>& img, const std::string& url);

    /// The cache file of `url`: the decimal text of a 32-bit hash, no extension.
    std::string cacheFile(const std::string& url) const;
    /// The sprite name a delivered picture of `url` goes by.
    static std::string spriteName(const std::string& url);
    /// Downloads and decodes one picture into `*into`, which stays null (logged) when
    /// that fails. The native adverts use it directly: their pictures are not kept.
    static Routine download(std::string url, std::shared_ptr<std::shared_ptr<Texture>> into);

private:
    static inline Ref<FileLoader> _instance;
    void onCreated() override;
    void onDestroyed() override;
    Routine downloadImg(std::string url);
    Routine loadLocalImg(std::string url);
    void dropWaiters(const std::string& url);
};
