/*
 * Brings local config files up to the versions named in a list fetched over https. Initialize
 * loads the held and the packaged list and starts loadNewConfig, which merges the server's list
 * into the held one, indexes it and calls compare. compare deletes, skips or places each file, or
 * starts updateConfig, which downloads to a temporary path; CheckUpdateResult then moves files in
 * place, a group only when it is whole. The steps share mLastUpdateInfo, whose per-file version
 * numbers record progress. Its items move when lists merge, so coroutines look them up again by id
 * after each wait.
 */
#include "foundation/tables/config_update_manager.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "engine/core/routine.h"
#include "engine/core/text.h"
#include "engine/data/type.h"
#include "engine/net/http_client.h"
#include "engine/render/backend/picture_decode.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/files.h"
#include "foundation/logs/log.h"
#include "foundation/tables/file_util.h"
#include "foundation/tables/kq_tool.h"
#include "foundation/tables/md5_code.h"
#include "foundation/values/game_data_manager.h"
#include "foundation/values/player_utils.h"

namespace {

constexpr std::string_view kHttps = "https://";

bool isHttps(std::string_view url) { return url.starts_with(kHttps) && url.size() > kHttps.size(); }

std::string truth(bool value) { return value ? "True" : "False"; }

}  // namespace

void UpdeteGroup::describe(Type<UpdeteGroup>& type) {
    type.field("groupId", &UpdeteGroup::groupId);
    type.field("groupIds", &UpdeteGroup::groupIds);
}
RIPPLE_TYPE(UpdeteGroup);

void UpdateItem::describe(Type<UpdateItem>& type) {
    type.field("downloadVer", &UpdateItem::downloadVer);
    type.field("fileName", &UpdateItem::fileName);
    type.field("id", &UpdateItem::id);
    type.field("localVer", &UpdateItem::localVer);
    type.field("refusedVer", &UpdateItem::refusedVer);
    type.field("type", &UpdateItem::type);
    type.field("url", &UpdateItem::url);
    type.field("version", &UpdateItem::version);
}
RIPPLE_TYPE(UpdateItem);

void UpdateInfo::describe(Type<UpdateInfo>& type) {
    type.field("groups", &UpdateInfo::groups);
    type.field("items", &UpdateInfo::items);
    type.field("url", &UpdateInfo::url);
    type.field("version", &UpdateInfo::version);
}
RIPPLE_TYPE(UpdateInfo);

void ConfigUpdateManager::describe(Type<ConfigUpdateManager>&) {}
RIPPLE_TYPE(ConfigUpdateManager);

// Defaulted here, where HttpClient is a complete type, as destroying the owned client requires.
ConfigUpdateManager::ConfigUpdateManager() = default;
ConfigUpdateManager::~ConfigUpdateManager() = default;

void ConfigUpdateManager::onCreated() {
    instance = this;
    // Asked only for a root object; one with a parent is left to that parent's lifetime.
    if (!object().parent()) object().keepAcrossLoads();
}

void ConfigUpdateManager::onDestroyed() {
    // An older manager that goes after a newer one has registered must not clear the newer one's
    // entry.
    if (instance == this) instance.reset();
}

// ---------------------------------------------------------------- starting

