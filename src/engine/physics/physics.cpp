/*
 * Connects scene components to the PhysicsWorld of their scene world. Enabled colliders are filed
 * by trigger flag and layer, and a callback run before world queries syncs the lists the query can
 * meet. The contacts phase steps the free bodies, does a full sync, updates contacts and then
 * calls the hooks on both sides. That order matters: the sync passes the bodies' moves on before
 * contacts are worked out. The lists hold raw pointers, so components take themselves out when
 * disabled or destroyed.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_mesh.h"
#include "engine/physics/free_body.h"
#include "engine/render/models/mesh_data.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

SceneObject& RaycastHit::object() const { return collider->object(); }

std::shared_ptr<Physics> Physics::attach(World& world) {
    std::shared_ptr<Physics> physics(new Physics(world));
    // The system's lambda holds a strong reference to the physics; the origin listener holds a
    // weak one and so does not prolong its life.
    world.addSystem(StepPhase::Contacts, "physics", [physics] { physics->contactsPhase(); });
    world.addOriginListener([weak = std::weak_ptr<Physics>(physics)](glm::vec3 offset) {
        if (auto p = weak.lock()) p->shiftOrigin(offset);
    });
    return physics;
}

Physics::Physics(World& world) : owner_(world) {
    world_.setBeforeQuery([this](LayerMask mask, Triggers triggers) { sync(mask, triggers, false); });
}

Physics::~Physics() {
    // Colliders of this world are gone by now; any left behind must not reach back.
    for (auto& kind : filed_) {
        for (auto& list : kind) {
            // With physics_ null, a later detach returns at once.
            for (Collider* c : list) c->physics_ = nullptr;
        }
    }
    for (FreeBody* b : bodies_) b->physics_ = nullptr;
}

std::optional<RaycastHit> Physics::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                           LayerMask mask, Triggers triggers) {
    Physics& p = World::current().service<Physics>();
    const auto hit = p.world_.raycast(origin, direction, maxDistance, mask, triggers);
    if (!hit) return std::nullopt;
    Collider* collider = p.colliderOf(hit->collider);
    if (!collider) return std::nullopt;
    return RaycastHit{collider, hit->point, hit->normal, hit->distance};
}

std::vector<Collider*> Physics::overlapSphere(glm::vec3 center, float radius, LayerMask mask,
                                              Triggers triggers) {
    Physics& p = World::current().service<Physics>();
    std::vector<Collider*> found;
    for (ColliderId id : p.world_.overlapSphere(center, radius, mask, triggers)) {
        if (Collider* c = p.colliderOf(id)) found.push_back(c);
    }
    return found;
}

void Physics::setLayersCollide(std::string_view a, std::string_view b, bool collide) {
    World::current().service<Physics>().world_.setLayersCollide(layers::index(a), layers::index(b), collide);
}

Collider* Physics::colliderOf(ColliderId id) const {
    if (id.slot >= bySlot_.size()) return nullptr;
    Collider* c = bySlot_[id.slot];
    // The whole id is compared, so an old id whose slot now serves another collider gives null.
    return c && c->id_ == id ? c : nullptr;
}

void Physics::add(Collider& collider) {
    collider.filedLayer_ = collider.object().layer();
    collider.filedTrigger_ = collider.syncedTrigger_;
    filed_[collider.filedTrigger_][collider.filedLayer_].push_back(&collider);
    // Slot 5 with a size of 3 grows the table to 6, the gap filled with null.
    if (bySlot_.size() <= collider.id_.slot) bySlot_.resize(collider.id_.slot + 1, nullptr);
    bySlot_[collider.id_.slot] = &collider;
    if (std::find(fresh_.begin(), fresh_.end(), &collider) == fresh_.end()) fresh_.push_back(&collider);
}

void Physics::remove(Collider& collider) {
    // The filed values are used, as the object's layer may have changed since; -1 means not filed.
    if (collider.filedLayer_ >= 0)
        std::erase(filed_[collider.filedTrigger_][collider.filedLayer_], &collider);
    collider.filedLayer_ = -1;
    std::erase(bodied_, &collider);
    std::erase(fresh_, &collider);
    if (collider.id_.slot < bySlot_.size() && bySlot_[collider.id_.slot] == &collider) {
        bySlot_[collider.id_.slot] = nullptr;
    }
}

void Physics::add(FreeBody& body) { bodies_.push_back(&body); }
void Physics::remove(FreeBody& body) { std::erase(bodies_, &body); }

void Physics::rebind(SceneObject& root) {
    for (auto& kind : filed_) {
        for (auto& list : kind) {
            for (Collider* c : list) {
                // findBody edits bodied_ but not filed_, so the lists being walked keep still.
                if (c->object().isChildOf(root)) c->findBody();
            }
        }
    }
}

void Physics::rebound(Collider& collider) {
    // Erasing first keeps a collider from being listed twice.
    std::erase(bodied_, &collider);
    if (collider.body_ != 0 && collider.character_.get() != &collider) bodied_.push_back(&collider);
}

void Physics::sync(LayerMask mask, Triggers triggers, bool fields) {
    // A query made during a pass would come back here through the callback; it returns, so the
    // lists are not walked by two passes at once.
    if (syncing_) return;
    syncing_ = true;
    // A collider made this step may have had its fields or its object's layer
    // set just after: take them all before anyone looks. Later changes of
    // fields and layers are taken by the full pass of the contacts phase.
    if (!fields && !fresh_.empty()) {
        // Walks a copy, because a layer or flag change files the collider again and so edits
        // fresh_.
        for (Collider* c : std::vector<Collider*>(fresh_)) c->syncIfMoved(true);
    }
    // Cleared before the walk, so a collider filed again during it counts as fresh for later
    // queries.
    if (fields) fresh_.clear();
    for (int kind = 0; kind < (triggers == Triggers::Hit ? 2 : 1); ++kind) {
        // Mask 0b1010 gives layer 1, then left & (left - 1) leaves 0b1000 for layer 3.
        for (LayerMask left = mask; left; left &= left - 1) {  // the mask's layers, lowest first
            std::vector<Collider*>& list = filed_[kind][std::countr_zero(left)];
            for (size_t i = 0; i < list.size();) {
                Collider* c = list[i];
                c->syncIfMoved(fields);
                // One whose layer or trigger flag changed moves to another list.
                if (i < list.size() && list[i] == c) ++i;
            }
        }
    }
    syncing_ = false;
}

void Physics::syncBody(uint32_t body) {
    if (body == 0) return;
    for (size_t i = 0; i < bodied_.size();) {
        Collider* c = bodied_[i];
        // Even without fields, a layer change files the collider again at the end of bodied_; i
        // then stays put for the one that took its place.
        if (c->body_ == body) c->syncIfMoved(false);
        if (i < bodied_.size() && bodied_[i] == c) ++i;
    }
}

void Physics::contactsPhase() {
    // No physics time passes at time scale 0: bodies stand and no contacts are reported.
    const float seconds = Time::delta();
    if (!(seconds > 0)) {
        // Still a full pass, so changed fields and layers are taken while time stands.
        sync(layers::kAll, Triggers::Hit, true);
        return;
    }
    for (FreeBody* body : bodies_) body->step(seconds, gravity);  // moves objects, calls no hooks
    sync(layers::kAll, Triggers::Hit, true);
    world_.updateContacts(contacts_);
    // Hooks may query and move things, but no other contact pass runs meanwhile.
    for (const TriggerContact& contact : contacts_) {
        const Contact kind = contact.phase == ContactPhase::Enter  ? Contact::Enter
                             : contact.phase == ContactPhase::Stay ? Contact::Stay
                                                                   : Contact::Exit;
        // Each side hears of the other; a hook may destroy either, so look both up again each time.
        for (int side = 0; side < 2; ++side) {
            const ColliderId self = side == 0 ? contact.a : contact.b;
            const ColliderId other = side == 0 ? contact.b : contact.a;
            Collider* me = colliderOf(self);
            Collider* them = colliderOf(other);
            if (!me || !them) continue;
            SceneObject* bodyObject = me->character_  ? &me->character_->object()
                                      : me->freeBody_ ? &me->freeBody_->object()
                                                      : nullptr;
            // Null when the collider sits on the body's own object, which would otherwise be told
            // twice. The Ref is taken before the hook runs, since the hook may destroy the body.
            const Ref<SceneObject> bodyRef = bodyObject && bodyObject != &me->object() ? bodyObject : nullptr;
            me->object().notifyTrigger(kind, *them);
            if (SceneObject* body = bodyRef.get()) {
                if ((them = colliderOf(other))) body->notifyTrigger(kind, *them);
            }
        }
    }
}

void Physics::shiftOrigin(glm::vec3 offset) {
    // Moves made since the last pass are taken first, so the shift keeps them
    // (and a body's sweep along them).
    sync(layers::kAll, Triggers::Hit, true);
    // World poses, the colliders' synced_ and the bodies' written_ shift by the same offset; if
    // one were left out, the next comparison would take the shift for a move.
    world_.shiftOrigin(offset);
    for (auto& kind : filed_)
        for (auto& list : kind)
            for (Collider* c : list) c->shiftOrigin(offset);
    for (FreeBody* b : bodies_) b->shiftOrigin(offset);
}

std::shared_ptr<const CollisionMesh> Physics::collisionMesh(const std::shared_ptr<const MeshData>& mesh) {
    if (!mesh) return nullptr;
    // Both ends are weak, so the cache keeps no mesh alive; entries with either end gone are
    // dropped before the search.
    std::erase_if(meshes_, [](const CachedMesh& m) { return m.source.expired() || m.built.expired(); });
    for (const CachedMesh& m : meshes_) {
        if (m.source.lock() == mesh) return m.built.lock();
    }
    std::shared_ptr<const CollisionMesh> built = CollisionMesh::build(*mesh);
    meshes_.push_back({mesh, built});
    return built;
}
