// A tryout aid for chain animations: the obstacle on the tool's object is the
// one being tuned; its trigger and steps are copied to the obstacles listed,
// and every obstacle of the same template takes them when its chain starts.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class ObstacleComponent;
template <class T>
class Type;

class ObstacleComponentTestTool : public Component {
public:
    static void describe(Type<ObstacleComponentTestTool>& type);

    /// The tool made last; empty when there is none.
    static inline Ref<ObstacleComponentTestTool> instace;
    std::vector<Ref<ObstacleComponent>> copyToList;  ///< the obstacles `CopyToFunc` copies to

    /// Whether a tool is there and its obstacle is of `itemVal`'s template.
    static bool CheckItem(const ObstacleComponent& itemVal);
    /// The obstacle on the tool's object; null when it has none.
    ObstacleComponent* GetTarget() const;
    /// Every obstacle of `copyToList` takes the tool obstacle's trigger and steps.
    void CopyToFunc();
    /// `to` takes `from`'s chain trigger, default step and, index by index, the steps both have;
    /// the objects and clip players the steps play stay `to`'s own.
    static void CopyMultiAnim(ObstacleComponent& to, const ObstacleComponent& from);

private:
    void onCreated() override { instace = *this; }
};
