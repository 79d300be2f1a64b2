/*
 * Chooses a map page from the passed-level count and opens it through LevelMapUI, keeping its
 * index as the start for paging. Opening by progress, by paging or by index all ends in
 * ShowMap(int), which refuses an index outside mapCount().
 */
#include "ui/levels/map/ui_map_manager.h"

#include <algorithm>

#include "engine/data/type.h"
#include "foundation/sorvik/sorvik_log.h"
#include "meta/levels/model_level_manager.h"
#include "ui/levels/map/level_map_ui.h"

void MapInfo::describe(Type<MapInfo>& type) {
    type.field("Name", &MapInfo::Name).required();
    type.field("fromLevel", &MapInfo::fromLevel);
}
RIPPLE_TYPE(MapInfo);

void UIMapManager::describe(Type<UIMapManager>& type) {
    type.field("maps", &UIMapManager::maps);
    type.field("curMapIndex", &UIMapManager::curMapIndex);
    type.method("ShowMap", static_cast<void (UIMapManager::*)()>(&UIMapManager::ShowMap));
    type.method("ShowPre", &UIMapManager::ShowPre);
    type.method("ShowNext", &UIMapManager::ShowNext);
    type.method("Open", &UIMapManager::Open);
}
RIPPLE_TYPE(UIMapManager);

void UIMapManager::onCreated() { instance = this; }

void UIMapManager::onDestroyed() {
    if (instance == this) instance = nullptr;
}

// Stops at the first page that begins at or past the row count, so it relies on the list's order:
// pages from 0, 20 and 40 over 40 rows give 2.
int UIMapManager::mapCount() const {
    ModelLevelManager* levels = ModelLevelManager::instance();
    const int rows = levels ? levels->getLevelNumber() : 0;
    int n = 0;
    // The first page always counts, so the map opens even over an empty table.
    while (n < int(maps.size()) && (n == 0 || maps[size_t(n)].fromLevel < rows)) ++n;
    return n;
}

// With three pages from 0, 20 and 40, 20 passed levels already give page 1, while 45 match no pair
// and fall through to the last page, 2.
int UIMapManager::mapIndexFor(int passed) const {
    const int n = mapCount();
    for (int i = 0; i + 1 < n; ++i)
        if (maps[size_t(i)].fromLevel <= passed && passed < maps[size_t(i) + 1].fromLevel) return i;
    return std::max(0, n - 1);
}

void UIMapManager::ShowMap() { ShowMap(mapIndexFor(ModelLevelManager::passedLevels())); }

void UIMapManager::ShowMap(int mapIndex) {
    if (mapIndex < 0 || mapIndex >= mapCount()) {
        SorvikLog::Error("UIMapManager: no map ", mapIndex);
        return;
    }
    if (mapIndex != curMapIndex) LevelMapUI::Hide();
    MapInfo& info = maps[size_t(mapIndex)];
    // Set before the show, because isMaxLevel judges a page by this index.
    info.setIndex(mapIndex);
    LevelMapUI::Show(info);
    curMapIndex = mapIndex;
}

void UIMapManager::ShowPre() {
    const int n = mapCount();
    // Adding n keeps the value from going negative: from page 0 of 3, (0 + 3 - 1) % 3 is 2.
    if (n > 0) ShowMap((curMapIndex + n - 1) % n);
}

void UIMapManager::ShowNext() {
    const int n = mapCount();
    if (n > 0) ShowMap((curMapIndex + 1) % n);
}

bool UIMapManager::isMaxLevel(const MapInfo& mi) const { return mi.getIndex() >= mapCount() - 1; }

void UIMapManager::Open() {
    if (UIMapManager* manager = instance.get()) manager->ShowMap();
}
