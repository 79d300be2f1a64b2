/*
 * Turns a table name into a filled record, and also fetches pictures and bundles and encrypts
 * short strings. A load runs the name through the rename rules, takes a path from PathConfig, lets
 * KqTool unpack and parse, and falls back to the packaged copy. The rules in force are built in
 * onCreated, so a load made before that uses names as given. Reload callbacks sit in one
 * process-wide map, filled by loadConfig and run by ReloadConfig. The DES helpers at the end share
 * no state with the rest.
 */
#include "foundation/tables/file_util.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <map>
#include <stdexcept>

#include <mbedtls/des.h>

#include "engine/core/text.h"
#include "engine/data/asset_bundle.h"
#include "engine/data/content_errors.h"
#include "engine/data/table.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/render/backend/texture.h"
#include "engine/storage/asset_resolver.h"
#include "engine/storage/files.h"
#include "foundation/logs/log.h"
#include "foundation/tables/kq_tool.h"
#include "foundation/tables/path_config.h"

namespace fs = std::filesystem;

namespace {

/// Table name -> the callback that reloads it after an update; one per name.
std::map<std::string, CallBack_Void_S, std::less<>>& updateCallbacks() {
    // Built on first use, so code that registers during static initialisation finds it ready.
    static std::map<std::string, CallBack_Void_S, std::less<>> callbacks;
    return callbacks;
}

/// Packaged tables ship as content/tables/NAME.xml and are named "data/NAME".
constexpr std::string_view kPackagedFolder = "tables/";
constexpr std::string_view kPackagedSuffix = ".xml";

}  // namespace

void ReplaceCfgItem::describe(Type<ReplaceCfgItem>& type) {
    type.field("channels", &ReplaceCfgItem::channels);
    type.field("enable", &ReplaceCfgItem::enable);
    type.field("oriFileName", &ReplaceCfgItem::oriFileName);
    type.field("replacedFileName", &ReplaceCfgItem::replacedFileName);
}
RIPPLE_TYPE(ReplaceCfgItem);

void FileUtil::describe(Type<FileUtil>& type) { type.field("replaceCfgNames", &FileUtil::replaceCfgNames); }
RIPPLE_TYPE(FileUtil);

void FileUtil::onCreated() {
    if (!object().parent()) object().keepAcrossLoads();
    instance = this;
    replaceCfgMap.clear();
    for (const ReplaceCfgItem& rule : replaceCfgNames) {
        if (!rule.enable || rule.oriFileName.empty() || rule.replacedFileName.empty()) continue;
        bool taken = false;
        // The first rule for a name wins: with a to b and then a to c, asking for a loads b.
        for (auto& [from, to] : replaceCfgMap) taken = taken || from == rule.oriFileName;
        if (!taken) replaceCfgMap.emplace_back(rule.oriFileName, rule.replacedFileName);
    }
}

// Renaming takes one step and does not chain: with rules a to b and b to c, asking for a gives b.
// Without a component or a matching rule the name comes back as it was.
std::string FileUtil::CheckReplaceFile(std::string_view oriFileName) {
    if (FileUtil* self = instance.get()) {
        for (auto& [from, to] : self->replaceCfgMap) {
            if (from != oriFileName) continue;
            Log::d("replaceFile : " + from + " to " + to);
            return to;
        }
    }
    return std::string(oriFileName);
}

std::optional<std::string> FileUtil::packagedTable(std::string_view name) {
    std::string asset = std::string(kPackagedFolder) + std::string(name) + std::string(kPackagedSuffix);
    // A name the resolver does not accept counts as a table that is not packaged, so callers see
    // one kind of absence.
    if (!AssetResolver::isValidName(asset)) return std::nullopt;
    return AssetResolver(content::root()).readBytes(asset);
}

std::string FileUtil::pathOfTable(std::string_view fileName) {
    return PathConfig::getFilePath(ConfigType::XML, fileName, true);
}

std::string FileUtil::pathOfTmpTable(std::string_view fileName) {
    return PathConfig::getTmpFilePath(ConfigType::XML, fileName);
}

