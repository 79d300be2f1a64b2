// The model loader of one item-id range (roles, pets, riders, equipment,
// weapons, backpacks, fish, ships): loads the range's model templates from
// the application package or from downloaded model packages kept in a
// version-keyed cache, and builds a ready model object for an item id.
// Loaders sit in the first scene, survive scene loads and are found by the
// first id of their range.
//
// A model path comes from `modelPath` formatted with the "ModelAttr" table's
// model name, which an online update can replace; a path that is not a plain
// name inside the package counts as a missing model.
//
// A model package (downloaded from `assetBundleFileName`) is a text file:
//     ripple-model-package 1
//     Fish_6=Models/Fish/Fish_6
// one asset name and package template per line. Anything else is damaged.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/templates.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "foundation/events/callbacks.h"
#include "meta/game_helper_enums.h"

class HttpClient;

/// One row of "ModelAttr".
struct ModelConfig {
    static void describe(Type<ModelConfig>& type);
    int ItemID = 1200;
    std::string modelName = "Drivers/Model/Driver_1";
    int cachePoorNumber = 1;  ///< instances the run pools of this model
    std::string decription;
};

/// What `loadModle` built; both empty when nothing could be. The caller owns the objects.
struct ModelInfoItem {
    Ref<SceneObject> defaultObj;
    TemplateRef defaultTemplate;  ///< the model template itself (equipment, backpacks)
    Ref<SceneObject> modelObj;
};

/// A model with its pool size.
struct ModelGamePoor {
    TemplateRef obj;
    int cachePoorNumber = 1;
};

/// The download running or last run.
struct ModelDownload {
    std::string url;
    int version = 1;
    bool done = false;
    std::string error;    ///< empty on success
    std::string package;  ///< the package's text once fetched
    std::string text() const {
        return url + " v" + std::to_string(version) + (error.empty() ? "" : ": " + error);
    }
};

class GameModelHelper : public Component {
public:
    static void describe(Type<GameModelHelper>& type);

    static constexpr std::string_view c_pathName = "ModelAttr";
    static constexpr std::string_view kPackageHeader = "ripple-model-package 1";

    // Set on each loader in the scene.
    std::string prefabPathName;       ///< holder template wrapping every built model; may be empty
    std::string modelPath;            ///< "{0}": the table's model name, else index + 1
    std::string defaultModelPath;     ///< "{0}": index + 1; empty for none
    int m_count = 0;                  ///< models in the range (counted from the inventory at start)
    std::string assetBundleFileName;  ///< package address "{0}": index + 1; empty for none
    ItemIDCustom m_itemIDStart = ItemIDCustom::None;
    std::string skeletonPath;  ///< skeleton data "{0}": index + 1; empty for none
    std::string m_giftFileName;
    TypeLoad m_loadType = TypeLoad::Intelligent;
    /// False for a scene's own loader, which its user names directly: it joins no range of the
    /// registry (so the run and the screens never build from it) and dies with its scene.
    bool shared = true;

    // Registry and shared table.
    static GameModelHelper* getGameModelHelperByItemIDStart(ItemIDCustom id);
    static const std::map<ItemIDCustom, Ref<GameModelHelper>>& getDictionary();
    static SceneObject* loadModelGift();
    static void LoadConfig();
    static void OnCfg(const std::string& cf);
    static const std::map<int, ModelConfig>& getAllModelConfig();

    ModelInfoItem loadModle(int itemID, bool isDefault = false);
    bool HasModel(int itemID) const;
    bool isAllLoaded() const;
    /// Item id → template; an empty template is a model not loaded (yet).
    const std::map<int, TemplateRef>& getAllModel() const { return m_dicModel; }
    /// The skeleton data's asset path, or empty.
    std::string loadSkeletonByItemID(int itemID) const;

    void InitModels();
    void DownloadAllAssetWithClear(bool isClear);
    void DownloadAsset(int itemID);
    void CancelDownLoadAsset();
    /// 0..1 of the current download; 0 without one or after an error.
    float ProgressWWW() const;
    const ModelDownload* download() const { return m_assetFromWWW.get(); }

    /// Listeners hear the item id of each finished download; the number removes one.
    int addListener(CallBack_Void_I callback);
    void removeListener(int listener);

    int getVersionByItemID(int itemID) const;
    void addVersionByItemID(int itemID);
    /// The formatted path, or empty when it would leave the package.
    std::string getModelPath(int itemID) const;
    std::string getDefaultModelPath(int itemID) const;
    std::string getAssetBundleFileName(int itemID) const;
    /// The last "/" part of the model path: the asset's name in its package.
    std::string getModelFrontName(int itemID) const;
    int getCount() const { return m_count; }
    ItemIDCustom getItemIDStart() const { return m_itemIDStart; }
    const std::string& getPrefabPath() const { return prefabPathName; }
    const std::string& getGiftFileName() const { return m_giftFileName; }
    int getLoadCount() const { return m_loadCount; }
    void initCount();

    /// Where the package of `url` at `version` is cached.
    static std::string cachePath(const std::string& url, int version);

    GameModelHelper();
    ~GameModelHelper() override;

private:
    void onCreated() override;
    void onStart() override;
    void onDestroyed() override;

    Routine InitModels1();
    Routine initModelCacheOrWWW();
    Routine Download(int itemID);
    Routine DownloadAllAsset1(bool isClear);
    /// Fetches the package (from the cache when there, else over HTTP, cached
    /// on success) into `m_assetFromWWW`; `cacheOnly` never downloads.
    Routine fetch(std::string url, int version, bool cacheOnly);
    /// Starts `fetch` and gives its download record, which the routine fills.
    std::shared_ptr<ModelDownload> startFetch(std::string url, int version, bool cacheOnly,
                                              RoutineHandle& handle);
    /// The template named `name` in the fetched package, or an error.
    static TemplateRef packageAsset(ModelDownload& download, const std::string& name);
    void loadLocalModels();
    std::string rangeName() const { return std::string(nameOf(m_itemIDStart)); }
    int first() const { return static_cast<int>(m_itemIDStart); }

    std::map<int, TemplateRef> m_dicModel;
    std::map<int, TemplateRef> m_dicModelDefault;
    std::map<int, std::string> m_dicSkeleton;
    TemplateRef m_prefab;
    TemplateRef m_giftprefab;
    std::shared_ptr<ModelDownload> m_assetFromWWW;
    std::vector<std::pair<int, CallBack_Void_I>> m_callback;
    int nextListener_ = 1;
    int m_loadCount = 0;
    std::unique_ptr<HttpClient> http_;
    uint64_t request_ = 0;
};
