// Newer copies of tables, pictures and asset packages from the configuration
// server, without a new release. The server's update list names every
// updatable file with the version it announces; the list held from earlier
// runs (the table `defaultFileName` in the data folder, scrambled) keeps, per
// file, the version downloaded into the temporary folder and the version in
// place, so an update cut short by the end of the program goes on at the next
// start. A file is put in place only once every group it belongs to has
// arrived, and its owner then reloads it (FileUtil::ReloadConfig).
//
// Only a verified https server is listened to: the base address and every
// file address must be https, a redirect away from it fails the download,
// and a file whose name would leave its folder is skipped. A download that
// fails, is cut or cannot be stored changes nothing; the packaged tables stay
// in force and the file is tried again at the next update.
//
// A server's list is refused whole when it holds more than `kMostFiles` files,
// `kMostGroups` groups, `kMostGroupMembers` group entries in all, or more than
// `kMostListBytes`: the checks walk a file's groups, which are indexed by
// member, and a group's state is logged once. The held list keeps only the
// files the server's latest list names: the others go, with their copies, and
// the packaged tables serve again. Downloads of one update stop at
// `downloadBudget` bytes: each is asked with what is left of it as its most,
// so one that the server says is larger stops before its body, and one larger
// than the whole budget is remembered as refused, as is a picture the game
// cannot read; neither is asked again at the next start. Files are fetched one
// at a time, so what is left is known when each is asked, and none is fetched
// that would leave less than `saveMargin` free beside the save. Pictures are
// decoded away from the step loop, within `PictureDecode::kLimit`.
//
// One component, on the first scene, kept across loads. Nothing runs unless
// `Initialize` is called, which the game does only when a base address is set.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "foundation/tables/path_config.h"

class HttpClient;
class Wait;
struct HttpResponse;

/// Files that must be put in place together.
struct UpdeteGroup {
    static void describe(Type<UpdeteGroup>& type);

    int groupId = 0;
    std::vector<int> groupIds;  ///< The `id` of each member.
};

/// One updatable file and how far its update has come.
struct UpdateItem {
    static void describe(Type<UpdateItem>& type);

    int downloadVer = 0;  ///< Version in the temporary folder (or already moved).
    std::string fileName = "fileName";
    int id = 0;
    int localVer = 0;  ///< Version in place; negative marks a file to remove.
    /// Version refused for good (larger than one update downloads, or no picture the game
    /// reads): not asked for again until the server announces another.
    int refusedVer = 0;
    ConfigType type = ConfigType::XML;
    std::string url = "url";  ///< Full https address of the file.
    int version = 1;          ///< Newest version announced.

    void Init() {}
};

/// An update list, as the server gives it and as it is held.
struct UpdateInfo {
    static void describe(Type<UpdateInfo>& type);

    std::vector<UpdeteGroup> groups;
    std::vector<UpdateItem> items;
    std::string url;
    int version = 0;
};

class ConfigUpdateManager : public Component {
public:
    static void describe(Type<ConfigUpdateManager>& type);

    static inline Ref<ConfigUpdateManager> instance;
    /// Base address of the configuration server, "https://host/path/"; empty
    /// by default, and then no update starts. Set from outside the game.
    static inline std::string UPDATE_FIEL_URL_ROOT;
    /// PEM certificates to trust for that server; empty trusts the system's.
    static inline std::string certificateFile;

    static constexpr std::string_view KEY_VERSION = "_key_v_";
    static constexpr std::string_view KEY_CONFIG_VERSION = "_c_v_k_";
    static constexpr std::string_view kListName = "updateConfig";
    static constexpr size_t kMostFiles = 2000, kMostGroups = 1000, kMostGroupMembers = 20'000;
    static constexpr size_t kMostListBytes = 4u << 20;
    static constexpr uint64_t kDownloadBudget = 32u << 20;  ///< bytes one update may download
    static constexpr uint64_t kSaveMargin = 64u << 20;      ///< bytes left free for the save
    uint64_t downloadBudget = kDownloadBudget;
    uint64_t saveMargin = kSaveMargin;

    /// Whether a list keeps within the bounds above (its bytes are checked where they arrive);
    /// logs why not.
    static bool withinBounds(const UpdateInfo& list);

