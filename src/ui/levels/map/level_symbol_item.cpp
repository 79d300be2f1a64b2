/*
 * Shows one level's message on its three-dimensional symbol. `bindMessage` stores a copy and calls
 * `Flush`, which redraws everything from that copy, so a changed record has to be bound again.
 */
#include "ui/levels/map/level_symbol_item.h"

#include <string>

#include "engine/data/type.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/render/text/text_renderer.h"
#include "engine/scene/scene_object.h"
#include "meta/levels/model_level_complete_manager.h"

void LevelSymbolItem::describe(Type<LevelSymbolItem>& type) {
    type.field("stars", &LevelSymbolItem::stars);
    type.field("num", &LevelSymbolItem::num);
    type.field("body", &LevelSymbolItem::body);
    type.field("guidParticle", &LevelSymbolItem::guidParticle);
    type.method("Flush", &LevelSymbolItem::Flush);
}
RIPPLE_TYPE(LevelSymbolItem);

void LevelSymbolItem::bindMessage(const ModelLevelSimpleMessage& msg) {
    message = msg;
    Flush();
}

void LevelSymbolItem::Flush() {
    if (TextRenderer* label = num.get()) label->text = std::to_string(message.id);
    // A material that is not set leaves the body with the one it already wears.
    if (SkinnedMeshRenderer* shape = body.get())
        if (const std::shared_ptr<Material>& look = message.isOpen ? lightBody : darkBody)
            shape->setSharedMaterial(look);
    // With no stars won, the quads are switched off rather than shown dark. With 2 of 3 won, quads
    // 0 and 1 are lit and quad 2 is dark.
    const bool anyStar = message.starNumber > 0;
    for (size_t i = 0; i < stars.size(); ++i) {
        MeshRenderer* star = stars[i].get();
        if (!star) continue;
        star->setEnabled(anyStar);
        if (!anyStar) continue;
        const std::shared_ptr<Material>& look = int(i) < message.starNumber ? lightSprite : darkSprite;
        if (look) star->setSharedMaterial(look);
    }
    // Compared only here, so the glow moves on when `Flush` next runs.
    if (SceneObject* glow = guidParticle.get())
        glow->setActive(message.id == ModelLevelCompleteManager::instance().NextChallengeLevel());
}
