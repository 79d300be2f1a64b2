/*
 * Finds, loads and builds the models of a run of consecutive item ids that starts at first().
 * onStart reads the name table, counts the items and then either fills m_dicModel from packaged
 * templates and cached packages or downloads the missing packages. A download passes through
 * Download, startFetch, fetch and packageAsset, which share one ModelDownload record: its error
 * text decides success and its done flag marks the end. loadModle finally turns a loaded template
 * into scene objects. The registry, its order and the name table are static and shared by all
 * loaders.
 */
#include "meta/collection/game_model_helper.h"

#include <cstdint>

#include <fmt/core.h>

#include "engine/core/routine.h"
#include "engine/core/text.h"
#include "engine/core/text_format.h"
#include "engine/data/type.h"
#include "engine/net/http_client.h"
#include "engine/storage/asset_resolver.h"
#include "engine/storage/files.h"
#include "foundation/items/item_manager.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/tables/file_util.h"
#include "foundation/tables/path_config.h"
#include "foundation/values/player_utils.h"

void ModelConfig::describe(Type<ModelConfig>& type) {
    type.field("ItemID", &ModelConfig::ItemID);
    type.field("modelName", &ModelConfig::modelName);
    type.field("cachePoorNumber", &ModelConfig::cachePoorNumber);
    type.field("decription", &ModelConfig::decription);
}
RIPPLE_TYPE(ModelConfig);

void GameModelHelper::describe(Type<GameModelHelper>& type) {
    type.field("prefabPathName", &GameModelHelper::prefabPathName);
    type.field("modelPath", &GameModelHelper::modelPath);
    type.field("defaultModelPath", &GameModelHelper::defaultModelPath);
    type.field("m_count", &GameModelHelper::m_count);
    type.field("assetBundleFileName", &GameModelHelper::assetBundleFileName);
    type.field("m_itemIDStart", &GameModelHelper::m_itemIDStart);
    type.field("skeletonPath", &GameModelHelper::skeletonPath);
    type.field("m_giftFileName", &GameModelHelper::m_giftFileName);
    type.field("m_loadType", &GameModelHelper::m_loadType);
    type.field("shared", &GameModelHelper::shared);
}
RIPPLE_TYPE(GameModelHelper);

namespace {

// Like the two functions below, a static inside a function, so it exists as soon as the first
// caller needs it, whatever the order of static initialisation.
std::map<ItemIDCustom, Ref<GameModelHelper>>& registry() {
    static std::map<ItemIDCustom, Ref<GameModelHelper>> loaders;
    return loaders;
}
// The registry map sorts by id; this list remembers who registered first, which loadModelGift
// relies on. It may hold ids whose loader is gone, so each id must be looked up in the registry
// again.
std::vector<ItemIDCustom>& registrationOrder() {
    static std::vector<ItemIDCustom> order;
    return order;
}
std::map<int, ModelConfig>& modelNames() {
    static std::map<int, ModelConfig> names;
    return names;
}

/// A template of the package at `path`, or empty when the path is not a plain
/// name inside the package or names no template.
TemplateRef packagedTemplate(const std::string& path) {
    if (path.empty() || !AssetResolver::isValidName(path) || !content::templateExists(path)) return {};
    return TemplateRef(path);
}

/// The header line, then only "name=template" lines (blank lines allowed).
bool soundPackage(std::string_view bytes) {
    std::vector<std::string_view> lines = text::split(bytes, '\n');
    if (text::trim(lines[0]) != GameModelHelper::kPackageHeader) return false;
    for (size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = text::trim(lines[i]);
        if (!line.empty() && line.find('=') == std::string_view::npos) return false;
    }
    return true;
}

constexpr std::string_view kVersionKey = "model_asset_version_";

}  // namespace

GameModelHelper::GameModelHelper() = default;
GameModelHelper::~GameModelHelper() = default;

// ---------------------------------------------------------------- registry and table

GameModelHelper* GameModelHelper::getGameModelHelperByItemIDStart(ItemIDCustom id) {
    auto it = registry().find(id);
    return it == registry().end() ? nullptr : it->second.get();
}

const std::map<ItemIDCustom, Ref<GameModelHelper>>& GameModelHelper::getDictionary() { return registry(); }

SceneObject* GameModelHelper::loadModelGift() {
    // The first registered loader that has a gift template supplies the object; loaders that are
    // gone or have no gift are passed over.
    for (ItemIDCustom id : registrationOrder())
        if (GameModelHelper* loader = getGameModelHelperByItemIDStart(id); loader && loader->m_giftprefab)
            return &loader->m_giftprefab.instantiate();
    return nullptr;
}

