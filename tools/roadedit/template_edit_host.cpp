/*
 * Holds a template twice: as the XML text that was read, and as live objects made from it. The
 * buttons act on the live objects, while a path of object names finds the same place in both.
 * Saving parses the text afresh and rewrites just the component and child objects of the spawn
 * points that were pressed. A successful open has to come first, since every lookup starts from
 * the live root.
 */
#include "template_edit_host.h"

#include <algorithm>
#include <sstream>

#include <pugixml.hpp>

#include "engine/core/text.h"
#include "engine/data/template_compiler.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/data/type_registry.h"
#include "engine/data/xml_values.h"
#include "engine/scene/scene_object.h"
#include "road/editing/editing.h"
#include "run/obstacles/movers/move_obstacle_attribute.h"
#include "run/obstacles/object_spawn.h"
#include "run/track/spawn/spawn_manager.h"

namespace {

// The one element name used for both reading and writing, so children written by a save are found
// again by the path lookup.
constexpr const char* kObject = "Object";

// Empty parts are dropped, so "/Left//Rock/" equals "Left/Rock", and an empty path gives no parts,
// which leaves both tree walks at the root.
std::vector<std::string> pathParts(const std::string& at) {
    std::vector<std::string> parts;
    for (std::string_view part : text::split(at, '/'))
        if (!part.empty()) parts.emplace_back(part);
    return parts;
}

/// The element that writes the object at `at` below the file's root, by the names the file gives;
/// empty when the file does not write it itself.
pugi::xml_node elementAt(pugi::xml_node root, const std::string& at) {
    pugi::xml_node node = root;
    for (const std::string& part : pathParts(at)) {
        pugi::xml_node next;
        for (pugi::xml_node child : node.children(kObject))
            if (part == child.attribute("name").value()) {
                next = child;
                break;
            }
        // An object that comes from another template has no element here. The empty node tests
        // false, and callers take that as "not written by this file".
        if (!next) return {};
        node = next;
    }
    return node;
}

/// The template path a copy was made from, by the pool's kind: what the file names it by.
std::string templateOf(SpawnType type) {
    // The kind is checked as a signed number before it becomes an index. Without a pool or a
    // matching prefab the result is empty, and the child is then written without "use".
    SpawnManager* pool = SpawnManager::Instance();
    if (!pool || int(type) < 0 || size_t(type) >= pool->prefabs.size()) return {};
    return pool->prefabs[size_t(type)].path();
}

/// The component's fields the buttons change, written afresh as elements of the component.
void writePlacements(SpawnPoint& spawn, pugi::xml_node component) {
    // typeid on the reference gives the object's real class, so the fields of the derived spawn
    // point are found, not just those of SpawnPoint.
    const TypeInfo* info = TypeRegistry::find(typeid(spawn));
    if (!info) return;
    for (const FieldInfo* field : info->allFields()) {
        if (field->owner == &typeOf<SpawnPoint>()) continue;  // the kind is the author's, not the buttons'
        // The author may have given the field as an attribute or as elements. Both forms go first,
        // so no old value stays beside the new one.
        component.remove_attribute(field->name.c_str());
        while (pugi::xml_node old = component.child(field->name.c_str())) component.remove_child(old);
        writeXmlValue(*field->type, info->address(spawn, *field),
                      component.append_child(field->name.c_str()));
    }
}

// Writes one live child with its local pose, because the file nests it under the spawn point.
// "active" is written only when the child itself is switched off.
void writeChild(const SceneObject& child, SpawnType type, pugi::xml_node parent) {
    pugi::xml_node node = parent.append_child(kObject);
    node.append_attribute("name").set_value(child.name().c_str());
    const std::string use = templateOf(type);
    if (!use.empty()) node.append_attribute("use").set_value(use.c_str());
    node.append_attribute("at").set_value(formatValue(child.localPosition()).c_str());
    node.append_attribute("rotation").set_value(formatValue(child.localRotation()).c_str());
    node.append_attribute("scale").set_value(formatValue(child.localScale()).c_str());
    if (!child.activeSelf()) node.append_attribute("active").set_value("false");
    // A mover's motor took its placement's settings, which its template does not hold.
    if (const ObstacleMotorCS* motor = child.getComponent<ObstacleMotorCS>()) {
        pugi::xml_node settings = node.append_child("ObstacleMotorCS");
        settings.append_attribute("PointB").set_value(formatValue(motor->PointB).c_str());
        settings.append_attribute("Speed").set_value(formatValue(motor->Speed).c_str());
        settings.append_attribute("MinDis").set_value(formatValue(motor->MinDis).c_str());
        settings.append_attribute("RoationSmooth").set_value(formatValue(motor->RoationSmooth).c_str());
    }
}

}  // namespace

TemplateEditHost::TemplateEditHost(const std::string& content) : pool_(content) {}

// This body runs before the members are destroyed, so the template's objects go while pool_ still
// exists.
TemplateEditHost::~TemplateEditHost() {
    if (root_) destroyImmediate(*root_);
}

