// The pool of role figures for screens: one figure per role is made when the
// pool is created, more on demand; screens take a figure and give it back.
// Figures are the templates "Players/Model/" + the role's screen model name.
// A scene singleton: found in the scene or made on first use, kept across loads.
#pragma once

#include <string>

#include <map>
#include <string_view>
#include <vector>

#include "foundation/singleton.h"

template <class T>
class Type;

class UIModelCreator : public DSingleton<UIModelCreator> {
public:
    static void describe(Type<UIModelCreator>& type);
    static constexpr std::string_view Path = "Players/Model/";
    static constexpr int kFirstRole = 100, kPreloadedRoles = 6;

    /// Idle figures by role item id, children of the pool and inactive.
    std::map<int, std::vector<Ref<SceneObject>>> roleModelLIst;

    /// An active figure of the role, pooled or newly made; null when the role
    /// has no figure in the package.
    SceneObject* GetModel(int roleId);
    /// Takes a figure back, when the pool keeps figures of that role.
    void ResetModel(int itemId, SceneObject* obj);
    /// A new inactive figure of the role under the pool; null without one.
    SceneObject* LoadModel(int roleId);
    /// The template of a role's screen figure; empty when its row names none that the package holds.
    static std::string FigurePath(int roleId);
    void InitLoad();

private:
    void onCreated() override;
};