void GameModelHelper::LoadConfig() {
    // The names are shared, so the first loader to start reads them for the rest. An empty table
    // leaves the map empty, and the next loader tries again.
    if (!modelNames().empty()) return;
    std::vector<ModelConfig> rows;
    FileUtil::loadConfig(c_pathName, rows, OnCfg);
    // emplace does not overwrite, so the first of several rows with the same ItemID wins.
    for (ModelConfig& row : rows) modelNames().emplace(row.ItemID, std::move(row));
}

void GameModelHelper::OnCfg(const std::string& cf) {
    if (cf != c_pathName) return;
    // Clearing has to come first: LoadConfig returns at once while names are still held.
    modelNames().clear();
    LoadConfig();
}

const std::map<int, ModelConfig>& GameModelHelper::getAllModelConfig() { return modelNames(); }

// ---------------------------------------------------------------- life

void GameModelHelper::onCreated() {
    if (!shared) return;
    // A living loader keeps its place, and a later one with the same start id is not registered.
    // An entry whose loader has died is taken over.
    if (!registry().count(m_itemIDStart) || !registry()[m_itemIDStart]) {
        registry()[m_itemIDStart] = this;
        // Removing the id before adding it keeps it in the list once and moves a renewed loader to
        // the end.
        std::erase(registrationOrder(), m_itemIDStart);
        registrationOrder().push_back(m_itemIDStart);
    }
    object().keepAcrossLoads();
}

// The order matters: paths need the name table, and the loading loops run up to m_count.
void GameModelHelper::onStart() {
    LoadConfig();
    initCount();
    if (m_loadType == TypeLoad::Manually)
        DownloadAllAssetWithClear(true);
    else
        InitModels();
}

void GameModelHelper::onDestroyed() {
    auto it = registry().find(m_itemIDStart);
    // A loader that was never registered must not remove the one that holds its id. The id stays
    // in registrationOrder, where lookups skip it.
    if (it != registry().end() && it->second.get() == this) registry().erase(it);
}

void GameModelHelper::initCount() {
    // The local `first` hides the method of that name from here on, hence this->first().
    Item first = ItemManager::instance ? ItemManager::instance->GetItem(this->first()) : Item(this->first());
    const std::vector<Item*>* tagged =
        ItemManager::instance ? ItemManager::instance->getItemsByTag(first.tag) : nullptr;
    // The number of items with the first item's tag is taken as the length of the id run: with
    // first() 1400 and eight tagged items, ids 1400 to 1407 are loaded. Without an item manager or
    // a tag the count is 0 and nothing is loaded.
    m_count = tagged && !first.tag.empty() ? static_cast<int>(tagged->size()) : 0;
    SorvikLog::Log("GameModelHelper------- " + rangeName() + "------" + std::to_string(m_count));
}

// ---------------------------------------------------------------- paths

std::string GameModelHelper::getModelPath(int itemID) const {
    // A named item uses its table name, another its place counted from 1: the item at first() + 2
    // is formatted with 3.
    auto row = modelNames().find(itemID);
    std::string path = row != modelNames().end() ? text::format(modelPath, row->second.modelName)
                                                 : text::format(modelPath, itemID - first() + 1);
    if (!AssetResolver::isValidName(path)) {
        // The name came from a table an update can replace: keep it inside the package.
        SorvikLog::Error("model path leaves the package: " + path);
        return {};
    }
    return path;
}

std::string GameModelHelper::getDefaultModelPath(int itemID) const {
    return defaultModelPath.empty() ? std::string() : text::format(defaultModelPath, itemID - first() + 1);
}

std::string GameModelHelper::getAssetBundleFileName(int itemID) const {
    return assetBundleFileName.empty() ? std::string()
                                       : text::format(assetBundleFileName, itemID - first() + 1);
}

