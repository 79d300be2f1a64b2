#include "engine/render/render_scene.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/renderers/drawable.h"
#include "engine/render/skybox.h"
#include "engine/render/world_bend.h"
#include "engine/scene/world.h"

namespace {

glm::vec2 gScreen{720, 1280};
glm::ivec2 gRender{0};

template <class T>
void erase(std::vector<Ref<T>>& list, T& item) {
    list.erase(
        std::remove_if(list.begin(), list.end(), [&](const Ref<T>& r) { return !r || r.get() == &item; }),
        list.end());
}

bool sameBits(const Bounds& a, const Bounds& b) { return std::memcmp(&a, &b, sizeof(Bounds)) == 0; }

/// Room for the rounding of a plane test whose sums reach `size` view or world units.
float roundingRoom(float size) { return 1e-4f * (1 + size); }

}  // namespace

/// One camera's culling for a step: its matrices are taken once, and one frustum
/// is made for each world bend that its renderers use (most share one).
class RenderScene::CameraCull {
public:
    explicit CameraCull(const Camera& camera)
        : camera_(camera), view_(camera.viewMatrix()), projection_(camera.projectionMatrix()) {}

    const Camera& camera() const { return camera_; }
    const glm::mat4& view() const { return view_; }
    const glm::mat4& projection() const { return projection_; }

    bool sees(const Drawable& drawable) {
        if (!camera_.seesLayer(drawable.object().layer())) return false;
        return frustum(drawable.bend()).visible(drawable.worldBounds());
    }

    const Frustum& frustum(const WorldBend& bend) {
        for (const auto& [b, frustum] : frusta_)
            if (b.offset == bend.offset && b.distance == bend.distance) return frustum;
        frusta_.emplace_back(bend, Frustum(view_, projection_, bend));
        return frusta_.back().second;
    }

private:
    const Camera& camera_;
    glm::mat4 view_, projection_;
    std::vector<std::pair<WorldBend, Frustum>> frusta_;
};

/// The answer kept from `drawable`'s last test while it still holds, else a new test.
/// A plane's distance to a box changes by no more than the box's centre and extents move
/// in view space: by the camera's turn times the box's reach plus the camera's move. The
/// bend shifts each face by its depth squared, so its change is bounded by the depths
/// before and after.
bool RenderScene::keptSees(Drawable& drawable, CameraCull& cull) const {
    if (!cull.camera().seesLayer(drawable.object().layer())) return false;
    const WorldBend bend = drawable.bend();
    const Bounds box = drawable.worldBounds();
    Drawable::Culled& kept = drawable.culled_;
    const bool known = kept.generation == kept_.generation;
    const bool still = known && sameBits(kept.bounds, box);
    if (still && kept_.step - kept.step < KeptCulling::kSteps && kept.bendOffset == bend.offset &&
        kept.bendDistance == bend.distance) {
        const uint32_t then = kept.step % KeptCulling::kSteps;
        const float drift = kept_.turned[then] * kept.reach + kept_.moved[then];
        const float depth = std::max(bend.distance, 1e-3f);
        const float bent = 2 * glm::length(bend.offset) * (2 * kept.reach + drift) * drift / (depth * depth);
        if (drift + bent < kept.clearance) return kept.seen;
    }
    if (known && !still) {
        // Moving: the plain test, and nothing kept until the box stays put.
        kept.bounds = box;
        kept.clearance = -1;
        return cull.frustum(bend).visible(box);
    }
    float clearance = 0;
    const bool seen = cull.frustum(bend).visible(box, clearance);
    const glm::vec3 eye = kept_.eye[kept_.step % KeptCulling::kSteps];
    const float reach = glm::length(box.center - eye) + box.extents.x + box.extents.y + box.extents.z;
    kept = {.generation = kept_.generation,
            .step = kept_.step,
            .bounds = box,
            .bendOffset = bend.offset,
            .bendDistance = bend.distance,
            .reach = reach,
            .clearance = clearance - roundingRoom(reach + glm::length(box.center) + glm::length(eye)),
            .seen = seen};
    return seen;
}

void RenderScene::keepCulling(Camera& camera, const glm::mat4& view, const glm::mat4& projection) {
    KeptCulling& k = kept_;
    if (k.camera.get() != &camera || std::memcmp(&k.projection, &projection, sizeof(glm::mat4)) != 0) {
        k.generation = k.generation + 1 == 0 ? 1 : k.generation + 1;
        k.camera = Ref<Camera>(camera);
        k.projection = projection;
        k.step = 0;
    } else {
        ++k.step;
    }
    const uint32_t now = k.step % KeptCulling::kSteps;
    k.turn[now] = glm::mat3(view);
    k.eye[now] = camera.object().position();
    const uint32_t known = std::min(k.step + 1, KeptCulling::kSteps);
    for (uint32_t back = 0; back < known; ++back) {
        const uint32_t i = (k.step - back) % KeptCulling::kSteps;
        float turned = 0;
        for (int c = 0; c < 3; ++c) {
            const glm::vec3 d = k.turn[i][c] - k.turn[now][c];
            turned += glm::dot(d, d);
        }
        // Rotations' lengths round too: a little more than the difference.
        k.turned[i] = std::sqrt(turned) * 1.001f + 1e-6f;
        k.moved[i] = glm::length(k.eye[i] - k.eye[now]) * 1.001f;
    }
}

RenderScene* RenderScene::existing() {
    World* world = World::currentOrNull();
    return world ? world->findService<RenderScene>() : nullptr;
}

std::shared_ptr<RenderScene> RenderScene::attach(World& world) {
    auto scene = std::make_shared<RenderScene>();
    world.addSystem(StepPhase::Visibility, "visibility", [scene] { scene->updateVisibility(); });
    return scene;
}