void ConfigUpdateManager::Initialize() {
    // Both are made from the unchanged base values, so a second update asks the same address.
    urlRoot_ = UPDATE_FIEL_URL_ROOT + std::to_string(GameDataManager::getVali(G_DataType::GAME_APP_ID)) + "/";
    Log::d("ConfigUpdateManager Initialize");
    // Both counters start over here, so the download budget applies to each update separately.
    downloaded_ = 0;
    fetched_ = 0;
    newVer = GameDataManager::getVali(G_DataType::CONFIG_VERSION);
    // The version is part of the name: with 12 the list name ends in 12, so each config version
    // has its own held list and its own address.
    defaultFileName = std::string(kListName) + std::to_string(newVer);

    // Cleared first, so that a list from an earlier call does not live on when no file is held for
    // this version.
    mLastUpdateInfo.reset();
    if (FileUtil::HasCfg(defaultFileName)) {
        UpdateInfo held;
        bool dirty = FileUtil::loadConfig(defaultFileName, held, nullptr, false);
        Log::d(defaultFileName + " new config load result: _isNewVerResDirty_" + truth(dirty));
        mLastUpdateInfo = std::move(held);
    }
    curVer = mLastUpdateInfo ? mLastUpdateInfo->version : 0;
    try {
        // Must come before the update starts, because compare and hasArrived look files up in the
        // packaged map. It also runs when newVer is 0 or less and no update follows.
        loadDefaultConfig();
        if (newVer > 0) {
            if (!isHttps(UPDATE_FIEL_URL_ROOT)) {
                Log::e("ConfigUpdateManager: the server address is not https; no update");
                return;
            }
            // Corrects the held version numbers before loadNewConfig gets to compare them.
            checkLocalFileIsNew();
            start(loadNewConfig(), "loadNewConfig");
        }
    } catch (...) {
        Log::e(std::current_exception());
    }
}

void ConfigUpdateManager::loadDefaultConfig() {
    UpdateInfo packaged;
    FileUtil::loadConfig(defaultFileName, packaged, nullptr, true);
    Log::d("on new old load result: " + std::to_string(packaged.version));
    mDefaultItemsMap.clear();
    // Keyed by file name, not by id; if the packaged list names a file twice, the last entry
    // counts.
    for (const UpdateItem& item : packaged.items) mDefaultItemsMap[item.fileName] = item;
}

// Works through its effect on the held list, which it touches only when that list is at least as
// new as newVer. An item at version 5 with localVer 5 whose file has vanished gets localVer and
// downloadVer 0, so compare sees 5 against 0 and fetches it again. A name that fails
// isSafeFileName is not looked up on disk.
bool ConfigUpdateManager::checkLocalFileIsNew() {
    if (!mLastUpdateInfo || mLastUpdateInfo->items.empty() || curVer < newVer) return false;
    for (UpdateItem& item : mLastUpdateInfo->items) {
        bool missing = isSafeFileName(item.fileName) &&
                       !files::exists(PathConfig::getFilePath(item.type, item.fileName, true));
        if (item.version != item.localVer || missing) {
            item.localVer = 0;
            item.downloadVer = 0;
        }
    }
    return false;
}

std::string ConfigUpdateManager::listAddress() const { return urlRoot_ + defaultFileName + ".xml"; }

size_t ConfigUpdateManager::pendingRequests() const {
    // Adds up the stages a file can be in before it has a result: in the HTTP client, waiting for
    // its turn in updateConfig, or being decoded. The client is made at the first https fetch, so
    // until then it counts as 0.
    return (http_ ? http_->pending() : 0) + waitingTurn_ + decoding_;
}

// ---------------------------------------------------------------- the list

