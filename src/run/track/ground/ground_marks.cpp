// What the editor view shows of a road piece: its paths, their nodes and the
// quads of the position test.
#include "engine/math/math.h"
#include "engine/scene/scene_object.h"
#include "road/editing/editing.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_util.h"

namespace {

constexpr float kUpMark = 4;     ///< length of the yellow line from each node
constexpr float kQuadWidth = 5;  ///< half-width of the drawn quads

}  // namespace

void Ground::DrawGizmos() const {
    using editing::Gizmos;
    if (trackNodes.empty()) return;
    Gizmos::matrix = glm::mat4(1);
    const size_t paths = trackNodes.size();
    for (size_t i = 0; i < paths; ++i) {
        const std::vector<Ref<SceneObject>>& nodes = trackNodes[i].nodes;
        if (nodes.empty()) {
            SceneObject* from = StartPoint();
            SceneObject* to = EndPoint();
            if (!from || !to) continue;
            Gizmos::color = editing::colors::magenta;
            Gizmos::DrawLine(from->position(), to->position());
            GroundUtil::DrawQuad(*from, *to, kQuadWidth);
            continue;
        }
        for (const Ref<SceneObject>& node : nodes)
            if (!node) return;
        const size_t n = nodes.size();
        const glm::vec4 pathColor(float(i) / float(paths), 0.5f, 0.5f, 1);
        for (size_t k = 0; k < n; ++k) {
            const SceneObject& node = *nodes[k];
            if (k + 1 < n) {
                Gizmos::color = pathColor;
                Gizmos::DrawLine(node.position(), nodes[k + 1]->position());
            }
            // Up from the node: across the segment (the one it starts, or the last one) and its right.
            const glm::vec3 segment = k + 1 < n ? nodes[k + 1]->position() - node.position()
                                      : k > 0   ? node.position() - nodes[k - 1]->position()
                                                : glm::vec3(0);
            Gizmos::color = editing::colors::yellow;
            Gizmos::DrawLine(node.position(),
                             node.position() + math::normalize(glm::cross(segment, node.right())) * kUpMark);
        }
        Gizmos::DrawIcon(nodes.front()->position(), "TargetPosition_A.png");
        Gizmos::DrawIcon(nodes.back()->position(), "TargetPosition_B.png");
        for (size_t k = 0; k + 1 < n; ++k) {
            const SceneObject& a = *nodes[k];
            const SceneObject& b = *nodes[k + 1];
            const bool last = k + 2 == n;
            const bool breaks = !last && IsBreakPoint(a.position(), b.position(), nodes[k + 2]->position());
            if (last || breaks) {
                GroundUtil::DrawQuad(a.position(), b, kQuadWidth);
                if (breaks) ++k;  // the segment after a break point is not drawn
            } else {
                GroundUtil::DrawQuad(a.position(), b.position(), nodes[k + 2]->position(), kQuadWidth);
            }
        }
    }
}
