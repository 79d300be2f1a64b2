// One level's symbol standing on a three-dimensional map: its number, a body
// lit while the level is open and dark while it is not, its best stars (lit
// ones first) and a glow on the next level to challenge. `bindMessage` gives it
// its level and shows it.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "meta/levels/model_level_records.h"

template <class T>
class Type;
class Material;
class MeshRenderer;
class SkinnedMeshRenderer;
class TextRenderer;

class LevelSymbolItem : public Component {
public:
    static void describe(Type<LevelSymbolItem>& type);

    ModelLevelSimpleMessage message;
    std::vector<Ref<MeshRenderer>> stars;  ///< star quads, in order
    Ref<TextRenderer> num;
    Ref<SkinnedMeshRenderer> body;
    std::shared_ptr<Material> lightSprite, darkSprite;  ///< a won and an unwon star
    std::shared_ptr<Material> lightBody, darkBody;      ///< the body open and closed
    Ref<SceneObject> guidParticle;

    void bindMessage(const ModelLevelSimpleMessage& msg);
    void Flush();
};
