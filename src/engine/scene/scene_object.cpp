/*
 * Implements the nodes of the scene tree: their place in it, their transforms, messages to their
 * components and lookup by name, path or tag. Setters store only local values and mark the subtree
 * dirty; localToWorld() rebuilds a matrix when it is next read, parents first. Changes to the
 * tree's structure, activation and destruction go through the World, which is also told when a
 * change may alter what a search finds. Calls into components run over copied lists and inside
 * fault guards, since a hook may change the very object it is called on.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/math/rotation.h"
#include "engine/scene/component.h"
#include "engine/scene/component_types.h"
#include "engine/scene/world.h"

void scene_detail::atThreadEnd(void (*release)(void*), void* p) {
    // Built on a thread's first call and destroyed when that thread ends; its destructor then
    // releases the entries in the order they were added.
    struct Releases {
        std::vector<std::pair<void (*)(void*), void*>> list;
        ~Releases() {
            for (auto& [release, p] : list) release(p);
        }
    };
    thread_local Releases releases;
    releases.list.emplace_back(release, p);
}

namespace {
constexpr int kLayerCount = 32;

/// `a / b` per axis, keeping `fallback` where `b` is zero (a zero scale breaks nothing).
glm::vec3 divideScale(const glm::vec3& a, const glm::vec3& b, const glm::vec3& fallback) {
    glm::vec3 r;
    // With a = (6, 5, 4), b = (2, 0, 4) and a fallback of ones, the result is (3, 1, 1).
    for (int i = 0; i < 3; ++i) r[i] = b[i] != 0 ? a[i] / b[i] : fallback[i];
    return r;
}

/// Splits "a/b/c" into its names; empty pieces (a leading or doubled '/') are dropped.
std::vector<std::string_view> splitPath(std::string_view path) {
    // The pieces are views into the caller's text and last only as long as it does.
    // "/Managers//Spawn/" gives "Managers" and "Spawn"; "/" gives an empty list.
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (!part.empty()) parts.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// The first match in sibling order wins. Objects being destroyed are passed over, so a replacement
// with the same name is found at once.
SceneObject* childNamed(std::span<SceneObject* const> children, std::string_view name, bool activeOnly) {
    for (SceneObject* c : children)
        if (c->name() == name && !c->destroying() && (!activeOnly || c->activeInHierarchy())) return c;
    return nullptr;
}

// Stricter than == in that 0 and -0 differ, and looser in that a NaN equals itself when the bits
// agree. T must have no padding, whose bytes would be compared too.
template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

const glm::vec3 kNoMove{0}, kNoScale{1};
const glm::quat kNoTurn{1, 0, 0, 0};
const glm::mat4 kIdentity{1};

/// True when `m` times the identity is `m` bit for bit: every entry finite and none -0
/// (the product's sums of zeros would make it +0).
bool keptByIdentity(const glm::mat4& m) {
    uint32_t bits[16];
    std::memcpy(bits, &m, sizeof bits);
    uint32_t odd = 0;  // read as bits, the sixteen tests make one pass without branches
    // An exponent field of all ones means infinity or NaN, and the sign bit alone is -0. 1.0f is
    // 0x3f800000, so it passes both tests.
    for (uint32_t b : bits) odd |= uint32_t((b & 0x7f800000u) == 0x7f800000u) | uint32_t(b == 0x80000000u);
    return odd == 0;
}

// Depth first, parents before children; returns true once `visit` has stopped the walk. An
// inactive object hides its whole subtree. It loops over the live child lists, so `visit` must not
// alter the tree.
template <class F>
bool walkActive(SceneObject& o, F&& visit) {
    if (o.destroying() || !o.activeInHierarchy()) return false;
    if (visit(o)) return true;
    for (SceneObject* c : o.children())
        if (walkActive(*c, visit)) return true;
    return false;
}
}  // namespace

SceneObject::SceneObject(World& world, std::string name) : world_(world), name_(std::move(name)) {}
SceneObject::~SceneObject() { world_.countName(name_, -1); }

void SceneObject::setName(std::string name) {
    // The new name is counted before the move empties the string, and before the old one is
    // dropped, so renaming to the same name never takes its count down to zero on the way.
    world_.countName(name, 1);
    world_.countName(name_, -1);
    name_ = std::move(name);
}

SceneObject& SceneObject::create(std::string name, SceneObject* parent) {
    return World::current().createObject(std::move(name), parent);
}

void SceneObject::setLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        Console::error("layer {} of \"{}\" is outside 0..{}", layer, path(), kLayerCount - 1);
        return;
    }
    layer_ = layer;
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // What a walk of the active tree finds can only grow when something wakes.
    if (active) world_.reshaped();
    // The flag is already stored, so the World sees the new value. An object being destroyed keeps
    // the flag but gets no activation change.
    if (!destroying()) world_.refreshActivation(*this);
}

void SceneObject::setParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // isChildOf() is true for the object itself, so this also refuses making it its own parent;
    // either case would close a loop that the walks up parent_ never leave.
    if (parent && parent->isChildOf(*this)) {
        Console::error("cannot move \"{}\" under \"{}\", which is inside it", path(), parent->path());
        return;
    }
    if (keepWorldPose) {
        // The world pose has to be read before the reparent, because all three getters go through
        // parent_.
        const glm::vec3 position = this->position();
        const glm::quat rotation = this->rotation();
        const glm::vec3 scale = lossyScale();
        world_.reparent(*this, parent);
        if (parent) {
            // A world x of 10 under a parent at x 4 with scale 2 becomes local x (10 - 4) / 2 = 3.
            localPosition_ = parent->inverseTransformPoint(position);
            localRotation_ = math::combine(math::inverse(parent->rotation()), rotation);
            // On an axis where the new parent's scale is zero, no local scale could restore the
            // old one, so the present value stays.
            localScale_ = divideScale(scale, parent->lossyScale(), localScale_);
        } else {
            localPosition_ = position;
            localRotation_ = rotation;
            localScale_ = scale;
        }
        markWorldDirty();
    } else {
        world_.reparent(*this, parent);
    }
}

SceneObject* SceneObject::child(int index) const {
    return index >= 0 && index < childCount() ? children_[size_t(index)] : nullptr;
}

int SceneObject::siblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : world_.roots_;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? -1 : int(it - siblings.begin());
}

void SceneObject::setSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : world_.roots_;
    // Removed first, so `index` counts among the other siblings and the clamp allows for the
    // shorter list: of three siblings, index 9 becomes 2, the last place.
    std::erase(siblings, this);
    index = std::clamp(index, 0, int(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    world_.reshaped();
}

void SceneObject::setTag(std::string tag) {
    tag_ = std::move(tag);
    // Tag searches depend on this value, so the World is told just as for a change of order.
    world_.reshaped();
}

SceneObject& SceneObject::root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

bool SceneObject::isChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

SceneObject* SceneObject::findChild(std::string_view nameOrPath) const {
    const SceneObject* at = this;
    for (std::string_view name : splitPath(nameOrPath)) {
        // Each name is matched among direct children only, so a lone "Ok" does not find
        // "Panel/Ok".
        at = childNamed(at->children_, name, false);
        if (!at) return nullptr;
    }
    // A path with no names in it never leaves this object, and counts as not found.
    return at == this ? nullptr : const_cast<SceneObject*>(at);
}

std::string SceneObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

// ---- Transform ------------------------------------------------------------------------------

void SceneObject::markWorldDirty() {
    // This holds because localToWorld() refreshes the parent before it clears a node's flag: a
    // clean node never sits under a dirty one. Clearing the flag anywhere else without doing so
    // would leave descendants with stale matrices.
    if (worldDirty_) return;  // its subtree is dirty already
    worldDirty_ = true;
    for (SceneObject* c : children_) c->markWorldDirty();
}

// Setting what is there already (bit for bit) leaves the subtree's world matrices as they are.
void SceneObject::setLocalPosition(const glm::vec3& position) {
    if (sameBits(position, localPosition_)) return;
    localPosition_ = position;
    markWorldDirty();
}

void SceneObject::setLocalRotation(const glm::quat& rotation) {
    // Cleaned before the comparison, so that it is compared in the same form as the stored value.
    const glm::quat sane = math::sanitize(rotation);
    if (sameBits(sane, localRotation_)) return;
    localRotation_ = sane;
    markWorldDirty();
}

glm::vec3 SceneObject::localEulerAngles() const { return math::eulerAngles(localRotation_); }
void SceneObject::setLocalEulerAngles(const glm::vec3& degrees) { setLocalRotation(math::euler(degrees)); }

void SceneObject::setLocalScale(const glm::vec3& scale) {
    if (sameBits(scale, localScale_)) return;
    localScale_ = scale;
    markWorldDirty();
}

const glm::mat4& SceneObject::localToWorld() const {
    if (worldDirty_) {
        // Models nest many nodes that add nothing to their parent's transform: those take
        // the parent's matrix as it is, where multiplying by the identity would give it back.
        // Whether a parent's matrix is kept so is worked out once for all its nodes.
        bool kept = false;
        if (sameBits(localPosition_, kNoMove) && sameBits(localRotation_, kNoTurn) &&
            sameBits(localScale_, kNoScale)) {
            // The comma refreshes the parent first, as keepsByIdentity() judges whatever matrix is
            // stored at that moment.
            kept = !parent_ || (parent_->localToWorld(), parent_->keepsByIdentity());
        }
        if (kept) {
            // The parent was brought up to date just above, so its field can be read directly.
            localToWorld_ = parent_ ? parent_->localToWorld_ : kIdentity;
            // A copy of a matrix that passed the test passes too, and so does the identity, so
            // long chains of plain nodes need no test of their own.
            keptByIdentity_ = 1;
        } else {
            glm::mat4 local = math::trs(localPosition_, localRotation_, localScale_);
            localToWorld_ = parent_ ? parent_->localToWorld() * local : local;
            // Left open until a child asks; a node without plain children never pays for the test.
            keptByIdentity_ = -1;
        }
        worldDirty_ = false;
        // Counts rebuilds, not writes: three setter calls before one read move it by one.
        ++transformVersion_;
    }
    return localToWorld_;
}

bool SceneObject::keepsByIdentity() const {
    if (keptByIdentity_ < 0) keptByIdentity_ = keptByIdentity(localToWorld_) ? 1 : 0;
    return keptByIdentity_ == 1;
}

// Inverts the combined matrix, so it needs a nonzero scale on every axis up the chain;
// inverseTransformPoint() does not.
glm::mat4 SceneObject::worldToLocal() const { return glm::inverse(localToWorld()); }

// glm stores matrices by column, and the fourth column holds the translation.
glm::vec3 SceneObject::position() const { return glm::vec3(localToWorld()[3]); }

void SceneObject::setPosition(const glm::vec3& position) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(position) : position);
}

glm::quat SceneObject::rotation() const {
    // Composed from the local rotations up the chain, not taken from the matrix, where scale and
    // skew are mixed in.
    return parent_ ? math::combine(parent_->rotation(), localRotation_) : localRotation_;
}

void SceneObject::setRotation(const glm::quat& rotation) {
    // Solves parent * local = world for the local rotation.
    setLocalRotation(parent_ ? math::combine(math::inverse(parent_->rotation()), rotation) : rotation);
}

glm::vec3 SceneObject::eulerAngles() const { return math::eulerAngles(rotation()); }
void SceneObject::setEulerAngles(const glm::vec3& degrees) { setRotation(math::euler(degrees)); }

glm::vec3 SceneObject::lossyScale() const {
    // Multiplied axis by axis: (2, 2, 2) over (1, 3, 1) gives (2, 6, 2).
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 SceneObject::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1));
}

glm::vec3 SceneObject::inverseTransformPoint(const glm::vec3& world) const {
    // Without the matrix inverse, so a zero scale on one axis leaves the others right.
    glm::vec3 p = world;
    std::vector<const SceneObject*> chain;
    // Collected from this object upwards, then walked backwards from the root. Each level undoes
    // move, turn and scale in that order, the reverse of how they were applied. With a root at x
    // 10 and scale 2 and a child at x 1, world x 16 becomes (16 - 10) / 2 = 3, then 3 - 1 = 2.
    for (const SceneObject* o = this; o; o = o->parent_) chain.push_back(o);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const SceneObject& o = **it;
        p = math::rotate(math::inverse(o.localRotation_), p - o.localPosition_);
        p = divideScale(p, o.localScale_, glm::vec3(0));
    }
    return p;
}

glm::vec3 SceneObject::transformDirection(const glm::vec3& local) const {
    return math::rotate(rotation(), local);
}

glm::vec3 SceneObject::inverseTransformDirection(const glm::vec3& world) const {
    return math::rotate(math::inverse(rotation()), world);
}

void SceneObject::translate(const glm::vec3& offset, bool worldSpace) {
    // A local offset is turned but not scaled, so (0, 0, 1) moves one world unit forward even
    // under a scaled parent.
    setPosition(position() + (worldSpace ? offset : transformDirection(offset)));
}

// ---- Components -----------------------------------------------------------------------------

void SceneObject::attach(Component* component) { world_.attachComponent(*this, component); }

// Defined here because the header only forward-declares Component, and its templates need this
// test.
bool SceneObject::isGone(const Component* c) { return c->destroying(); }

Component* SceneObject::addComponent(std::string_view typeName) {
    Component* c = ComponentTypes::createComponent(typeName);
    if (!c) {
        std::string nearest = ComponentTypes::nearestComponentName(typeName);
        Console::error("\"{}\": no component type {}{}", path(), typeName,
                       nearest.empty() ? "" : fmt::format(" (did you mean {}?)", nearest));
        return nullptr;
    }
    attach(c);
    return c;
}

void SceneObject::sendMessage(std::string_view method, std::any argument) {
    const std::vector<Component*> components = components_;  // a method may add or remove some
    for (Component* c : components) {
        // An earlier method may have destroyed a component that is still in the copy, so each is
        // checked just before its turn. Components added meanwhile are not called.
        if (!Object::find(c->id()) || c->destroying()) continue;
        Faults::guard(method, this, c, [&] { ComponentTypes::call(*c, method, argument); });
    }
}

void SceneObject::broadcastMessage(std::string_view method, std::any argument) {
    // Gathered before anything is called, as a method may reshape the tree. An object switched off
    // by an earlier receiver still gets the message; one that is gone does not.
    std::vector<SceneObject*> all;
    walkActive(*this, [&](SceneObject& o) {
        all.push_back(&o);
        return false;
    });
    for (SceneObject* o : all)
        if (Object::find(o->id())) o->sendMessage(method, argument);
}

void SceneObject::notifyTrigger(Contact contact, Collider& other) {
    // Indexed by Contact, so the order must match the enum.
    static constexpr const char* kNames[] = {"onTriggerEnter", "onTriggerStay", "onTriggerExit"};
    const std::vector<Component*> components = components_;
    for (Component* c : components) {
        // Tested again before each component, so a hook that deactivates or destroys the object
        // keeps the remaining ones from being called.
        if (!activeInHierarchy_ || destroying()) return;
        if (!Object::find(c->id()) || c->destroying() || !c->created_) continue;
        Faults::guard(kNames[int(contact)], this, c, [&] {
            if (contact == Contact::Enter)
                c->onTriggerEnter(other);
            else if (contact == Contact::Stay)
                c->onTriggerStay(other);
            else
                c->onTriggerExit(other);
        });
    }
}

void SceneObject::notifyVisible(bool visible) {
    const std::vector<Component*> components = components_;
    for (Component* c : components) {
        // Unlike notifyTrigger(), this does not ask whether the object is active, so
        // onBecameInvisible can still reach one that was switched off.
        if (!Object::find(c->id()) || c->destroying() || !c->created_) continue;
        Faults::guard(visible ? "onBecameVisible" : "onBecameInvisible", this, c, [&] {
            if (visible)
                c->onBecameVisible();
            else
                c->onBecameInvisible();
        });
    }
}

void SceneObject::keepAcrossLoads() {
    if (parent_) {
        Console::error("\"{}\": only a root object can be kept across scene loads", path());
        return;
    }
    // Marks this object alone; the flags of its children stay as they are.
    keptAcrossLoads_ = true;
}

// ---- Global lookup --------------------------------------------------------------------------

std::span<SceneObject* const> SceneObject::roots() { return World::current().roots(); }

SceneObject* SceneObject::find(std::string_view nameOrPath) {
    // A slash anywhere selects the path form, which starts at the roots: "/Player" matches only a
    // root, while "Player" matches at any depth.
    if (nameOrPath.find('/') != std::string_view::npos) {
        auto parts = splitPath(nameOrPath);
        if (parts.empty()) return nullptr;
        SceneObject* at = childNamed(roots(), parts[0], true);
        // Follows the first active match at each level and does not go back to try a sibling of
        // the same name.
        for (size_t i = 1; at && i < parts.size(); ++i) at = childNamed(at->children_, parts[i], true);
        return at;
    }
    // Spares a walk of the whole tree when no object has the name.
    if (!World::current().anyNamed(nameOrPath)) return nullptr;
    SceneObject* found = nullptr;
    for (SceneObject* root : roots())
        if (walkActive(*root, [&](SceneObject& o) { return o.name_ == nameOrPath && (found = &o); })) break;
    return found;
}

SceneObject* SceneObject::findWithTag(std::string_view tag) {
    // The assignment in the visitor's condition both records the match and, being non-null, stops
    // the walk.
    SceneObject* found = nullptr;
    for (SceneObject* root : roots())
        if (walkActive(*root, [&](SceneObject& o) { return o.tag_ == tag && (found = &o); })) break;
    return found;
}

std::vector<SceneObject*> SceneObject::findAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    for (SceneObject* root : roots())
        walkActive(*root, [&](SceneObject& o) {
            if (o.tag_ == tag) found.push_back(&o);
            // Never stops early, so matches come in root order, each parent ahead of its children.
            return false;
        });
    return found;
}

// ---- Destruction ----------------------------------------------------------------------------

void destroy(SceneObject& object, float delay) { World::current().queueDestroy(object, delay); }
// These functions act on the current World, not on the target's own world_, so the two have to be
// the same.
void destroy(Component& component, float delay) { World::current().queueDestroy(component, delay); }
void destroyImmediate(SceneObject& object) { World::current().destroyNow(object); }
void destroyImmediate(Component& component) { World::current().destroyNow(component); }
