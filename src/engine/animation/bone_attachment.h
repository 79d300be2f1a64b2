// Hangs its object on a bone of the model it belongs to: at start it moves
// under the first object named `bone` below its parent (searched depth first,
// inactive ones too), keeping its local pose, so it follows that bone's
// animation. `<Object name="Hammer"><BoneAttachment bone="Hand.R"/>...</Object>`
// beside a ModelRenderer. Without such a bone it stays where it is.
#pragma once

#include <string>

#include "engine/scene/component.h"

template <class T>
class Type;

class BoneAttachment : public Component {
public:
    static void describe(Type<BoneAttachment>& type);

    std::string bone;

    /// The first object below `root` named `name`; null when none.
    static SceneObject* findBone(SceneObject& root, std::string_view name);

protected:
    void onStart() override;
};
