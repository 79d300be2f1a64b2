#include "engine/render/render_scene.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderers/drawable.h"
#include "engine/render/world_bend.h"
#include "engine/scene/world.h"

namespace {

glm::vec2 gScreen{720, 1280};

template <class T>
void erase(std::vector<Ref<T>>& list, T& item) {
    list.erase(
        std::remove_if(list.begin(), list.end(), [&](const Ref<T>& r) { return !r || r.get() == &item; }),
        list.end());
}

/// One camera's culling for a step: its matrices are taken once, and one frustum
/// is made for each world bend that its renderers use (most share one).
class CameraCull {
public:
    explicit CameraCull(const Camera& camera)
        : camera_(camera), view_(camera.viewMatrix()), projection_(camera.projectionMatrix()) {}

    bool sees(const Drawable& drawable) {
        if (!camera_.seesLayer(drawable.object().layer())) return false;
        const WorldBend bend = drawable.bend();
        for (const auto& [b, frustum] : frusta_)
            if (b.offset == bend.offset && b.distance == bend.distance)
                return frustum.visible(drawable.worldBounds());
        frusta_.emplace_back(bend, Frustum(view_, projection_, bend));
        return frusta_.back().second.visible(drawable.worldBounds());
    }

private:
    const Camera& camera_;
    glm::mat4 view_, projection_;
    std::vector<std::pair<WorldBend, Frustum>> frusta_;
};

}  // namespace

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

void RenderScene::add(Drawable& drawable) {
    auto& list = World::current().service<RenderScene>().drawables_;
    if (std::find(list.begin(), list.end(), &drawable) == list.end()) list.emplace_back(drawable);
}

void RenderScene::remove(Drawable& drawable) {
    RenderScene* scene = existing();
    if (!scene) return;
    erase(scene->drawables_, drawable);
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

void RenderScene::updateVisibility() {
    std::vector<CameraCull> cams;
    for (Camera* camera : cameras()) cams.emplace_back(*camera);
    // A snapshot: hooks may enable, disable or destroy renderers as they run.
    snapshot_.assign(drawables_.begin(), drawables_.end());
    for (const auto& ref : snapshot_) {
        Drawable* d = ref.get();
        if (!d || !d->activeAndEnabled()) continue;
        bool visible = std::any_of(cams.begin(), cams.end(), [&](CameraCull& c) { return c.sees(*d); });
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
    for (Camera* camera : cameras()) {
        Pass& pass = list.addPass(camera->view());
        pass.ui = camera->overlay;
        CameraCull cull(*camera);
        for (const auto& ref : drawables_) {
            const Drawable* d = ref.get();
            if (d && d->activeAndEnabled() && cull.sees(*d)) d->draw(list, pass);
        }
    }
}