Routine ConfigUpdateManager::loadNewConfig() {
    // A held list that has items and matches newVer is used as it is, and the routine goes
    // straight on to indexing and compare without asking the server.
    if (!mLastUpdateInfo || mLastUpdateInfo->items.empty() || curVer != newVer) {
        auto answer = std::make_shared<std::optional<HttpResponse>>();
        Wait arrival = fetch(listAddress(), answer, kMostListBytes);
        co_await arrival;
        // Any failure except an oversized answer ends here, before the held list or a file has
        // been touched.
        if (!(*answer)->ok() && !(*answer)->tooLarge) {
            Log::e("check update list error == " + (*answer)->error);
            co_return;
        }
        if ((*answer)->tooLarge || (*answer)->body.size() > kMostListBytes) {
            const std::string bytes = (*answer)->tooLarge ? "over " + std::to_string(kMostListBytes)
                                                          : std::to_string((*answer)->body.size());
            Log::e("update list: " + bytes + " bytes is more than a list holds; no update");
            co_return;
        }
        UpdateInfo fetched;
        // A list that cannot be read, is empty or is too long leaves the held list as it was, and
        // the routine continues with that one. The empty case matters most: dropUnnamed would take
        // it to mean that no file is named any more and delete them all.
        if (KqTool::OpenSerializedInfoByContent((*answer)->body, valueTypeOf<UpdateInfo>(), &fetched) &&
            !fetched.items.empty() && withinBounds(fetched)) {
            if (!mLastUpdateInfo) {
                mLastUpdateInfo = UpdateInfo{};
                mLastUpdateInfo->version = fetched.version;
            }
            mLastUpdateInfo->groups = fetched.groups;
            // Has to run before the name index is built, since it replaces the vector and shifts
            // the positions stored there.
            dropUnnamed(fetched);
            std::vector<UpdateItem>& held = mLastUpdateInfo->items;
            // Stores positions, not pointers, because push_back below may move the items. Suppose
            // `a` is held at version 3 with localVer 3 and the server names `a` at 4 and `b` at 1:
            // `a` becomes version 4 and keeps localVer 3, a difference that makes compare fetch
            // it, while `b` is appended with localVer 0.
            std::map<std::string, size_t, std::less<>> heldByName;
            for (size_t i = 0; i < held.size(); ++i) heldByName.emplace(held[i].fileName, i);
            for (UpdateItem& item : fetched.items) {
                auto known = heldByName.find(item.fileName);
                if (known != heldByName.end()) {
                    held[known->second].version = item.version;  // address and kind stay as first announced
                } else {
                    item.localVer = 0;
                    // The name is copied and the position taken before the push, which moves the
                    // item and makes the list longer.
                    heldByName.emplace(item.fileName, held.size());
                    held.push_back(std::move(item));
                }
            }
        }
    }
    if (!mLastUpdateInfo || mLastUpdateInfo->items.empty()) co_return;
    // A held list of an earlier version may still be longer than a list holds.
    if (!withinBounds(*mLastUpdateInfo)) co_return;
    // The merge above changed positions, so every index is rebuilt. Nothing suspends between the
    // merge and this point, so no updateConfig can look up an item by an old position.
    mUpdateItems.clear();
    for (size_t i = 0; i < mLastUpdateInfo->items.size(); ++i) mUpdateItems[mLastUpdateInfo->items[i].id] = i;
    mGroups.clear();
    groupsOfMember_.clear();
    groupStateLogged_.clear();
    for (const UpdeteGroup& group : mLastUpdateInfo->groups) mGroups[group.groupId] = group;
    // Turns the groups around, from group to members into member to groups: {1: [1], 2: [1, 2]}
    // becomes 1 -> [1, 2] and 2 -> [2]. A member that a group repeats is reduced to one entry, or
    // CheckUpdateResult would go through that group twice for a single arrival.
    for (const auto& [groupId, group] : mGroups) {
        std::vector<int> members = group.groupIds;
        std::sort(members.begin(), members.end());
        members.erase(std::unique(members.begin(), members.end()), members.end());
        for (int memberId : members) groupsOfMember_[memberId].push_back(groupId);
    }
    compare();
}

bool ConfigUpdateManager::withinBounds(const UpdateInfo& list) {
    size_t members = 0;
    // Summed over all groups, so many small groups count as much as one large one.
    for (const UpdeteGroup& group : list.groups) members += group.groupIds.size();
    if (list.items.size() <= kMostFiles && list.groups.size() <= kMostGroups && members <= kMostGroupMembers)
        return true;
    Log::e("update list: " + std::to_string(list.items.size()) + " files, " +
           std::to_string(list.groups.size()) + " groups and " + std::to_string(members) +
           " group entries are more than a list holds; no update");
    return false;
}

