// Base of the components that draw (mesh and skinned mesh renderers). Holds
// the materials and the visibility that the simulation sees: became visible
// and invisible are computed each step in the visibility phase, by culling
// against every camera, whether or not anything is drawn.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/scene/component.h"

class Material;
class DrawList;
struct Pass;
struct WorldBend;
class World;

class Drawable : public Component {
public:
    Drawable();
    ~Drawable() override;

    /// Every renderer not yet freed, in the order they were made, enabled or not and
    /// under inactive parents too; an entry is null where one was freed. A pass over
    /// the scene's renderers without a walk of its objects.
    static std::span<Drawable* const> made();
    /// The world that was current when it was made: the one its object lives in.
    World* madeIn() const { return madeIn_; }
    /// The renderers made, handed a material, or left first on their object by one
    /// taken out, since the last call, in that order and each once (freed ones not
    /// among them): all a keeper of the scene's materials needs to look at again
    /// once it has seen `made()` whole.
    static std::vector<Drawable*> takeChanged();

    /// Materials by submesh; shared with other renderers until `material()` is called.
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    /// Where a baked light map places this renderer: the map's index (-1: none)
    /// and its scale (x, y) and offset (z, w). Kept for the scenery tools; the
    /// lit shader does not sample light maps.
    int lightmapIndex = -1;
    glm::vec4 lightmapScaleOffset{1, 1, 0, 0};
    /// Marked as standing still: what it draws never moves on its own (scenery in a
    /// light map, a merged holder), so the renderer batches it only with other still
    /// parts. Off by default.
    bool isStatic = false;

    /// This renderer's own copy of its first material, made on first call (the
    /// shared one is then left alone). Null when it has none.
    Material* material();
    void setSharedMaterial(std::shared_ptr<Material> material);

    /// Seen by some camera at the last visibility phase.
    bool isVisible() const { return visible_; }
    /// World-space box, allowing for the bend of the first material.
    virtual Bounds worldBounds() const = 0;
    /// The world bend its first material asks for (flat when none).
    WorldBend bend() const;

protected:
    friend class RenderScene;
    friend class CanvasModels;  ///< Draws the renderers that stand inside panels.
    /// Adds this renderer's items to `pass`.
    virtual void draw(DrawList& list, Pass& pass) const = 0;
    // Join and leave the render scene; a renderer that overrides them calls these.
    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;

private:
    /// What this renderer's last full culling test found, kept while its box and
    /// bend stay as they were and the camera moves too little to change the answer.
    struct Culled {
        uint32_t generation = 0;  ///< of the render scene's kept culling; 0: nothing kept
        uint32_t step = 0;        ///< the render scene's visibility step of the test
        Bounds bounds;
        glm::vec2 bendOffset{0};
        float bendDistance = 0;
        float reach = 0;      ///< view units from the camera to the box's farthest part, at most
        float clearance = 0;  ///< how far the box may drift in view before the answer could change
        bool seen = false;
    };

    bool visible_ = false;
    bool ownMaterial_ = false;
    Culled culled_;
    /// Puts it among the changed ones, once.
    void markChanged();

    World* madeIn_ = nullptr;
    size_t madeAt_ = 0;  ///< its entry in `made()`
    static constexpr size_t kUnchanged = SIZE_MAX;
    size_t changedAt_ = kUnchanged;  ///< its entry among the changed ones, if it is there
};
