/*
 * Blends the bend values from the previous target to a new one and writes them into a list of
 * shared materials. Setting a bend records the old target, restarts the clock and gathers the
 * scene's materials; each update then gathers again when due, advances the blend and writes the
 * result. Closing the bend stops the updates and writes flat values at once. The gathering and the
 * editing walk add materials through one method, which keeps a look-up set in step with the list.
 */
#include "run/core/graphics/curved_shader_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/render/renderers/drawable.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "foundation/sorvik/sorvik_log.h"

namespace {
constexpr float kFlatDistance = 100;
}

void CurvedShaderManager::describe(Type<CurvedShaderManager>& type) {
    type.field("animCurve", &CurvedShaderManager::animCurve);
    type.method("InitCurved", &CurvedShaderManager::InitCurved);
    type.method("curvedTargetTestHandler", &CurvedShaderManager::curvedTargetTestHandler);
    type.method("EditorObjHandler0", &CurvedShaderManager::EditorObjHandler0);
    type.method("EditorObjHandler1", &CurvedShaderManager::EditorObjHandler1);
    type.method("EditorObjHandler2", &CurvedShaderManager::EditorObjHandler2);
    type.method("EditorObjHandler8", &CurvedShaderManager::EditorObjHandler8);
    type.method("EditorObjHandler9", &CurvedShaderManager::EditorObjHandler9);
}
RIPPLE_TYPE(CurvedShaderManager);

CurvedShaderManager* CurvedShaderManager::Instance() {
    if (CurvedShaderManager* stored = instance.get()) return stored;
    SceneObject* holder = SceneObject::find("Managers/CurvedShaderManager");
    if (!holder) return nullptr;
    instance = holder->getComponent<CurvedShaderManager>();
    return instance.get();
}

void CurvedShaderManager::onCreated() { InitCurved(); }

void CurvedShaderManager::onUpdate() {
    if (!isCurved) return;
    // Gathering comes before the write below, so materials found now get the bend in the same
    // frame.
    if (Time::steps() - collectedStep_ >= kCollectSteps) CollectSceneMaterials();
    UpdateCurved(Time::delta());
}

void CurvedShaderManager::InitCurved() {
    curvedOffset = glm::vec4(0);
    distanceCurrValue = kFlatDistance;
    // The target is flattened too, because the next bend starts its blend from it.
    curvedTarget.distance = kFlatDistance;
    curvedCurrValue = glm::vec2(0);
    curvedTarget.target = glm::vec2(0);
    SetMaterialShader(kFlatDistance, glm::vec4(0));
}

void CurvedShaderManager::SetCurved(const ObstacleComponentCurvedVO& v) {
    isCurved = v.isOpen;
    if (!isCurved) {
        InitCurved();
        return;
    }
    // From the previous target, even when its blend had not finished.
    curvedOld.SetData(curvedTarget);
    // Must follow the copy into `curvedOld`, or the blend would start and end at the new bend.
    curvedTarget.SetData(v);
    curvedCurrTime = 0;
    CollectSceneMaterials();
}

void CurvedShaderManager::UpdateCurved(float dt) {
    curvedCurrTime += dt;
    float t = 1;
    // Past the end the time is held at the duration and `t` stays 1, so later updates keep writing
    // the full bend, also to materials found since. A duration of 0 lands here too and is never
    // divided by.
    if (curvedCurrTime >= curvedTarget.duration)
        curvedCurrTime = curvedTarget.duration;
    else
        t = curvedCurrTime / curvedTarget.duration;
    const float a = animCurve.evaluate(t);
    // For example, 1 s into a 2 s blend `t` is 0.5; if the curve gives 0.5, a distance going from
    // 100 to 40 is 70.
    distanceCurrValue = math::lerp(curvedOld.distance, curvedTarget.distance, a);
    curvedCurrValue = math::lerp(curvedOld.target, curvedTarget.target, a);
    curvedOffset.x = curvedCurrValue.x;
    curvedOffset.y = curvedCurrValue.y;
    SetMaterialShader(distanceCurrValue, curvedOffset);
}

void CurvedShaderManager::SetMaterialShader(float dis, glm::vec4 offset) {
    for (const std::shared_ptr<Material>& material : materialList) {
        if (!material) continue;
        material->setVector("_Offset", offset);
        material->setFloat("_Distance", dis);
    }
}

