// Small helpers for the level screens' grids of reward cells.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Item;
class SceneObject;
class TemplateRef;

class Extensions {
public:
    /// Destroys every child of `parent`.
    static void DeleteAllChild(SceneObject& parent);
    /// The grid lays itself out: nothing to do.
    static void RefreshUIGrid(SceneObject&) {}
    /// The whole text as an integer; nothing when it is not one.
    static std::optional<int> ToInt(std::string_view text);
    /// One copy of `cell` per item under `parent` at local zero, scale zero
    /// (to be popped in) with `isZero`, else one.
    static std::vector<SceneObject*> AddItemToGrid(SceneObject& parent, const TemplateRef& cell,
                                                   const std::vector<Item>& items, bool isZero);
    /// One copy of `cell` per text, scale one, its child "Number" hidden.
    static std::vector<SceneObject*> AddItemToGrid(SceneObject& parent, const TemplateRef& cell,
                                                   const std::vector<std::string>& texts);
};
