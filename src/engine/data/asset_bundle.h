// Bundles: templates packed into one file, for content that arrives after the
// program was shipped. A bundle is an XML document whose root <Bundle> holds
// named entries, each the text of a template or of another asset:
//
//     <Bundle>
//       <Asset name="GiftBanner"><Object name="GiftBanner">...</Object></Asset>
//       <Asset name="notes">plain text</Asset>
//     </Bundle>
//
// The bundle cache loads a bundle from a "file:///" address once per version
// and keeps it until it is unloaded; a request completes in a later step, so
// a routine waits for it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bundle_cache {
class Request;
}

class AssetBundle {
public:
    /// Null, with `error` set, when the bytes are no bundle.
    static std::shared_ptr<AssetBundle> parse(std::string_view bytes, std::string* error = nullptr);

    /// The template named `name`, as the XML of a template file; none when the
    /// bundle has no such entry or the entry is no scene object.
    std::optional<std::string> LoadAsset(std::string_view name);
    /// Names of the entries, in order.
    std::vector<std::string> names() const;
    /// Templates loaded so far; they stay loaded when the bundle is unloaded.
    const std::vector<std::string>& loaded() const { return loaded_; }
    /// Takes the bundle out of the cache; with `unloadAllLoadedObjects` the
    /// templates loaded from it go too.
    void Unload(bool unloadAllLoadedObjects);

private:
    struct Entry {
        std::string name;
        std::string text;
        bool sceneObject = false;
    };
    std::vector<Entry> entries_;
    std::vector<std::string> loaded_;
    std::string key_;  ///< its place in the cache; empty once unloaded
    friend class bundle_cache::Request;
};

namespace bundle_cache {

/// One request, answered from the step after the one it was made in.
class Request {
public:
    /// False during the step of the request; then the answer is there.
    bool isDone();
    /// Empty on success.
    const std::string& error();
    /// Null on failure.
    std::shared_ptr<AssetBundle> assetBundle();

private:
    friend std::shared_ptr<Request> LoadFromCacheOrDownload(const std::string& url, int version);
    void answer();
    std::string url_;
    int version_ = 0;
    uint64_t madeAt_ = 0;  ///< the step it was made in
    bool answered_ = false;
    std::string error_;
    std::shared_ptr<AssetBundle> bundle_;
};

/// The bundle at `url` ("file:///" and a path) as it was at `version`: the
/// cached one when that version is loaded, else read from the file.
std::shared_ptr<Request> LoadFromCacheOrDownload(const std::string& url, int version);
/// Bundles held by the cache now.
int cachedCount();

}  // namespace bundle_cache