// The part after the last slash, "Hero" for "models/Hero". This is the name packageAsset looks
// for, so the packages must use it on the left of "=".
std::string GameModelHelper::getModelFrontName(int itemID) const {
    std::string path = getModelPath(itemID);
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int GameModelHelper::getVersionByItemID(int itemID) const {
    return PlayerUtils::GetInt(std::string(kVersionKey) + std::to_string(itemID), 1);
}

// Starting from the default 1 this saves 2. As cachePath includes the version, the file cached for
// version 1 is no longer looked up and the next Download fetches the package again.
void GameModelHelper::addVersionByItemID(int itemID) {
    PlayerUtils::Save(std::string(kVersionKey) + std::to_string(itemID), getVersionByItemID(itemID) + 1);
}

// The hash replaces the address because an address holds characters such as "/" that cannot stand
// in a file name. Changing the hash or the format makes files already cached impossible to find.
std::string GameModelHelper::cachePath(const std::string& url, int version) {
    uint64_t hash = 1469598103934665603ull;  // FNV-1a: a stable file name per address
    for (unsigned char c : url) hash = (hash ^ c) * 1099511628211ull;
    return fmt::format("{}/AssetCache/{:016x}_v{}.pkg", PathConfig::PATH_DIR_EXTERN(), hash, version);
}

// ---------------------------------------------------------------- models

bool GameModelHelper::HasModel(int itemID) const {
    auto it = m_dicModel.find(itemID);
    return it != m_dicModel.end() && static_cast<bool>(it->second);
}

// True when m_count is 0, so also before initCount has run with a tagged first item.
bool GameModelHelper::isAllLoaded() const {
    for (int i = 0; i < m_count; ++i)
        if (!HasModel(first() + i)) return false;
    return true;
}

std::string GameModelHelper::loadSkeletonByItemID(int itemID) const {
    // An id below first() is taken as an offset from it: with first() 1400, 2 means 1402.
    if (itemID < first()) itemID += first();
    auto it = m_dicSkeleton.find(itemID);
    return it == m_dicSkeleton.end() ? std::string() : it->second;
}

void GameModelHelper::InitModels() {
    // Stopping by name first keeps a repeated call from running two of these routines over the
    // same maps.
    stop("InitModels1");
    start(InitModels1(), "InitModels1");
}

Routine GameModelHelper::InitModels1() {
    m_dicModel.clear();
    if (!prefabPathName.empty()) m_prefab = packagedTemplate(prefabPathName);
    if (!m_giftFileName.empty() && !m_giftprefab) m_giftprefab = packagedTemplate(m_giftFileName);
    // Packaged models go in before the cache is read, so a cached package only fills the gaps they
    // leave.
    loadLocalModels();
    co_await Wait::routine(start(initModelCacheOrWWW()));
}

void GameModelHelper::loadLocalModels() {
    for (int i = 0; i < m_count; ++i) {
        int id = first() + i;
        std::string path = getModelPath(id);
        if (m_dicModel.count(id)) {
            SorvikLog::Error("加载 Verson " + rangeName() + " model " + path);
        } else {
            // Stored even when the template is empty; HasModel then reports the item as missing
            // and the cache pass or a download can fill it.
            m_dicModel[id] = packagedTemplate(path);
            SorvikLog::Log(path);
            if (std::string defaults = getDefaultModelPath(id); !defaults.empty()) {
                if (m_dicModelDefault.count(id)) {
                    SorvikLog::Error("加载 Verson " + rangeName() + " model " + path);
                } else {
                    m_dicModelDefault[id] = packagedTemplate(defaults);
                    SorvikLog::Log(defaults);
                }
            }
        }
        // Only the path is kept, numbered from 1 like the default model; no template is loaded for
        // it here.
        if (!skeletonPath.empty()) {
            std::string skeleton = text::format(skeletonPath, i + 1);
            if (m_dicSkeleton.count(id) || !AssetResolver::isValidName(skeleton)) {
                SorvikLog::Error("加载 Version " + rangeName() + " Skeleton " + skeleton);
            } else {
                m_dicSkeleton[id] = skeleton;
                SorvikLog::Log(skeleton);
            }
        }
    }
}

Routine GameModelHelper::initModelCacheOrWWW() {
    for (int i = 0; i < m_count; ++i) {
        int id = first() + i;
        std::string url = getAssetBundleFileName(id);
        int version = getVersionByItemID(id);
        // Items without an address, with a model already or without a cached file of the current
        // version are skipped, so this pass starts no network request.
        if (url.empty() || HasModel(id) || !files::exists(cachePath(url, version))) continue;
        RoutineHandle fetching;
        // `loaded` keeps this record alive even after another fetch has replaced m_assetFromWWW.
        std::shared_ptr<ModelDownload> loaded = startFetch(url, version, true, fetching);
        co_await Wait::routine(fetching);
        TemplateRef asset =
            loaded->error.empty() ? packageAsset(*loaded, getModelFrontName(id)) : TemplateRef();
        // Tested a second time because packageAsset reports its own failure through the same error
        // field.
        if (loaded->error.empty()) {
            m_dicModel[id] = asset;
        } else {
            SorvikLog::Error("LoadFromCache ------->" + url + " Error. " + loaded->error);
        }
    }
}

void GameModelHelper::DownloadAsset(int itemID) {
    // A new single download replaces the one started before under this name.
    stop("Download");
    start(Download(itemID), "Download");
}

void GameModelHelper::DownloadAllAssetWithClear(bool isClear) {
    stop("DownloadAllAsset1");
    start(DownloadAllAsset1(isClear), "DownloadAllAsset1");
}

void GameModelHelper::CancelDownLoadAsset() {
    if (http_ && request_) http_->cancel(request_);
    request_ = 0;
    // fetch is started without a name, so it cannot be stopped by name. Setting done makes its
    // wait end and fetch return without touching the record, and the error text tells a waiting
    // Download not to store a model.
    if (m_assetFromWWW && !m_assetFromWWW->done) {
        m_assetFromWWW->done = true;
        m_assetFromWWW->error = "cancelled";
    }
    stop("Download");
    stop("DownloadAllAsset1");
}

// Only 0 or 1: it stays 0 while the package is under way and after a failure, and becomes 1 once
// the fetch has ended without error.
float GameModelHelper::ProgressWWW() const {
    return m_assetFromWWW && m_assetFromWWW->error.empty() && m_assetFromWWW->done ? 1.0f : 0.0f;
}

Routine GameModelHelper::Download(int itemID) {
    std::string url = getAssetBundleFileName(itemID);
    RoutineHandle fetching;
    std::shared_ptr<ModelDownload> loaded = startFetch(url, getVersionByItemID(itemID), false, fetching);
    co_await Wait::routine(fetching);
    TemplateRef asset =
        loaded->error.empty() ? packageAsset(*loaded, getModelFrontName(itemID)) : TemplateRef();
    // Covers both a failed fetch and a package without the wanted model. The listeners are not
    // called and an earlier entry for the item stays as it was.
    if (!loaded->error.empty()) {
        SorvikLog::Log("loadFormCache -----> " + url + " Error. " + loaded->text());
        co_return;
    }
    m_dicModel[itemID] = asset;
    auto listeners = m_callback;  // a listener may add or remove others
    for (auto& [id, call] : listeners) call(itemID);
}

Routine GameModelHelper::DownloadAllAsset1(bool isClear) {
    m_loadCount = 0;
    for (int i = 0; i < m_count; ++i) {
        if (HasModel(first() + i)) continue;
        // Waiting for each download before starting the next keeps them in sequence, as the loader
        // has only one request and one current record.
        co_await Wait::routine(start(Download(first() + i)));
        // Counts finished attempts, failed ones included, but not items skipped because their
        // model was there already.
        ++m_loadCount;
    }
    // The templates go, the cached files stay. Listeners were called before this point, while
    // their model was still held.
    if (isClear) m_dicModel.clear();
}

std::shared_ptr<ModelDownload> GameModelHelper::startFetch(std::string url, int version, bool cacheOnly,
                                                           RoutineHandle& handle) {
    handle = start(fetch(std::move(url), version, cacheOnly));
    // This relies on fetch creating its record before its first wait, so that the record is there
    // as soon as start returns.
    std::shared_ptr<ModelDownload> download = m_assetFromWWW;
    if (!download || !handle.running()) {
        // Nothing ran (an inactive loader) or it ended at once: the record says how.
        if (!download) download = std::make_shared<ModelDownload>();
        if (!download->done) download->error = "not started";
        download->done = true;
    }
    return download;
}

Routine GameModelHelper::fetch(std::string url, int version, bool cacheOnly) {
    m_assetFromWWW = std::make_shared<ModelDownload>();
    std::shared_ptr<ModelDownload> download = m_assetFromWWW;
    download->url = url;
    download->version = version;
    std::string cached = cachePath(url, version);
    // The cache is asked first even when a download is allowed, so an address is requested only
    // while its current version has no file.
    if (std::optional<std::string> bytes = files::read(cached)) {
        download->package = std::move(*bytes);
    } else if (cacheOnly || url.empty()) {
        download->error = url.empty() ? "no package address" : "not cached";
    } else {
        if (!http_) http_ = std::make_unique<HttpClient>();
        if (request_) http_->cancel(request_);  // one download at a time
        HttpRequest request;
        request.url = url;
        // The answer lands in shared state: this routine may be stopped while
        // the request is in flight.
        auto answer = std::make_shared<std::optional<HttpResponse>>();
        request_ = http_->send(request, [answer](const HttpResponse& r) { *answer = r; });
        // The wait also drives the client: poll is called each time the condition is tested. The
        // done flag is the second way out, set by CancelDownLoadAsset.
        Wait arrival = until([this, answer, download] {
            http_->poll();
            return answer->has_value() || download->done;
        });
        co_await arrival;
        request_ = 0;
        // The record already carries its error, so nothing may be written to it or to the cache
        // from here.
        if (download->done) co_return;  // cancelled
        if (!(*answer)->ok()) {
            download->error = (*answer)->error;
        } else {
            download->package = (*answer)->body;
        }
    }
    // Applies to bytes from the cache as well as from the network, so packageAsset starts from a
    // checked header.
    if (download->error.empty() && !soundPackage(download->package)) download->error = "damaged package";
    // Only a sound package is kept, so a damaged one is fetched anew next time.
    if (download->error.empty() && !files::exists(cached)) files::writeAtomic(cached, download->package);
    // Set last, because readers of the record take done to mean that the package and the error are
    // final.
    download->done = true;
}

// Lines are views into download.package, so the record must not change while they are in use. For
// the name "Hero" the line "Hero=models/hero" gives the template models/hero; the first line with
// the name decides, even if its template is missing. Failures are left in download.error for the
// caller to test.
TemplateRef GameModelHelper::packageAsset(ModelDownload& download, const std::string& name) {
    std::vector<std::string_view> lines = text::split(download.package, '\n');
    for (size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = text::trim(lines[i]);
        if (line.empty()) continue;
        size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            download.error = "damaged package";
            return {};
        }
        if (line.substr(0, equals) != name) continue;
        TemplateRef asset = packagedTemplate(std::string(line.substr(equals + 1)));
        if (!asset) download.error = "package names a missing model: " + std::string(line.substr(equals + 1));
        return asset;
    }
    download.error = "package has no asset " + name;
    return {};
}