// Decides for each held file what to do, and the order of the tests matters. A packaged copy of
// the same version wins over everything else, and a refused version is passed over before any
// download is considered. After that, version 5 with localVer 5 only needs its file to exist,
// downloadVer 5 with localVer 4 only needs putting in place, and anything else is downloaded.
void ConfigUpdateManager::compare() {
    try {
        // By id: a download may finish and rewrite the list while this walks it.
        std::vector<int> ids;
        for (const UpdateItem& item : mLastUpdateInfo->items) ids.push_back(item.id);
        for (int id : ids) {
            UpdateItem* item = heldItem(id);
            if (!item) continue;
            if (!isSafeFileName(item->fileName)) {
                Log::e("update list: skipped a file whose name leaves its folder: \"" + item->fileName +
                       "\"");
                continue;
            }
            auto packaged = mDefaultItemsMap.find(item->fileName);
            if (packaged != mDefaultItemsMap.end() && packaged->second.version == item->version) {
                deleteFile(*item);  // the packaged copy is current
                continue;
            }
            if (packaged == mDefaultItemsMap.end() && item->localVer < 0) {
                deleteFile(*item);
                continue;
            }
            if (item->refusedVer == item->version) {
                Log::d("update: " + item->fileName + " version " + std::to_string(item->version) +
                       " was refused; not asked again");
                continue;
            }
            if (item->version == item->localVer) {
                if (isExternalFileExist(item)) continue;
                Log::d("file not exist and download it");
                // TryReloadConfig returns early when version and localVer are equal, so without
                // this reset the new download would stay at its temporary path.
                item->localVer = 0;
                start(updateConfig(id), "updateConfig");
            } else if (item->version == item->downloadVer) {
                CheckUpdateResult(*item);
                Log::d("config has already download but not copy : " + item->fileName + " __" +
                       std::to_string(item->version) + "__" + std::to_string(item->localVer));
            } else {
                Log::d("update config : " + item->fileName + " __" + std::to_string(item->version) + "__" +
                       std::to_string(item->localVer));
                start(updateConfig(id), "updateConfig");
            }
        }
        // Marks the end of the walk, not of the update: downloads started above may still be
        // running.
        saveVersion(newVer, KEY_CONFIG_VERSION);
    } catch (const std::exception& failure) {
        Log::d(std::string("error:") + failure.what());
    }
}

bool ConfigUpdateManager::isExternalFileExist(const UpdateItem* item) {
    if (!item || !isSafeFileName(item->fileName)) return false;
    // Looks on disk only for IMAGE and XML; another kind answers false whatever is there.
    if (item->type != ConfigType::IMAGE && item->type != ConfigType::XML) return false;
    return files::exists(getUpdateFileRootPath(item->type, item->fileName, true, false));
}

// Removes both the temporary and the placed copy but leaves the item's version numbers to the
// caller. Names come from a downloaded list, so one that could lead out of the folder is turned
// away before a path is built.
void ConfigUpdateManager::deleteFile(const UpdateItem& item) {
    if (!isSafeFileName(item.fileName)) return;
    std::string temporary = getUpdateFileRootPath(item.type, item.fileName, true, true);
    if (files::exists(temporary)) {
        files::remove(temporary);
        Log::d("delete update temp config file " + item.fileName);
    }
    std::string inPlace = getUpdateFileRootPath(item.type, item.fileName, true, false);
    if (files::exists(inPlace)) {
        files::remove(inPlace);
        Log::d("delete update config file " + item.fileName);
    }
}

// Keeps the held items that the new list still names and deletes the files of the others.
// mLastUpdateInfo must be set, and the positions in mUpdateItems are out of date afterwards until
// loadNewConfig rebuilds them.
void ConfigUpdateManager::dropUnnamed(const UpdateInfo& fetched) {
    std::set<std::string, std::less<>> named;
    for (const UpdateItem& item : fetched.items) named.insert(item.fileName);
    std::vector<UpdateItem>& held = mLastUpdateInfo->items;
    std::vector<UpdateItem> kept;
    for (UpdateItem& item : held) {
        if (named.contains(item.fileName)) {
            kept.push_back(std::move(item));
            continue;
        }
        Log::d("update list: " + item.fileName + " is no longer named; its copy goes");
        // Only a file that had reached its place calls for a reload, which comes after the delete,
        // when that copy is already gone.
        const bool inPlace = item.localVer > 0;
        deleteFile(item);
        if (inPlace && item.type == ConfigType::XML && isSafeFileName(item.fileName))
            FileUtil::ReloadConfig(item.fileName);
    }
    held = std::move(kept);
}