// A downloaded copy that parses ends the load at once; otherwise the packaged copy is tried, and
// its parse result is not returned. The return value speaks only of the downloaded copy, so false
// covers a good load and also a table found nowhere.
bool FileUtil::loadConfig(std::string_view fileName, const ValueType& type, void* result,
                          CallBack_Void_S onUpdateCallback, bool isDefault) {
    const std::string name = CheckReplaceFile(fileName);
    // Registered before any reading, so the callback stays even when both copies fail. The key is
    // the name after renaming, and ReloadConfig looks names up without renaming. A later callback
    // for the same name replaces the earlier one; passing none leaves it in place.
    if (onUpdateCallback) updateCallbacks()[name] = std::move(onUpdateCallback);

    const std::string path = pathOfTable(name);
    bool dirty = false;
    if (!isDefault && files::exists(path)) {
        if (KqTool::OpenSerializedInfo(path, type, result)) return false;
        Log::d(name + " 更新配置文件损坏");
        // The error_code overload keeps a failed removal from throwing, so the load still goes on
        // to the packaged copy.
        std::error_code ignored;
        fs::remove(path, ignored);
        dirty = true;
    }

    auto packaged = packagedTable(name);
    if (!packaged || packaged->empty()) return dirty;
    // Starts as the raw bytes, which are right for a plain table, and is replaced only when a
    // container opens to some text.
    std::string content = *packaged;
    std::string error;
    if (auto text = KqTool::openContainer(*packaged, &error)) {
        Log::w(name + " 文件启用加密");
        if (!text->empty()) content = std::move(*text);
    } else if (error.empty()) {
        // No text and no error means the marker did not match, which is the plain case;
        // openContainer fills error when the bytes are too short or cut off.
        Log::w(name + " 文件没有加密");
    } else {
        Log::e(name + " 解析出错 : " + error);
    }
    KqTool::OpenSerializedInfoByContent(content, type, result);
    return dirty;
}

void FileUtil::parseToConfig(std::string_view content, const ValueType& type, void* result) {
    KqTool::OpenSerializedInfoByContent(content, type, result);
}

bool FileUtil::writeConfig(const std::string& path, const ValueType& type, const void* info, bool encrypt,
                           std::string_view logLine) {
    Log::d(std::string(logLine) + path);
    return KqTool::SerializeInfo(type, info, path, encrypt);
}

// Plain XML only: neither this nor getResourceAtPath opens a container or applies the rename
// rules. A missing file and a failed parse both give false, and the log message tells them apart.
bool FileUtil::getPackageResource(std::string_view fileName, const ValueType& type, void* result) {
    std::string path = content::root() + "/Resources/" + std::string(fileName) + ".xml";
    auto bytes = files::read(path);
    ContentErrors errors;
    if (bytes && table::read(*bytes, type, result, path, &errors)) return true;
    Log::e("getPackageResource error : " + (bytes ? errors.text() : "cannot read " + path));
    return false;
}

bool FileUtil::getResourceAtPath(const std::string& path, const ValueType& type, void* result) {
    auto bytes = files::read(path);
    ContentErrors errors;
    if (bytes && table::read(*bytes, type, result, path, &errors)) return true;
    Log::d("getPackageResource error : " + (bytes ? errors.text() : "cannot read " + path));
    return false;
}

void FileUtil::ReloadConfig(const std::string& fileName) {
    auto& callbacks = updateCallbacks();
    auto it = callbacks.find(fileName);
    if (it == callbacks.end() || !it->second) return;
    // Runs a copy, since a callback that calls loadConfig with a new callback assigns to this map
    // entry and would destroy the function while it runs.
    CallBack_Void_S callback = it->second;  // the callback may register again
    try {
        callback(fileName);
    } catch (...) {
        Log::e(std::current_exception());
    }
}

// Tests existence only: a damaged copy counts too, so true does not promise that loadConfig can
// fill a record.
bool FileUtil::HasCfg(std::string_view cfgName) {
    return files::exists(pathOfTable(cfgName)) || packagedTable(cfgName).has_value();
}

std::string FileUtil::GetRootDir() { return PathConfig::getDirPath(ConfigType::XML); }

// ---------------------------------------------------------------- files

void FileUtil::makesureFileExist(const std::string& path, bool isDir) {
    std::string folder = path;
    if (!isDir) {
        // Splits at the last slash: "a/b/c.xml" gives "a/b". A bare file name has no folder to
        // create, and "/c.xml" leaves an empty one, which is skipped below.
        size_t slash = path.rfind('/');
        if (slash == std::string::npos) return;
        folder = path.substr(0, slash);
    }
    if (!folder.empty()) files::makeFolders(folder);
}

bool FileUtil::writeToFile(std::string_view data, const std::string& filePath) {
    return files::writeAtomic(filePath, KqTool::container(data));
}

bool FileUtil::MoveFile(const std::string& scrPath, const std::string& destPath) {
    std::error_code error;
    // The destination is tested first because a rename can silently replace an existing file.
    // Rename does not copy, so a move between file systems gives false.
    if (fs::exists(destPath, error) || !fs::exists(scrPath, error)) return false;
    fs::rename(scrPath, destPath, error);
    return !error;
}

// Tries the cached file, then the packaged asset, and calls back before it returns. The callback
// runs once, with a null texture when both fail, and its second argument is false in either case.
void FileUtil::getImg(std::string_view fileName, const OnLoadResResult<std::shared_ptr<Texture>>& call) {
    std::shared_ptr<Texture> texture;
    const std::string path = PathConfig::getFilePath(ConfigType::IMAGE, fileName, true);
    if (files::exists(path)) {
        try {
            texture = Texture::load(path);
        } catch (const std::exception&) {
            // A picture that does not decode is no picture: drop it and use the packaged one.
            std::error_code ignored;
            fs::remove(path, ignored);
        }
    }
    if (!texture) {
        AssetResolver package(content::root());
        // The name is tried as given and then with ".png", so "hero" can find hero.png. A
        // candidate that does not decode only moves the search on.
        for (const std::string& asset : {std::string(fileName), std::string(fileName) + ".png"}) {
            if (!AssetResolver::isValidName(asset)) continue;
            auto file = package.resolve(asset);
            if (!file) continue;
            try {
                texture = Texture::load(*file);
                break;
            } catch (const std::exception&) {
            }
        }
    }
    if (call) call(texture, false);
}