glm::vec2 RenderScene::screenSize() { return gScreen; }
void RenderScene::setScreenSize(glm::vec2 pixels) { gScreen = glm::max(pixels, glm::vec2(1)); }
glm::ivec2 RenderScene::renderSize() { return gRender; }
void RenderScene::setRenderSize(glm::ivec2 pixels) { gRender = glm::max(pixels, glm::ivec2(0)); }

void RenderScene::add(Drawable& drawable) {
    auto& list = World::current().service<RenderScene>().drawables_;
    if (std::find(list.begin(), list.end(), &drawable) == list.end()) list.emplace_back(drawable);
}

void RenderScene::remove(Drawable& drawable) {
    RenderScene* scene = existing();
    if (!scene) return;
    erase(scene->drawables_, drawable);
    drawable.culled_.generation = 0;
    if (drawable.visible_) {  // a renderer that stops drawing is seen by no one
        drawable.visible_ = false;
        drawable.object().notifyVisible(false);
    }
}

void RenderScene::add(Camera& camera) {
    auto& list = World::current().service<RenderScene>().cameras_;
    if (std::find(list.begin(), list.end(), &camera) == list.end()) list.emplace_back(camera);
}

void RenderScene::remove(Camera& camera) {
    if (RenderScene* scene = existing()) erase(scene->cameras_, camera);
}

std::vector<Camera*> RenderScene::cameras() const {
    std::vector<Camera*> out;
    for (const auto& c : cameras_)
        if (Camera* camera = c.get(); camera && camera->activeAndEnabled()) out.push_back(camera);
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* RenderScene::mainCamera() {
    RenderScene* scene = existing();
    if (!scene) return nullptr;
    std::vector<Camera*> all = scene->cameras();
    for (Camera* c : all)
        if (c->hasTag("MainCamera")) return c;
    return all.empty() ? nullptr : all.front();
}

void RenderScene::prefetchAhead(const std::vector<const Drawable*>& ahead, size_t i) {
    constexpr size_t kFar = 8, kNear = 4;  // tests ahead: the renderer, then what it points to
    if (i + kFar < ahead.size())
        if (const Drawable* d = ahead[i + kFar]) {
            __builtin_prefetch(d);
            __builtin_prefetch(&d->culled_);
            __builtin_prefetch(reinterpret_cast<const char*>(&d->culled_) + 64);
        }
    if (i + kNear < ahead.size())
        if (const Drawable* d = ahead[i + kNear]) {
            // Its layer and world matrix lie in the object's first few hundred bytes.
            const char* object = reinterpret_cast<const char*>(&d->object());
            for (size_t at = 0; at < 320; at += 64) __builtin_prefetch(object + at);
            if (!d->sharedMaterials.empty()) __builtin_prefetch(d->sharedMaterials.data());
        }
}

void RenderScene::updateVisibility() {
    std::vector<Camera*> seeing = cameras();
    std::vector<CameraCull> cams;
    for (Camera* camera : seeing) cams.emplace_back(*camera);
    // With one camera, as in a run, most answers are kept from earlier steps.
    if (cams.size() == 1)
        keepCulling(*seeing.front(), cams.front().view(), cams.front().projection());
    else
        kept_.camera = {};
    // A snapshot: hooks may enable, disable or destroy renderers as they run.
    snapshot_.assign(drawables_.begin(), drawables_.end());
    // The renderers, their objects and materials lie scattered in memory and each test
    // waits on them: they are asked for a few tests ahead. The pointers are only read
    // here (a renderer's memory lasts the step), each test still finds its renderer anew.
    ahead_.resize(snapshot_.size());
    for (size_t i = 0; i < snapshot_.size(); ++i) ahead_[i] = snapshot_[i].get();
    for (size_t i = 0; i < snapshot_.size(); ++i) {
        prefetchAhead(ahead_, i);
        Drawable* d = snapshot_[i].get();
        if (!d || !d->activeAndEnabled()) continue;
        bool visible = cams.size() == 1
                           ? keptSees(*d, cams.front())
                           : std::any_of(cams.begin(), cams.end(), [&](CameraCull& c) { return c.sees(*d); });
        if (visible == d->visible_) continue;
        d->visible_ = visible;
        d->object().notifyVisible(visible);
    }
}

void RenderScene::build(DrawList& list, float seconds) const {
    list.environment = environment;
    list.environment.time = seconds;
    if (const Light* light = sun.get(); light && light->activeAndEnabled()) {
        list.environment.lightDirection = -light->object().forward();
        list.environment.lightColor = light->color;
        list.environment.shadeColor = light->shade;
    }
    if (Skybox* dome = sky.get(); dome && dome->activeAndEnabled()) {
        Material& material = *dome->material();
        if (material.getTexture("_MainTex")) {
            const glm::vec4 centre(dome->object().position(), dome->radius);
            if (material.getVector("_Dome") != centre) material.setVector("_Dome", centre);
            list.environment.skyMaterial = &material;
        }
    }
    for (Camera* camera : cameras()) {
        Pass& pass = list.addPass(camera->view());
        pass.ui = camera->overlay;
        CameraCull cull(*camera);
        ahead_.resize(drawables_.size());
        for (size_t i = 0; i < drawables_.size(); ++i) ahead_[i] = drawables_[i].get();
        for (size_t i = 0; i < drawables_.size(); ++i) {
            prefetchAhead(ahead_, i);
            const Drawable* d = ahead_[i];
            if (!d || !d->activeAndEnabled() || !cull.sees(*d)) continue;
            const size_t items = pass.items.size(), dynamics = pass.dynamics.size();
            d->draw(list, pass);
            DrawList::label(pass, items, dynamics, d->object().name());
        }
    }
}
