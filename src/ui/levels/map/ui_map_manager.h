// The level map's pages: which map panel holds which levels, and which one
// is shown. A component of the first scene, kept across loads; the hub's map
// button and the role main panel's start open the page of the next level.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;

/// One map panel: its template and the index (from 0) of its first level.
struct MapInfo {
    static void describe(Type<MapInfo>& type);

    std::string Name;
    int fromLevel = 0;

    int getIndex() const { return index; }
    void setIndex(int i) { index = i; }

private:
    int index = 0;  ///< its place in the list, set on every show
};

class UIMapManager : public Component {
public:
    static void describe(Type<UIMapManager>& type);
    static inline Ref<UIMapManager> instance;

    std::vector<MapInfo> maps;  ///< by `fromLevel`, the first from 0
    int curMapIndex = 0;

    /// The page that holds the next level to play (the passed-level count).
    void ShowMap();
    /// Closes the page shown when it is another, then opens page `mapIndex`.
    void ShowMap(int mapIndex);
    /// The previous page, wrapping from the first to the last.
    void ShowPre();
    /// The next page, wrapping from the last to the first.
    void ShowNext();
    /// `mi` is the last page shown.
    bool isMaxLevel(const MapInfo& mi) const;
    /// The pages that hold at least one level of the table: a page past the table's last row stays
    /// off the map until levels are appended to it.
    int mapCount() const;
    /// The page for passed-level count `passed`.
    int mapIndexFor(int passed) const;

    /// `ShowMap()` from a template's button.
    static void Open();

private:
    void onCreated() override;
    void onDestroyed() override;
};
