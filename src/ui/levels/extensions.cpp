/*
 * Fills a parent with copies of a reward cell and empties it again. Both AddItemToGrid overloads
 * build on placeCell and return the copies in input order, so the caller can match cell i to entry
 * i.
 */
#include "ui/levels/extensions.h"

#include "engine/core/text.h"
#include "engine/data/templates.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item.h"

namespace {

SceneObject& placeCell(SceneObject& parent, const TemplateRef& cell, float scale) {
    SceneObject& copy = cell.instantiate(&parent);
    // Position and scale are set outright, so whatever the template carries has no effect on the
    // copy.
    copy.setLocalPosition(glm::vec3(0));
    copy.setLocalScale(glm::vec3(scale));
    return copy;
}

}  // namespace

void Extensions::DeleteAllChild(SceneObject& parent) {
    for (SceneObject* child : parent.children()) destroy(*child);
}

std::optional<int> Extensions::ToInt(std::string_view text) { return text::parseInt(text); }

std::vector<SceneObject*> Extensions::AddItemToGrid(SceneObject& parent, const TemplateRef& cell,
                                                    const std::vector<Item>& items, bool isZero) {
    std::vector<SceneObject*> cells;
    // The list only decides how many cells appear; the items themselves are not written into them.
    for (size_t i = 0; i < items.size(); ++i) cells.push_back(&placeCell(parent, cell, isZero ? 0.0f : 1.0f));
    return cells;
}

std::vector<SceneObject*> Extensions::AddItemToGrid(SceneObject& parent, const TemplateRef& cell,
                                                    const std::vector<std::string>& texts) {
    std::vector<SceneObject*> cells;
    for (size_t i = 0; i < texts.size(); ++i) {
        SceneObject& copy = placeCell(parent, cell, 1);
        // A cell without a "Number" child is accepted as it is.
        if (SceneObject* number = copy.findChild("Number")) number->setActive(false);
        cells.push_back(&copy);
    }
    return cells;
}