// Also books the bytes, so it is called once per file. With a budget of 100 and 70 used, 40 more
// are refused and change nothing, while 20 are accepted and bring the total to 90.
bool ConfigUpdateManager::roomFor(uint64_t bytes, const std::string& fileName) {
    if (downloaded_ + bytes > downloadBudget) {
        Log::e("update: " + fileName + " (" + std::to_string(bytes) +
               " bytes) passes what one update downloads");
        return false;
    }
    if (roomOnDisk() < bytes) {
        Log::e("update: " + fileName + " would leave too little room for the save; not stored");
        return false;
    }
    downloaded_ += bytes;
    return true;
}

uint64_t ConfigUpdateManager::roomOnDisk() const {
    // The folder is made at the first download: until then its nearest existing parent says.
    std::filesystem::path folder = PathConfig::getDirPath(ConfigType::XML);
    std::error_code error;
    // Climbs one folder at a time; the test for a relative part ends the climb at the root.
    while (!std::filesystem::exists(folder, error) && folder.has_relative_path())
        folder = folder.parent_path();
    const std::filesystem::space_info space = std::filesystem::space(folder, error);
    // When the system cannot report the space, the disk sets no limit and only the download budget
    // does.
    if (error) return UINT64_MAX;
    // The comparison keeps the unsigned subtraction from wrapping: 30 available with a margin of
    // 50 gives 0, not a huge number.
    return space.available > saveMargin ? space.available - saveMargin : 0;
}

// ---------------------------------------------------------------- one file

Wait ConfigUpdateManager::fetch(const std::string& url, std::shared_ptr<std::optional<HttpResponse>> answer,
                                uint64_t maxBytes) {
    if (!isHttps(url)) {
        HttpResponse refused;
        refused.error = "refused an address that is not https: " + url;
        *answer = refused;
        // The refusal is already in `answer`, so the caller awaits a condition that holds and
        // handles it like any failed request.
        return until([] { return true; });
    }
    if (!http_) http_ = std::make_unique<HttpClient>();
    HttpRequest request;
    request.url = url;
    request.httpsOnly = true;  // also refuses a redirect to plain http
    request.caFile = certificateFile;
    request.maxBytes = maxBytes;
    // The callback owns a share of `answer`, so the response has a place to go even if the waiting
    // routine has ended.
    http_->send(request, [answer](const HttpResponse& r) { *answer = r; });
    HttpClient* http = http_.get();
    // Each check of this condition also polls the client, so waiting is what moves the request
    // along. It keeps a raw pointer, which relies on http_ staying the same client once it is
    // made.
    return until([http, answer] {
        http->poll();
        return answer->has_value();
    });
}