void CurvedShaderManager::EditorObjHandler9() {
    // Replaces an earlier list with an empty one; until a list exists the editing walks only log
    // an error.
    shaderTransformList = std::make_unique<std::vector<Ref<SceneObject>>>();
}

void CurvedShaderManager::EditorLoop(int editorTypeInd) {
    if (!shaderTransformList) {
        SorvikLog::Error("对象不能为空");
        return;
    }
    for (const Ref<SceneObject>& root : *shaderTransformList)
        if (SceneObject* r = root.get()) EditorLoop(*r, editorTypeInd);
}

// Visits descendants only: the materials on `tr` itself are not touched.
void CurvedShaderManager::EditorLoop(SceneObject& tr, int editorTypeInd) {
    // A copy: nothing here changes the hierarchy, but the walk must not depend on it.
    const std::vector<SceneObject*> children(tr.children().begin(), tr.children().end());
    for (SceneObject* child : children) {
        if (Drawable* renderer = child->getComponent<Drawable>())
            for (const std::shared_ptr<Material>& material : renderer->sharedMaterials) {
                if (!material) continue;
                if (editorTypeInd == 1) {
                    const std::string& name = material->shader();
                    const auto has = [&](const char* part) { return name.find(part) != std::string::npos; };
                    // Tested first, since a name such as "Vexo/Curved/Unlit Transparent" also
                    // contains "Unlit". The curved names match their own branches, so a second
                    // pass changes nothing, and a name that matches no branch is kept.
                    if (has("Transparent"))
                        material->setShader(SHADER_TRANSPARENT);
                    else if (has("Diffuse") || has("Unlit"))
                        material->setShader(SHADER_UNLIT);
                    else if (has("Particle"))
                        material->setShader(SHADER_PARTICLES);
                } else if (editorTypeInd == 0) {
                    EditorAddMaterialList(material);
                }
            }
        EditorLoop(*child, editorTypeInd);
    }
}

void CurvedShaderManager::EditorAddMaterialList(const std::shared_ptr<Material>& material) {
    if (listedSize_ != materialList.size()) {
        // The list was changed from outside: look it up again.
        listed_.clear();
        for (const std::shared_ptr<Material>& m : materialList)
            if (m) listed_.insert(m.get());
    }
    if (material && !listed_.contains(material.get())) {
        listed_.insert(material.get());
        // An empty slot is filled before the list grows: adding C to A, empty, B gives A, C, B.
        auto empty = std::find(materialList.begin(), materialList.end(), nullptr);
        if (empty != materialList.end())
            *empty = material;
        else
            materialList.push_back(material);
    }
    // Counts this call's own addition, which would otherwise look like an outside change and
    // rebuild the set next time.
    listedSize_ = materialList.size();
}

void CurvedShaderManager::CollectSceneMaterials() {
    // Also restarts the wait when a new bend gathers between two regular collections.
    collectedStep_ = Time::steps();
    // Every renderer of this world (each object's first one, inactive ones too, none of
    // an object already taken out): all of those made the first time and whenever the
    // world changes, and after that only those made or handed a material since, which
    // with what the list already holds is the same set. A material met again at once
    // (repeats of one prop) is not looked up again.
    World* world = World::currentOrNull();
    const Material* last = nullptr;
    auto take = [&](Drawable* renderer) {
        if (!renderer || renderer->madeIn() != world || renderer->destroying()) return;
        SceneObject& object = renderer->object();
        if (!Object::find(object.id()) || object.getComponent<Drawable>() != renderer) return;
        for (const std::shared_ptr<Material>& material : renderer->sharedMaterials)
            if (material && material.get() != last) {
                EditorAddMaterialList(material);
                last = material.get();
            }
    };
    // Taken even when a full pass follows, so the next call starts from the changes after this
    // one.
    const std::vector<Drawable*> changed = Drawable::takeChanged();
    // With no current world `collectedIn_` stays null, so the full pass is chosen each time.
    if (collectedIn_ != world || !collectedIn_) {
        collectedIn_ = world;
        for (Drawable* renderer : Drawable::made()) take(renderer);
    } else {
        for (Drawable* renderer : changed) take(renderer);
    }
}
