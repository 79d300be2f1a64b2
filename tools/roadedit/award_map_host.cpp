/*
 * Drives the award phase manager in editing mode by calling its button handlers on holder objects.
 * The manager's child objects are the shared state: adding, listing and saving look at the
 * children, and a child's index is the number callers use. Editing mode is switched on for the
 * life of the host and playing mode comes back when it ends, so the lives of two hosts should not
 * overlap.
 */
#include "award_map_host.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "road/editing/editing.h"
#include "run/modes/fish/awards/fish_award_level_manager.h"
#include "run/modes/fish/awards/fish_award_single.h"

AwardMapHost::AwardMapHost(const std::string& map) {
    editing::setPlaying(false);
    SceneObject& object = SceneObject::create("FishAwardLevelManager");
    manager_ = &object.addComponent<FishAwardLevelManager>();
    const size_t slash = map.rfind('/');
    // The slash stays with the path: data/fishAward/shoal gives data/fishAward/ and shoal. A bare
    // name leaves the path empty.
    manager_->pathStr = slash == std::string::npos ? std::string() : map.substr(0, slash + 1);
    manager_->mapName = slash == std::string::npos ? map : map.substr(slash + 1);
}

AwardMapHost::~AwardMapHost() { editing::setPlaying(true); }

void AwardMapHost::load() { manager_->LoadMapHandler(); }
void AwardMapHost::rename() { manager_->RenameTrans(); }
void AwardMapHost::clear() { manager_->ClearChildTrans(); }

bool AwardMapHost::add(glm::vec3 at, float gap, std::optional<int> like, std::string& error) {
    if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z) || !std::isfinite(gap) ||
        gap < 0) {
        error = "a place of three finite numbers and a gap of 0 s or more";
        return false;
    }
    SceneObject& self = manager_->object();
    const FishAwardSingle* model = nullptr;
    // The model is found before the new holder is made, so a wrong index leaves the map as it was.
    if (like) {
        SceneObject* from = *like >= 0 && *like < self.childCount() ? self.child(*like) : nullptr;
        model = from ? from->getComponent<FishAwardSingle>() : nullptr;
        if (!model) {
            error = "the map holds " + std::to_string(self.childCount()) + " groups, not " +
                    std::to_string(*like + 1);
            return false;
        }
    }
    manager_->AddFishMapHandler();
    // The new holder is taken to be the last child, so the handler has to append it.
    SceneObject& holder = *self.child(self.childCount() - 1);
    holder.setPosition(at);
    FishAwardSingle& group = *holder.getComponent<FishAwardSingle>();
    group.showGapTime = gap;
    if (model) group.fishData = model->fishData;
    return true;
}

bool AwardMapHost::save(std::string& error) {
    // Refused first, because having no children after SaveMapHandler is read as success below.
    if (manager_->object().childCount() == 0) {
        error = "the map holds no group: nothing is written";
        return false;
    }
    manager_->SaveMapHandler();
    // A map written clears the holders; one that could not be written keeps them.
    if (manager_->object().childCount() != 0) {
        error = "the map cannot be written";
        return false;
    }
    return true;
}

std::vector<AwardMapHost::Holder> AwardMapHost::holders() const {
    std::vector<Holder> out;
    SceneObject& self = manager_->object();
    for (int i = 0; i < self.childCount(); ++i) {
        SceneObject* child = self.child(i);
        const FishAwardSingle* group = child ? child->getComponent<FishAwardSingle>() : nullptr;
        if (!group) continue;
        out.push_back({child->name(), group->showGapTime, child->position(), group->fishData.size()});
    }
    return out;
}

void AwardMapHost::frame() {
    // Old marks go before the step, so the marks left afterwards belong to this frame alone.
    editing::Gizmos::clear();
    World::current().step();
    SceneObject& self = manager_->object();
    for (int i = 0; i < self.childCount(); ++i)
        if (SceneObject* child = self.child(i))
            if (const FishAwardSingle* group = child->getComponent<FishAwardSingle>()) group->MarkStep();
}
