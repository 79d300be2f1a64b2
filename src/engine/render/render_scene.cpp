#include "engine/render/render_scene.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/light.h"
#include "engine/render/world_bend.h"
#include "engine/scene/world.h"

namespace {

glm::vec2 gScreen{720, 1280};
// The scene lives in its world's visibility system; these find it again.
std::weak_ptr<RenderScene> gScene;
World* gWorld = nullptr;

template <class T>
void erase(std::vector<Ref<T>>& list, T& item) {
    list.erase(
        std::remove_if(list.begin(), list.end(), [&](const Ref<T>& r) { return !r || r.get() == &item; }),
        list.end());
}

}  // namespace

RenderScene* RenderScene::existing() {
    World* world = World::currentOrNull();
    if (!world || world != gWorld) return nullptr;
    auto scene = gScene.lock();
    return scene.get();  // still owned by the world's system after the lock ends
}

RenderScene& RenderScene::current() {
    if (RenderScene* scene = existing()) return *scene;
    World& world = World::current();
    auto scene = std::make_shared<RenderScene>();
    world.addSystem(StepPhase::Visibility, "visibility", [scene] { scene->updateVisibility(); });
    gScene = scene;
    gWorld = &world;
    return *scene;
}

glm::vec2 RenderScene::screenSize() { return gScreen; }
void RenderScene::setScreenSize(glm::vec2 pixels) { gScreen = glm::max(pixels, glm::vec2(1)); }

void RenderScene::add(Drawable& drawable) {
    auto& list = current().drawables_;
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
    auto& list = current().cameras_;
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

bool RenderScene::sees(const Camera& camera, const Drawable& drawable) const {
    if (!camera.seesLayer(drawable.object().layer())) return false;
    return Frustum(camera.viewMatrix(), camera.projectionMatrix(), drawable.bend())
        .visible(drawable.worldBounds());
}

void RenderScene::updateVisibility() {
    std::vector<Camera*> cams = cameras();
    // A snapshot: hooks may enable, disable or destroy renderers as they run.
    std::vector<Ref<Drawable>> snapshot = drawables_;
    for (const auto& ref : snapshot) {
        Drawable* d = ref.get();
        if (!d || !d->activeAndEnabled()) continue;
        bool visible = std::any_of(cams.begin(), cams.end(), [&](Camera* c) { return sees(*c, *d); });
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
        for (const auto& ref : drawables_) {
            const Drawable* d = ref.get();
            if (d && d->activeAndEnabled() && sees(*camera, *d)) d->draw(list, pass);
        }
    }
}