// Takes one file from request to temporary copy: waits for its turn, downloads within the room
// left, turns a picture into PNG, stores the result and passes it to CheckUpdateResult. Every
// co_await may let the held list change, so `item` is looked up again after each one and the
// routine ends if the id is gone.
Routine ConfigUpdateManager::updateConfig(int itemId) {
    UpdateItem* item = heldItem(itemId);
    if (!item) co_return;
    Log::d("更新配置==" + item->fileName);
    // Copied, because the item it belongs to may move or vanish during the waits below.
    const std::string url = item->url;
    auto answer = std::make_shared<std::optional<HttpResponse>>();
    // One at a time, so that what is left is known when a file is asked: the server's size comes
    // before the body, and one larger than what is left stops there.
    ++waitingTurn_;
    // A loop, not a single wait: several routines may be waiting for the same release, and the
    // first to continue takes the turn again.
    while (fetching_) {
        Wait other = until([this] { return !fetching_; });
        co_await other;
    }
    --waitingTurn_;
    item = heldItem(itemId);
    if (!item) co_return;
    // The inner minimum keeps the unsigned subtraction from going below zero; a used-up budget
    // gives 0.
    const uint64_t budgetLeft = downloadBudget - std::min(downloaded_, downloadBudget);
    const uint64_t left = std::min(budgetLeft, roomOnDisk());
    if (left == 0) {
        Log::e("update: " + item->fileName +
               (budgetLeft == 0 ? " passes what one update downloads"
                                : " would leave too little room for the save; not asked") +
               "; retried at the next");
        co_return;
    }
    fetching_ = true;  // until the answer is in: the next may be fetched while this one is stored
    Wait arrival = fetch(url, answer, left);
    co_await arrival;
    fetching_ = false;
    // Counts what came over the network, even for an answer that is then thrown away; downloaded_
    // counts only what roomFor has accepted.
    fetched_ += (*answer)->received;
    item = heldItem(itemId);  // the list may have been rebuilt meanwhile
    if (!item) co_return;
    if ((*answer)->tooLarge) {
        // Larger than a whole update, by the server's word or by what came with all of it left.
        if (left == downloadBudget || (*answer)->announced > int64_t(downloadBudget)) {
            refuse(*item, "it is larger than one update downloads");
            co_return;
        }
        Log::e("update: " + item->fileName + " passes what one update downloads; retried at the next");
        co_return;
    }
    if (!(*answer)->ok() || (*answer)->body.empty()) {
        Log::d("download error " + (*answer)->error + "___" + url);
        co_return;
    }
    // Checked again with the real size, since the free space may have changed during the download.
    if (!roomFor((*answer)->body.size(), item->fileName)) co_return;  // retried at the next update
    if (item->type == ConfigType::IMAGE) {
        // What gets stored is the PNG from the decoder, not the bytes received. fetching_ is
        // already false, so the next file can download while this one decodes.
        auto decoding = std::make_shared<PictureDecode>(std::move((*answer)->body), url, true);
        Wait decoded = until([decoding] { return decoding->done(); });
        ++decoding_;
        co_await decoded;
        --decoding_;
        item = heldItem(itemId);
        if (!item) co_return;
        std::optional<std::string> png = decoding->png();
        if (!png) {
            refuse(*item, decoding->timedOut() ? "the picture takes too long to decode" : "not a picture");
            co_return;
        }
        (*answer)->body = std::move(*png);
    }
    try {
        FileUtil::makesureFileExist(PathConfig::getDirPath(item->type), true);
        // Only the old temporary copy goes: the copy in place serves until the new one replaces it.
        files::remove(getUpdateFileRootPath(item->type, item->fileName, true, true));
        if (!storeDownload(*item, **answer)) co_return;  // retried at the next update
        // Set before CheckUpdateResult, which reads it through hasArrived; otherwise the file
        // would count as still on its way and its group would stay incomplete.
        item->downloadVer = item->version;
        writeHeldList();
        CheckUpdateResult(*item);
    } catch (const std::exception& failure) {
        Log::d(std::string("UPDATE ERROR : ") + failure.what() + "__" + url);
    }
}

// Shared by storeDownload and ReloadFile, which have to agree: for a kind that one skips and the
// other does not, the rename would find no temporary file.
bool ConfigUpdateManager::writesNoFile(ConfigType type) {
    return type != ConfigType::XML && type != ConfigType::PREFAB && type != ConfigType::IMAGE;
}

// Writes to the temporary path only; ReloadFile moves the file later. False means nothing usable
// was stored, and updateConfig then leaves downloadVer alone.
bool ConfigUpdateManager::storeDownload(const UpdateItem& item, const HttpResponse& answer) {
    if (writesNoFile(item.type)) return true;
    const std::string path = getUpdateFileRootPath(item.type, item.fileName, true, true);
    FileUtil::makesureFileExist(path, false);
    switch (item.type) {
        case ConfigType::XML:
            if (FileUtil::writeToFile(answer.body, path)) return true;
            Log::d("download config erro : cannot write " + item.fileName);
            return false;
        case ConfigType::PREFAB: {
            std::string error;
            if (files::writeAtomic(path, answer.body, &error)) return true;
            Log::d("download assetbounds erro : " + error);
            return false;
        }
        case ConfigType::IMAGE: {
            std::string error;
            if (files::writeAtomic(path, answer.body, &error)) return true;
            Log::d("download img erro : " + error);
            return false;
        }
        default:
            return true;
    }
}