// The number returned is the handle for removeListener. Numbers count upwards and are not reused
// on removal, so an old handle cannot remove a newer listener.
int GameModelHelper::addListener(CallBack_Void_I callback) {
    m_callback.emplace_back(nextListener_, std::move(callback));
    return nextListener_++;
}

void GameModelHelper::removeListener(int listener) {
    std::erase_if(m_callback, [listener](const auto& entry) { return entry.first == listener; });
}

// ---------------------------------------------------------------- building a model

ModelInfoItem GameModelHelper::loadModle(int itemID, bool isDefault) {
    if (itemID < first()) itemID += first();
    ModelInfoItem info;
    // Asked for the default model too: without its main model an equipment item gives an empty
    // result even when a default template exists.
    if (!HasModel(itemID)) return info;
    const TemplateRef& model = m_dicModel[itemID];
    Item item = ItemManager::instance ? ItemManager::instance->GetItem(itemID) : Item(itemID);
    // Gives back the object the caller should place: the holder with the model at its origin, or
    // the model itself when there is no holder template. The name goes to the model, not to the
    // holder.
    auto wrapped = [&](const char* name) {
        SceneObject& made = model.instantiate();
        made.setName(name);
        if (!m_prefab) return &made;
        SceneObject& holder = m_prefab.instantiate();
        made.setParent(&holder, false);
        made.setLocalPosition(glm::vec3(0));
        return &holder;
    };
    if (item.tag == TagString::Role || item.tag == TagString::Pet || item.tag == TagString::Rider) {
        // Pets and riders are numbered from their own fixed start ids, roles from this loader's
        // first().
        int base = item.tag == TagString::Pet     ? static_cast<int>(ItemIDCustom::Pet1)
                   : item.tag == TagString::Rider ? static_cast<int>(ItemIDCustom::Rider_Start)
                                                  : first();
        const char* name = item.tag == TagString::Role  ? "PlayerModel"
                           : item.tag == TagString::Pet ? "Pet"
                                                        : "Driver";
        SceneObject* holder = wrapped(name);
        info.modelObj = holder;
        // The message carries the place counted from 0, so the item two above `base` sends 2. For
        // a rider the skin message follows Init and carries the item's level.
        holder->sendMessage("Init", itemID - base);
        if (item.tag == TagString::Rider) holder->sendMessage("UpdateSkin", item.Level());
    } else if (item.tag == TagString::Equipment) {
        // isDefault matters for equipment only; a missing default template leaves the result
        // without an object.
        if (isDefault) {
            auto it = m_dicModelDefault.find(itemID);
            if (it != m_dicModelDefault.end() && it->second) info.defaultObj = &it->second.instantiate();
        } else {
            info.modelObj = &model.instantiate();
            // The template goes along with the object, so the caller can make further copies
            // without asking the loader again.
            info.defaultTemplate = model;
        }
    } else if (item.tag == TagString::Backpack) {
        info.modelObj = &model.instantiate();
        info.defaultTemplate = model;
    } else {
        info.modelObj = wrapped("Model");
    }
    return info;
}
