// The editing host of fish award maps: a headless world with one award phase
// manager, whose editor buttons load a map's groups as holder objects, add,
// rename and clear holders and save them back as the map file. Holders are
// placed and tuned as a user would in the editor view and inspector.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

class FishAwardLevelManager;

class AwardMapHost {
public:
    /// Needs a current world; `map` is the map's resource name without ".xml"
    /// ("data/fishAward/shoal"), below the current content folder.
    explicit AwardMapHost(const std::string& map);
    ~AwardMapHost();
    AwardMapHost(const AwardMapHost&) = delete;
    AwardMapHost& operator=(const AwardMapHost&) = delete;

    /// The editor's buttons.
    void load();
    /// A new holder at world `at`, `gap` seconds after the group before it, with the species of
    /// holder `like` (0-based, child order) when given; false with `error` for a gap or place that
    /// is no finite number (or a negative gap) or a holder `like` that is missing.
    bool add(glm::vec3 at, float gap, std::optional<int> like, std::string& error);
    void rename();
    void clear();
    /// Writes the map; false with `error` when it was not written (the holders then stay).
    bool save(std::string& error);

    /// One holder: its name, gap, world position and number of species.
    struct Holder {
        std::string name;
        float gap = 0;
        glm::vec3 at{0};
        size_t species = 0;
    };
    std::vector<Holder> holders() const;
    /// Runs one editing frame: the holders draw their marks.
    void frame();

private:
    FishAwardLevelManager* manager_ = nullptr;
};