// Both names are taken by value, so they live in the coroutine's frame while it waits and do not
// depend on the caller's strings.
Routine FileUtil::getAsset(std::string assetName, std::string fileName) {
    const std::string url = "file:///" + PathConfig::getFilePath(ConfigType::PREFAB, assetName, true);
    std::shared_ptr<bundle_cache::Request> request =
        bundle_cache::LoadFromCacheOrDownload(url, kBundleCacheVersion);
    // The lambda holds its own shared_ptr, which keeps the request alive for as long as the
    // condition may be asked.
    Wait answered = until([request] { return request->isDone(); });
    co_await answered;
    if (!request->error().empty()) co_return;
    std::shared_ptr<AssetBundle> bundle = request->assetBundle();
    bundle->LoadAsset(fileName);
    bundle->Unload(false);
}

// ---------------------------------------------------------------- DES strings

namespace {

constexpr size_t kDesBlock = 8;

// Frees the mbedTLS context on each way out, including the throws after key setup.
struct DesContext {
    mbedtls_des_context des;
    DesContext() { mbedtls_des_init(&des); }
    ~DesContext() { mbedtls_des_free(&des); }
};

std::array<unsigned char, kDesBlock> desKey(std::string_view sKey) {
    // Counts bytes, not letters: a 7-byte key throws, and so does one of 8 letters when some take
    // several UTF-8 bytes.
    if (sKey.size() != kDesBlock) throw std::runtime_error("a DES key has 8 characters");
    std::array<unsigned char, kDesBlock> key{};
    std::memcpy(key.data(), sKey.data(), kDesBlock);
    return key;
}

std::string base64Encode(const std::vector<unsigned char>& bytes) {
    std::string out = text::toBase64(bytes);
    // A failed encoding shows only as empty output; empty input gives the same and is let through.
    if (out.empty() && !bytes.empty()) throw std::runtime_error("Base64 encoding failed");
    return out;
}

std::vector<unsigned char> base64Decode(std::string_view encoded) {
    std::optional<std::vector<unsigned char>> bytes = text::fromBase64(encoded);
    if (!bytes) throw std::runtime_error("not Base64");
    return std::move(*bytes);
}

}  // namespace

std::string FileUtil::EncryptStr(std::string_view pToEncrypt, std::string_view sKey) {
    auto key = desKey(sKey);
    // A separate copy is needed because the CBC call updates the IV in place as it runs.
    auto iv = key;
    std::vector<unsigned char> data(pToEncrypt.begin(), pToEncrypt.end());
    // Lies in 1 to 8: 5 bytes get three bytes of value 3, and 8 bytes get a whole extra block of
    // eights. Padding even an exact fit lets DecryptStr rely on a pad being there.
    const size_t pad = kDesBlock - data.size() % kDesBlock;
    data.insert(data.end(), pad, static_cast<unsigned char>(pad));
    std::vector<unsigned char> out(data.size());
    DesContext context;
    mbedtls_des_setkey_enc(&context.des, key.data());
    if (mbedtls_des_crypt_cbc(&context.des, MBEDTLS_DES_ENCRYPT, data.size(), iv.data(), data.data(),
                              out.data()))
        throw std::runtime_error("DES encryption failed");
    return base64Encode(out);
}

std::string FileUtil::DecryptStr(std::string_view pToDecrypt, std::string_view sKey) {
    auto key = desKey(sKey);
    auto iv = key;
    std::vector<unsigned char> data = base64Decode(pToDecrypt);
    // CBC works on whole blocks, and the last output byte is read below as the pad length, so
    // empty data must stop here.
    if (data.empty() || data.size() % kDesBlock != 0) throw std::runtime_error("DES text of a wrong length");
    std::vector<unsigned char> out(data.size());
    DesContext context;
    mbedtls_des_setkey_dec(&context.des, key.data());
    if (mbedtls_des_crypt_cbc(&context.des, MBEDTLS_DES_DECRYPT, data.size(), iv.data(), data.data(),
                              out.data()))
        throw std::runtime_error("DES decryption failed");
    const unsigned pad = out.back();
    // Bounds the pad before it is used: with 1 to 8 and at least 8 bytes of output, size minus pad
    // cannot wrap. A wrong key mostly ends here or in the loop, though by chance it may pass.
    if (pad == 0 || pad > kDesBlock) throw std::runtime_error("bad DES padding");
    for (size_t i = out.size() - pad; i < out.size(); ++i)
        if (out[i] != pad) throw std::runtime_error("bad DES padding");
    return std::string(out.begin(), out.end() - pad);
}
