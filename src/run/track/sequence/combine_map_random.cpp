/*
 * Merges map sequences into one and draws two developer overlays. `Combine` sizes the target's
 * lists from a first pass over the sources, then copies each source in behind the ones before it,
 * with three running offsets shared by the copying helpers. The overlays build their text from the
 * current ground piece on every late update and draw it only in developer mode; an empty text
 * draws nothing.
 */
#include "run/track/sequence/combine_map_random.h"

#include <fmt/format.h>

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/developer_mode.h"
#include "foundation/developer_text.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/values/dynamic_data.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/obstacle_groups/obstacles.h"

namespace {
constexpr float kBoxLeft = 10, kBoxTop = 10, kBoxWidth = 300, kLineHeight = 20;  ///< screen pixels
constexpr float kLabelWidth = 800, kLabelHeight = 100;                           ///< screen pixels
}  // namespace

// The three offsets are not registered: they are working values that `Combine` sets to 0 at the
// start of a run.
void CombineMapRandom::describe(Type<CombineMapRandom>& type) {
    type.field("mapRandoms", &CombineMapRandom::mapRandoms);
    type.method("Combine", &CombineMapRandom::Combine);
}
RIPPLE_TYPE(CombineMapRandom);

void CombineMapRandom::Combine() {
    // Reset first, so that a second run on the same component writes from the front of the lists
    // again.
    mapContentArrOffset = randomOffset = packageOffset = 0;
    if (mapRandoms.empty()) {
        SorvikLog::Error("待合并的地图配置为空！");
        return;
    }
    MapRandom* target = object().getComponent<MapRandom>();
    if (!target) target = &object().addComponent<MapRandom>();
    // First pass: only count, because the copying helpers write by index into lists that must
    // already have their full length. Empty references are passed over in both passes, so the
    // totals match what is copied.
    size_t lists = 0, libs = 0, packages = 0;
    for (const Ref<MapRandom>& source : mapRandoms)
        if (const MapRandom* s = source.get()) {
            lists += s->mapContentArrList.size();
            libs += s->mapLib.size();
            packages += s->mapPackage.size();
        }
    // The group lists are left as they are.
    target->mapContentArrList.assign(lists, {});
    target->mapLib.assign(libs, {});
    target->mapPackage.assign(packages, {});
    for (const Ref<MapRandom>& source : mapRandoms) {
        const MapRandom* s = source.get();
        if (!s) continue;
        // Has to come before the offsets move: `CopyMapContents` shifts numbers by the libraries
        // and packages of earlier sources only. If the first source has 3 libraries, entry number
        // 2 of the second source becomes 5, which is where its library lands.
        ConcatMapContentArr(s->mapContentArrList, target->mapContentArrList);
        ConcatMapLibs(s->mapLib, target->mapLib, randomOffset);
        ConcatMapLibs(s->mapPackage, target->mapPackage, packageOffset);
        mapContentArrOffset += int(s->mapContentArrList.size());
        randomOffset += int(s->mapLib.size());
        packageOffset += int(s->mapPackage.size());
    }
}

// `des` must already hold at least `mapContentArrOffset + source.size()` elements.
void CombineMapRandom::ConcatMapContentArr(const std::vector<MapContentArr>& source,
                                           std::vector<MapContentArr>& des) {
    for (size_t i = 0; i < source.size(); ++i) {
        MapContentArr copy;
        copy.SceneID = source[i].SceneID;
        CopyMapContents(source[i].mapContents, copy.mapContents);
        des[size_t(mapContentArrOffset) + i] = std::move(copy);
    }
}

void CombineMapRandom::ConcatMapLibs(const std::vector<MapLib>& source, std::vector<MapLib>& des,
                                     int offset) {
    // Each library is built anew from its text and description, so parsed columns and draw weights
    // of the source are not carried over.
    for (size_t i = 0; i < source.size(); ++i)
        des[size_t(offset) + i] = MapLib(source[i].maps, source[i].info);
}

void CombineMapRandom::CopyMapContents(const std::vector<MapContent>& source, std::vector<MapContent>& des) {
    des.clear();
    for (const MapContent& e : source) {
        MapContent copy(e.type, e.mapID, e.obstacleID, e.speed, e.speed, 1, 1);
        // Library and group numbers move past the sources merged before.
        if (e.type == MapType::随机) copy.mapID += randomOffset;
        // Entries of other types keep their number.
        if (e.type == MapType::打组) copy.mapID += packageOffset;
        des.push_back(copy);
    }
}

void DebugMapInfo::describe(Type<DebugMapInfo>& type) { type.field("type", &DebugMapInfo::type); }
RIPPLE_TYPE(DebugMapInfo);

std::string DebugMapInfo::Text() const {
    GroundManager* ground = GroundManager::Instance();
    if (!ground) return {};
    // The distance needs no current piece, so it is answered before that check.
    if (type == 1) return fmt::format("当前距离: {}米", DynamicData::RunDistance());
    const Ground* current = ground->curGround.get();
    if (!current) return {};
    auto line = [](const char* label, const Ground& g) {
        return fmt::format("{}{}, 障碍ID: {}, 建筑ID: {}", label, g.object().name(), g.obstacleID, g.buildID);
    };
    // One line per piece in road order: previous, current, next. A missing neighbour drops its
    // line, so the text has one to three lines.
    std::string text;
    if (const Ground* previous = current->preGround.get()) text = line("上张地图名称: ", *previous) + "\n";
    text += line("当前地图名称: ", *current);
    if (const Ground* next = current->nextGround.get()) text += "\n" + line("下张地图名称: ", *next);
    return text;
}

void DebugMapInfo::InterfaceStep() {
    const std::string text = Text();
    if (text.empty()) return;
    // The box grows with the text: two line breaks make 3 lines, 60 pixels high.
    const int lines = 1 + int(std::count(text.begin(), text.end(), '\n'));
    developer_text::box({kBoxLeft, kBoxTop, kBoxWidth, kLineHeight * float(lines)}, text);
}

void DebugMapInfo::onLateUpdate() {
    if (developer_mode::enabled()) InterfaceStep();
}

void DebugLog::describe(Type<DebugLog>& type) { type.field("groundManager", &DebugLog::groundManager); }
RIPPLE_TYPE(DebugLog);

// Looks the manager up on first use and keeps the reference, which is why this is not const.
std::string DebugLog::Text() {
    if (!groundManager) groundManager = GroundManager::Instance();
    const GroundManager* ground = groundManager.get();
    // Each link of the chain may be absent: no manager, no current piece or no `Obstacles` on it
    // all end in an empty text.
    const Ground* current = ground ? ground->curGround.get() : nullptr;
    const auto* holder = current ? current->object().getComponent<Obstacles>() : nullptr;
    if (!holder) return {};
    return holder->GetObstacleName() + "_" + fmt::format("{}", current->moveSpeed);
}

void DebugLog::InterfaceStep() {
    // Only calls made in developer mode count, so the skipped frame is the first one with the mode
    // on.
    if (firstFrame_) {
        firstFrame_ = false;
        return;
    }
    const std::string text = Text();
    if (!text.empty())
        developer_text::label({0, 0, kLabelWidth, kLabelHeight}, text, {.fontSize = float(kFontSize)});
}

void DebugLog::onLateUpdate() {
    if (developer_mode::enabled()) InterfaceStep();
}
