/*
 * Parses bundle XML into named text entries and serves them through a process-wide cache keyed by
 * address and version. A request only records what is wanted; the first query in a later step does
 * the work, taking the bundle from the cache or reading and parsing the file. The cache and its
 * callers share ownership, so a bundle that someone still holds outlives its removal from the
 * cache.
 */
#include "engine/data/asset_bundle.h"

#include <algorithm>
#include <map>
#include <sstream>

#include <pugixml.hpp>

#include "engine/core/time.h"
#include "engine/storage/files.h"

namespace {

constexpr std::string_view kFileScheme = "file:///";

std::map<std::string, std::shared_ptr<AssetBundle>>& cache() {
    static std::map<std::string, std::shared_ptr<AssetBundle>> bundles;
    return bundles;
}

std::string keyOf(const std::string& url, int version) { return url + "#" + std::to_string(version); }

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::parse(std::string_view bytes, std::string* error) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(bytes.data(), bytes.size());
    auto fail = [&](std::string why) -> std::shared_ptr<AssetBundle> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (!parsed) return fail(parsed.description());
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "Bundle")
        return fail(std::string("the root is <") + root.name() + ">");
    auto bundle = std::make_shared<AssetBundle>();
    for (pugi::xml_node asset : root.children("Asset")) {
        Entry entry;
        entry.name = asset.attribute("name").value();
        pugi::xml_node object = asset.child("Object");
        entry.sceneObject = bool(object);
        if (object) {
            std::ostringstream text;
            // The object is written out again from the parsed tree, so its indentation may differ
            // from the bundle's bytes.
            object.print(text, "  ");
            entry.text = text.str();
        } else {
            entry.text = asset.text().get();
        }
        bundle->entries_.push_back(std::move(entry));
    }
    return bundle;
}

std::optional<std::string> AssetBundle::LoadAsset(std::string_view name) {
    // The first entry with the name decides: a plain-text one hides a scene object of the same
    // name further down.
    auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
    if (found == entries_.end() || !found->sceneObject) return std::nullopt;
    loaded_.push_back(found->text);
    return found->text;
}

std::vector<std::string> AssetBundle::names() const {
    std::vector<std::string> list;
    for (const Entry& e : entries_) list.push_back(e.name);
    return list;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (!key_.empty()) cache().erase(key_);
    // With the key gone, a second Unload cannot evict a bundle cached later under the same key.
    key_.clear();
    entries_.clear();
    if (unloadAllLoadedObjects) loaded_.clear();
}

namespace bundle_cache {

bool Request::isDone() {
    // A request made in step 10 stays open through step 10 and is answered by the first query from
    // step 11 on.
    if (!answered_ && Time::steps() > madeAt_) answer();
    return answered_;
}

const std::string& Request::error() {
    isDone();
    return error_;
}

std::shared_ptr<AssetBundle> Request::assetBundle() {
    isDone();
    return bundle_;
}

void Request::answer() {
    // Set before the outcome is known, so a failure is final for this request and the file is not
    // tried again.
    answered_ = true;
    const std::string key = keyOf(url_, version_);
    // Looked up now rather than when the request was made, so two requests for the same key in one
    // step end up sharing one bundle.
    if (auto cached = cache().find(key); cached != cache().end()) {
        bundle_ = cached->second;
        return;
    }
    if (!url_.starts_with(kFileScheme)) {
        error_ = "only files can be read: " + url_;
        return;
    }
    // "file:///" then the path, whose own leading slash may follow or not.
    std::string path = url_.substr(kFileScheme.size());
    if (!path.starts_with('/')) path.insert(0, 1, '/');
    std::optional<std::string> bytes = files::read(path);
    if (!bytes) {
        error_ = "cannot read " + path;
        return;
    }
    std::shared_ptr<AssetBundle> bundle = AssetBundle::parse(*bytes, &error_);
    if (!bundle) {
        error_ = path + ": " + error_;
        return;
    }
    // Bundles that come straight from parse keep an empty key, and their Unload leaves the cache
    // alone.
    bundle->key_ = key;
    cache()[key] = bundle;
    bundle_ = std::move(bundle);
}

std::shared_ptr<Request> LoadFromCacheOrDownload(const std::string& url, int version) {
    auto request = std::make_shared<Request>();
    request->url_ = url;
    request->version_ = version;
    request->madeAt_ = Time::steps();
    return request;
}

int cachedCount() { return int(cache().size()); }

}  // namespace bundle_cache
