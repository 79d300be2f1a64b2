// The editing host of road-piece templates: opens a template of the content folder in a headless
// world, as a level editor opens a piece's template, lets the editor's buttons of the spawn points
// inside it act, and writes the template back, with what the buttons changed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "road_edit_host.h"

class SceneObject;
class SpawnPoint;

class TemplateEditHost {
public:
    /// Needs a current world and the content root set to `content`, whose run scene names the
    /// template of each kind the pool hands out.
    explicit TemplateEditHost(const std::string& content);
    ~TemplateEditHost();
    TemplateEditHost(const TemplateEditHost&) = delete;
    TemplateEditHost& operator=(const TemplateEditHost&) = delete;

    /// Opens template `path` ("Build/Rocks"); false with `error` when it is not there or unsound.
    bool open(const std::string& path, std::string& error);

    /// The editor's two buttons of a spawn point.
    enum class SpawnEdit {
        Take,  ///< its children become its placements and go
        Make,  ///< one child per placement, when it has none
    };
    /// Presses `edit` on the spawn point at `at`, a path of object names below the template's root
    /// (empty: the root); false with `error` when no spawn point stands there, or when the file does
    /// not write that object itself (it comes from another template).
    bool editSpawnPoint(const std::string& at, SpawnEdit edit, std::string& error);

    /// What a spawn point holds: a placement or a child, by its local pose.
    struct Placed {
        std::string name;  ///< the child's; empty for a placement
        glm::vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 scale{1};
    };
    /// The placements and the children of the spawn point at `at`; nullopt when there is none.
    std::optional<std::vector<Placed>> placements(const std::string& at) const;
    std::optional<std::vector<Placed>> children(const std::string& at) const;

    /// The template as a file: as it was read, each spawn point edited written with its placements
    /// and the children it now has.
    std::string save() const;

    /// What the editor view shows of the template (the paths of its spawn points' motors), drawn
    /// from above into a PNG.
    bool shot(const std::string& path) const;

    SceneObject* root() const { return root_; }

private:
    SpawnPoint* spawnPoint(const std::string& at, std::string& error) const;

    RoadEditHost pool_;  ///< the editing world's object pool
    std::string path_;
    std::string text_;
    SceneObject* root_ = nullptr;
    std::vector<std::string> edited_;  ///< spawn points pressed, by path
};