void ConfigUpdateManager::refuse(UpdateItem& item, const std::string& why) {
    Log::e("update: " + item.fileName + " version " + std::to_string(item.version) + " is refused (" + why +
           "); not asked again until a new version");
    // Stored with the held list so that it outlasts this run. If version 5 is refused, compare
    // skips the file while the list says 5 and asks again once it says 6.
    item.refusedVer = item.version;
    writeHeldList();
}

// ---------------------------------------------------------------- putting in place

UpdateItem* ConfigUpdateManager::heldItem(int id) {
    auto found = mUpdateItems.find(id);
    // Null for an unknown id, a missing list or a position past its end. The pointer goes straight
    // into the item vector, so it must not be kept across a co_await or a merge.
    if (!mLastUpdateInfo || found == mUpdateItems.end() || found->second >= mLastUpdateInfo->items.size())
        return nullptr;
    return &mLastUpdateInfo->items[found->second];
}

bool ConfigUpdateManager::packagedIsCurrent(const UpdateItem& item) const {
    auto packaged = mDefaultItemsMap.find(item.fileName);
    return packaged != mDefaultItemsMap.end() && packaged->second.version == item.version;
}

// A file whose packaged copy is current counts as arrived, because compare never downloads it;
// without that, its group would wait for it forever.
bool ConfigUpdateManager::hasArrived(const UpdateItem& member) const {
    return member.downloadVer == member.version || packagedIsCurrent(member);
}

// Called when a file has arrived, to put in place whatever is now complete. With group 2 = {1, 2},
// file 1 stays temporary until file 2 is there, and then both are moved. If file 1 also belongs to
// group 1 = {1}, that group is whole at once and file 1 does not wait for file 2.
void ConfigUpdateManager::CheckUpdateResult(const UpdateItem& item) {
    const int itemId = item.id;
    auto groupsOfItem = groupsOfMember_.find(itemId);
    const bool isMember = groupsOfItem != groupsOfMember_.end();
    std::vector<const UpdeteGroup*> complete;
    for (int groupId : isMember ? groupsOfItem->second : std::vector<int>{}) {
        const UpdeteGroup& group = mGroups.at(groupId);
        bool whole = true;
        const UpdateItem* waiting = nullptr;
        for (int memberId : group.groupIds) {
            const UpdateItem* member = heldItem(memberId);
            if (!member) {
                // An id that is not in the list keeps its group incomplete; the set limits the
                // message to one per id.
                if (missingMembersLogged_.insert(memberId).second)
                    Log::e("update group " + std::to_string(groupId) + " names an unknown file id " +
                           std::to_string(memberId));
                whole = false;
            } else if (!hasArrived(*member)) {
                if (!waiting) waiting = member;
                whole = false;
            }
        }
        // Once a state: a group of many files is checked at each arrival.
        auto logged = groupStateLogged_.find(groupId);
        if (logged == groupStateLogged_.end() || logged->second != whole) {
            groupStateLogged_[groupId] = whole;
            if (whole)
                Log::e("该文件已经更新 -- update group " + std::to_string(groupId));
            else if (waiting)
                Log::e("有关联文件没有下载完成 -- update group " + std::to_string(groupId) + ": " +
                       waiting->fileName);
        }
        if (whole) complete.push_back(&group);
    }
    // Runs only after all groups have been judged, since a failed move resets downloadVer and
    // would change the verdict on a later group. A member of two complete groups is handled once:
    // the second call finds its version numbers already changed and returns.
    for (const UpdeteGroup* group : complete)
        for (int memberId : group->groupIds)
            if (UpdateItem* member = heldItem(memberId)) TryReloadConfig(*member);
    if (!isMember)
        if (UpdateItem* self = heldItem(itemId)) TryReloadConfig(*self);
}

