/*
 * Builds the hand-made inputs of the animation tests. The describe functions register the probes'
 * members by name, which lets a clip event such as OnStep find its method. slideClip makes a clip
 * with a single position track, and buildModelTree turns a model file's nodes into scene objects
 * for tracks to move.
 */
#include "animation_fixture.h"

#include "engine/data/type.h"
#include "engine/render/models/model_data.h"

void EventProbe::describe(Type<EventProbe>& type) {
    type.method("OnStep", &EventProbe::onStep);
    type.method("OnShout", &EventProbe::onShout);
    // The runner clips' own events.
    type.method("OnFootstep", &EventProbe::onFootstep);
    type.method("OnJumpOff", &EventProbe::onJumpOff);
    type.method("OnLand", &EventProbe::onLand);
    type.method("OnRoll", &EventProbe::onRoll);
}
RIPPLE_TYPE(EventProbe);

void TintProbe::describe(Type<TintProbe>& type) { type.field("glow", &TintProbe::glow); }
RIPPLE_TYPE(TintProbe);

std::shared_ptr<AnimationClip> slideClip(std::string name, float length, float distance, bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    TransformTrack t;
    t.path = "Box";
    t.key = TransformKey::Position;
    // Times and values pair up by index: a 0.5 s slide over 10 puts Box at x = 5 after 0.25 s.
    t.times = {0, length};
    t.values = {glm::vec4(0), glm::vec4(distance, 0, 0, 0)};
    clip->transforms.push_back(t);
    return clip;
}

SceneObject& buildModelTree(const std::string& file) {
    ModelData data = loadModel(file);
    SceneObject& top = SceneObject::create("model");
    std::vector<SceneObject*> objects(data.nodes.size(), nullptr);
    std::vector<int> order = data.roots;
    // The list grows while it is walked, by index because push_back may reallocate. Parents thus
    // come before their children, whose creation below needs the parent's object.
    for (size_t i = 0; i < order.size(); ++i)
        for (int c : data.nodes[size_t(order[i])].children) order.push_back(c);
    for (int index : order) {
        const ModelNode& n = data.nodes[size_t(index)];
        SceneObject& o = SceneObject::create(n.name, n.parent >= 0 ? objects[size_t(n.parent)] : &top);
        o.setLocalPosition(n.position);
        o.setLocalRotation(n.rotation);
        o.setLocalScale(n.scale);
        objects[size_t(index)] = &o;
    }
    return top;
}