bool TemplateEditHost::open(const std::string& path, std::string& error) {
    const std::string file = "templates/" + path + ".xml";
    // The order matters: the path is checked before it is used to look anything up, and the text
    // is read into text_ last.
    if (!content::safePath(path) || !content::templateExists(path) || !content::readText(file, text_)) {
        error = path + ": no such template";
        return false;
    }
    // Making the objects can throw on an unsound template. The exception ends here as an error
    // text, and root_ and path_ keep their former values.
    try {
        root_ = &content::instantiate(path);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    path_ = path;
    return true;
}

SpawnPoint* TemplateEditHost::spawnPoint(const std::string& at, std::string& error) const {
    if (!root_) {
        error = "no template is open";
        return nullptr;
    }
    // Walks down from the live root one name at a time. Children already marked for destruction
    // are passed over, so a path never leads to an object that is on its way out.
    SceneObject* holder = root_;
    for (const std::string& part : pathParts(at)) {
        SceneObject* next = nullptr;
        for (SceneObject* child : holder->children())
            if (child->name() == part && !child->destroying()) next = child;
        if (!next) {
            error = path_ + " has no object " + at;
            return nullptr;
        }
        holder = next;
    }
    SpawnPoint* spawn = holder->getComponent<SpawnPoint>();
    if (!spawn) error = "no spawn point on " + (at.empty() ? path_ + "'s root" : at);
    return spawn;
}

bool TemplateEditHost::editSpawnPoint(const std::string& at, SpawnEdit edit, std::string& error) {
    SpawnPoint* spawn = spawnPoint(at, error);
    if (!spawn) return false;
    // Checked before the button acts: a press that could not be saved must leave the live objects
    // as they were.
    pugi::xml_document doc;
    if (!doc.load_string(text_.c_str()) || !elementAt(doc.document_element(), at)) {
        error = path_ + " does not write " + at + " itself, so its spawn point cannot be saved";
        return false;
    }
    if (edit == SpawnEdit::Take)
        spawn->GetObjectTransform();
    else
        spawn->CreateObjectInEdit();
    // Each path is kept once however often its buttons are pressed, so a save rewrites that spawn
    // point a single time, from its latest state.
    if (std::find(edited_.begin(), edited_.end(), at) == edited_.end()) edited_.push_back(at);
    return true;
}

std::optional<std::vector<TemplateEditHost::Placed>> TemplateEditHost::placements(
    const std::string& at) const {
    std::string error;
    SpawnPoint* spawn = spawnPoint(at, error);
    if (!spawn) return std::nullopt;
    std::vector<Placed> out;
    if (auto* still = dynamic_cast<ObjectSpawn*>(spawn)) {
        // The three lists run in parallel and the positions set the count. With three positions
        // and one scale, the second and third placements keep the default scale of 1.
        for (size_t i = 0; i < still->objPosition.size(); ++i) {
            Placed p;
            p.position = still->objPosition[i];
            if (i < still->objRotation.size()) p.rotation = still->objRotation[i];
            if (i < still->objScale.size()) p.scale = still->objScale[i];
            out.push_back(p);
        }
    } else if (auto* moving = dynamic_cast<MoveObjectSpawn*>(spawn)) {
        for (const ObstacleMotorAttribute& record : moving->objAttribute)
            out.push_back({{}, record.localPosition, record.localRotation, record.localScale});
    }
    return out;
}

std::optional<std::vector<TemplateEditHost::Placed>> TemplateEditHost::children(const std::string& at) const {
    std::string error;
    SpawnPoint* spawn = spawnPoint(at, error);
    if (!spawn) return std::nullopt;
    std::vector<Placed> out;
    // Reads the live objects, not the stored lists, so the result follows what the buttons made or
    // removed.
    for (SceneObject* child : spawn->object().children())
        if (!child->destroying())
            out.push_back(
                {child->name(), child->localPosition(), child->localRotation(), child->localScale()});
    return out;
}

std::string TemplateEditHost::save() const {
    pugi::xml_document doc;
    // pugixml drops comments unless asked to keep them, and the author's should survive a save.
    // Text that does not parse is returned as it was read.
    if (!doc.load_string(text_.c_str(), pugi::parse_default | pugi::parse_comments)) return text_;
    for (const std::string& at : edited_) {
        std::string error;
        SpawnPoint* spawn = spawnPoint(at, error);
        pugi::xml_node node = elementAt(doc.document_element(), at);
        if (!spawn || !node) continue;
        const TypeInfo* info = TypeRegistry::find(typeid(*spawn));
        if (!info) continue;
        pugi::xml_node component = node.child(info->name.c_str());
        // A spawn point whose component has no element yet gets one ahead of its other children.
        if (!component) component = node.prepend_child(info->name.c_str());
        writePlacements(*spawn, component);
        while (pugi::xml_node child = node.child(kObject)) node.remove_child(child);
        // The old child objects were all removed just above, so the file ends up with exactly the
        // live children, and with none after a Take.
        for (SceneObject* child : spawn->object().children())
            if (!child->destroying()) writeChild(*child, spawn->type, node);
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default | pugi::format_no_declaration);
    return out.str();
}

bool TemplateEditHost::shot(const std::string& path) const {
    // The marks are a shared list, so those of an earlier drawing are cleared first. The motors,
    // inactive ones included, then add theirs, and the pool's shot draws whatever is in the list.
    editing::Gizmos::clear();
    if (root_)
        for (ObstacleMotorCS* motor : root_->getComponentsInChildren<ObstacleMotorCS>(Inactive::Include))
            motor->DrawGizmos();
    return pool_.shot(path);
}