    /// Name of the update list: "updateConfig" + the configuration version.
    std::string defaultFileName = std::string(kListName);
    int curVer = 0;  ///< Version of the held list when it was loaded.
    int newVer = 0;  ///< Configuration version wanted (game value CONFIG_VERSION).
    std::optional<UpdateInfo> mLastUpdateInfo;
    std::map<std::string, UpdateItem, std::less<>> mDefaultItemsMap;  ///< The packaged list's items.
    std::map<int, size_t> mUpdateItems;                               ///< Held item id -> its index.
    std::map<int, UpdeteGroup> mGroups;

    ConfigUpdateManager();
    ~ConfigUpdateManager() override;

    /// Starts an update with the game values GAME_APP_ID and CONFIG_VERSION.
    void Initialize();

    void loadDefaultConfig();
    bool checkLocalFileIsNew();
    Routine loadNewConfig();
    void compare();
    Routine updateConfig(int itemId);
    void CheckUpdateResult(const UpdateItem& item);
    void TryReloadConfig(UpdateItem& item);
    /// Puts the downloaded copy in place and runs its owner's reload; false
    /// when the copy could not be moved.
    bool ReloadFile(UpdateItem& item);
    void deleteFile(const UpdateItem& item);
    bool isExternalFileExist(const UpdateItem* item);

    static std::string getUpdateFileRootPath(ConfigType type, std::string_view fileName, bool external,
                                             bool isTmp);
    static void saveVersion(int version, std::string_view tag);
    static int getCurVersion(std::string_view tag);
    /// Writes a sample list "updateConfigV" to the data folder, plain.
    static void CreateDefaultConfig();

    /// Whether a name stays inside its kind's folder: not empty, no NUL, no
    /// leading separator or drive, no ".." part.
    static bool isSafeFileName(std::string_view fileName);
    /// The address the update list is asked from.
    std::string listAddress() const;
    /// Requests sent and not answered yet, downloads waiting their turn, and pictures downloaded
    /// and not yet decoded.
    size_t pendingRequests() const;
    /// Bytes of files that came from the server since `Initialize`, kept or not.
    uint64_t fetchedBytes() const { return fetched_; }

protected:
    void onCreated() override;
    void onDestroyed() override;

private:
    UpdateItem* heldItem(int id);
    /// Whether the member counts as arrived for its groups.
    bool hasArrived(const UpdateItem& member) const;
    bool packagedIsCurrent(const UpdateItem& item) const;
    /// Kinds whose download writes no file: nothing is moved for them.
    static bool writesNoFile(ConfigType type);
    /// Stores a downloaded answer (a picture already encoded again as PNG) in the temporary
    /// folder; false when it could not.
    bool storeDownload(const UpdateItem& item, const HttpResponse& answer);
    /// Remembers in the held list that the item's announced version is refused.
    void refuse(UpdateItem& item, const std::string& why);
    void writeHeldList();
    /// Fetches `url`, failing an answer longer than `maxBytes`; the answer lands in `*answer`
    /// before the wait ends. Refuses any address but https.
    Wait fetch(const std::string& url, std::shared_ptr<std::optional<HttpResponse>> answer,
               uint64_t maxBytes);

    std::string urlRoot_;  ///< UPDATE_FIEL_URL_ROOT + app id + "/", made afresh by each Initialize.
    std::unique_ptr<HttpClient> http_;
    std::set<int> missingMembersLogged_;
    std::map<int, std::vector<int>> groupsOfMember_;  ///< file id -> the groups naming it
    std::map<int, bool> groupStateLogged_;            ///< group id -> whole when logged
    uint64_t downloaded_ = 0;                         ///< bytes downloaded by this update
    uint64_t fetched_ = 0;                            ///< and those that came but were not kept
    size_t decoding_ = 0;                             ///< pictures being decoded
    size_t waitingTurn_ = 0;                          ///< downloads waiting for the one in flight
    bool fetching_ = false;                           ///< a file is being fetched
    /// Whether `bytes` more may be downloaded and stored; logs why not.
    bool roomFor(uint64_t bytes, const std::string& fileName);
    /// Bytes that may still be stored beside the save (all when the disk does not say).
    uint64_t roomOnDisk() const;
    /// Drops the held files that `fetched` does not name, and their copies.
    void dropUnnamed(const UpdateInfo& fetched);
};
