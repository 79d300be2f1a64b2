/*
 * Every enabled veil joins one static list with a rising `order`, and each late update lets a veil
 * decide for itself what alpha its own Graphic gets. The veils share nothing but that list and the
 * counter. Only the colour's alpha is changed, so a covered dim stays active.
 */
#include "ui/framework/dialogs/dialog_veil.h"

#include <algorithm>

#include "engine/canvas/graphics/graphic.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"

namespace {
int nextOrder = 0;
}  // namespace

void DialogVeil::describe(Type<DialogVeil>& type) {
    type.field("alpha", &DialogVeil::alpha);
    type.field("stackedAlpha", &DialogVeil::stackedAlpha);
}
RIPPLE_TYPE(DialogVeil);

std::vector<Ref<DialogVeil>>& DialogVeil::shown() {
    static std::vector<Ref<DialogVeil>> all;
    std::erase_if(all, [](const Ref<DialogVeil>& v) { return !v || !v->activeAndEnabled(); });
    return all;
}

void DialogVeil::onEnabled() {
    order = ++nextOrder;
    shown().emplace_back(this);
}

void DialogVeil::onDisabled() { std::erase(shown(), Ref<DialogVeil>(this)); }

void DialogVeil::onLateUpdate() {
    const auto& all = shown();
    const DialogVeil* top = nullptr;
    for (const Ref<DialogVeil>& v : all)
        if (!top || v->order > top->order) top = v.get();
    Graphic* dim = getComponent<Graphic>();
    if (!dim) return;
    // With two veils of orders 3 and 5, the first sets itself to 0 and the second to
    // `stackedAlpha`.
    if (top != this)
        dim->color.w = 0;
    else
        dim->color.w = all.size() > 1 ? stackedAlpha : alpha;
}

int DialogVeil::Drawing() {
    int n = 0;
    for (const Ref<DialogVeil>& v : shown())
        if (const Graphic* dim = v->getComponent<Graphic>(); dim && dim->color.w > 0) ++n;
    return n;
}
