// The holder of the interface's object pools: per template, the inactive
// copies waiting for reuse. The holder object survives scene loads, and so
// do its delayed returns. A pool may hold copies destroyed meanwhile (with
// their parent on a scene change); takers skip them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class TemplateRef;
template <class T>
class Type;

class UIBufferHelper : public Component {
public:
    static void describe(Type<UIBufferHelper>& type);

    /// Pools by template path; they live for the whole game.
    static std::map<std::string, std::vector<Ref<SceneObject>>>& s_dictPoor();
    /// The pool of `key`, made empty on first request.
    static std::vector<Ref<SceneObject>>& getListPoor(const TemplateRef& key);

    /// Deactivates `obj` and appends it to the pool of `key`; its parent stays.
    /// A missing or destroyed object is ignored.
    void DestroyObject(SceneObject* obj, const TemplateRef& key);
    /// The same after `duration` seconds of game time.
    void DestroyObject(SceneObject* obj, const TemplateRef& key, float duration);

private:
    Routine returnLater(Ref<SceneObject> obj, std::string key, float duration);
};
