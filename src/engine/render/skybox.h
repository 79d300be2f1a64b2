// The sky of the cameras that clear to it: a picture spread over a dome above
// the world, drawn over the environment's gradient by its alpha, in the one
// full-screen triangle that draws the gradient. The dome is centred on its
// object and `radius` units across, so the object has to stay about the eye
// (a run keeps it on the runner); a radius of 0 puts it infinitely far. The
// last one enabled is the world's; without a picture the gradient shows alone.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/data/templates.h"
#include "engine/scene/component.h"

class Material;
class Texture;
template <class T>
class Type;

class Skybox : public Component {
public:
    static void describe(Type<Skybox>& type);

    AssetPath picture;  ///< a PNG under the content folder; may be empty
    glm::vec4 tint{1};  ///< multiplies the picture, alpha too
    float radius = 0;   ///< units from the object to the dome
    float tiles = 1;    ///< times the picture repeats from one side of the dome to the other

    /// The sky's material ("Sky Dome": "_MainTex", "_Rotation" degrees about y, "_Tint",
    /// "_Tiles", "_Dome" its centre and radius), made on first use and shared by whoever turns
    /// or repaints the sky.
    const std::shared_ptr<Material>& material();
    /// A sky picture from the content folder, repeating and mipmapped; null for an empty path.
    /// Throws std::runtime_error naming a missing or unreadable file.
    static std::shared_ptr<Texture> loadPicture(const AssetPath& path);
    /// The current world's sky while it is enabled, else null.
    static Skybox* current();

private:
    void onEnabled() override;

    std::shared_ptr<Material> material_;
};
