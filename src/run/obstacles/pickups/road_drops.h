// Whether a coin line may hold a treasure box, a prop or a sea card now.
#pragma once

class SceneObject;
struct DropDecision;

namespace road_drops {
/// Collectible kind of the sea card; a dropped prop p is prop number p + 10.
constexpr int kCardKind = 9, kFirstDropProp = 10;
/// True only off the rainbow road (and with its manager present), outside the
/// tutorial, on foot (no board), neither surfing nor in a stunt, with all
/// three lanes free and the runner under control.
bool allowed();
/// The object of a drop slot, active state untouched: the sea card from the
/// collectible pool, a new treasure box (owned by nobody; it removes itself),
/// or the prop from the prop pool. Null when no drop or no template.
SceneObject* make(const DropDecision& drop);
}  // namespace road_drops