void ConfigUpdateManager::TryReloadConfig(UpdateItem& item) {
    // Version 5 with downloadVer 5 and localVer 4 passes; localVer 5 means it is already in place,
    // and downloadVer 4 means the new file has not arrived.
    if (item.version == item.localVer || item.version != item.downloadVer) return;
    if (packagedIsCurrent(item) || !isSafeFileName(item.fileName)) return;
    if (!ReloadFile(item)) {
        // Fetched again at the next update rather than counted as in place.
        item.downloadVer = 0;
        writeHeldList();
        return;
    }
    // Recorded only after the move has succeeded, so localVer does not claim a copy that is not
    // there.
    item.localVer = item.version;
    writeHeldList();
    Log::e("文件更新完成--" + item.fileName);
    FileUtil::ReloadConfig(item.fileName);
}

bool ConfigUpdateManager::ReloadFile(UpdateItem& item) {
    if (writesNoFile(item.type)) return true;  // nothing was written, so nothing to move
    std::string error;
    // Renamed over the copy in place, so the old copy serves until the new one is whole.
    if (files::rename(getUpdateFileRootPath(item.type, item.fileName, true, true),
                      getUpdateFileRootPath(item.type, item.fileName, true, false), &error))
        return true;
    Log::e(item.fileName + "  ReloadFile Error : " + error);
    return false;
}

void ConfigUpdateManager::writeHeldList() {
    // Rewrites the whole list under the current version's name, the file that Initialize looks
    // for.
    if (mLastUpdateInfo) FileUtil::writeConfigToFile(defaultFileName, *mLastUpdateInfo, true);
}

// ---------------------------------------------------------------- helpers

std::string ConfigUpdateManager::getUpdateFileRootPath(ConfigType type, std::string_view fileName,
                                                       bool external, bool isTmp) {
    // For a temporary path `external` plays no part.
    return isTmp ? PathConfig::getTmpFilePath(type, fileName)
                 : PathConfig::getFilePath(type, fileName, external);
}

// Key and value are both encoded, and getCurVersion has to build the key in the same way to find
// the entry.
void ConfigUpdateManager::saveVersion(int version, std::string_view tag) {
    PlayerUtils::Save(MD5Code::Encode(std::string(KEY_VERSION) + std::string(tag)),
                      MD5Code::Encode(std::to_string(version)));
}

// Gives 0 when nothing is stored under the tag, and also when the decoded text is not a number.
int ConfigUpdateManager::getCurVersion(std::string_view tag) {
    std::string key = MD5Code::Encode(std::string(KEY_VERSION) + std::string(tag));
    if (!PlayerUtils::HasKey(key)) return 0;
    std::string text = MD5Code::Decode(PlayerUtils::GetString(key, ""));
    return text::parseInt(text).value_or(0);
}

void ConfigUpdateManager::CreateDefaultConfig() {
    UpdateInfo sample;
    sample.version = 1;
    sample.groups = {UpdeteGroup{1, {1}}, UpdeteGroup{2, {1, 2}}};
    sample.items = {UpdateItem{}, UpdateItem{}};
    // The name ends in "V" where a held list has its number, so the sample cannot overwrite one.
    // Its groups share file id 1 to show overlapping membership.
    FileUtil::writeConfigToFile(std::string(kListName) + "V", sample, false);
}

// Accepts only names that stay below the folder they are joined to. "a/b.xml" and "a..b" pass;
// "/a", "C:a" and "a/../b" do not. A null character is refused because C file functions would stop
// there and open a different name from the one checked.
bool ConfigUpdateManager::isSafeFileName(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return false;
    if (name.front() == '/' || name.front() == '\\') return false;
    if (name.size() >= 2 && name[1] == ':') return false;  // a drive
    size_t start = 0;
    while (start <= name.size()) {
        // Splits at both kinds of slash, since Windows takes either as a separator.
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}
