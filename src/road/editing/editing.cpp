/*
 * Gathers the marks that drawing calls leave for the editor view in one list private to this file,
 * and keeps the playing flag. A draw call records the colour current at that moment, so callers
 * set Gizmos::color and Gizmos::matrix first. The list grows until clear() runs, and marks() hands
 * out the live list, not a snapshot.
 */
#include "road/editing/editing.h"

#include "engine/core/text.h"

namespace editing {
namespace {
bool gamePlaying = true;
std::vector<Mark> viewMarks;

void add(Mark mark) {
    mark.color = Gizmos::color;
    mark.matrix = Gizmos::matrix;
    viewMarks.push_back(std::move(mark));
}
glm::vec3 place(glm::vec3 p) { return glm::vec3(Gizmos::matrix * glm::vec4(p, 1)); }
}  // namespace

std::string toBase64(std::span<const uint8_t> bytes) { return text::toBase64(bytes); }

std::optional<std::vector<uint8_t>> fromBase64(const std::string& encoded) {
    return text::fromBase64(encoded);
}

bool playing() { return gamePlaying; }
void setPlaying(bool value) { gamePlaying = value; }

void Gizmos::DrawCube(glm::vec3 center, glm::vec3 size) {
    // Only the centre is transformed: under a matrix that scales by 2 and then moves by (1, 0, 0),
    // centre (1, 0, 0) is stored as (3, 0, 0), while the size stays as given.
    add({.kind = Mark::Kind::Box, .a = place(center), .b = size});
}
void Gizmos::DrawSphere(glm::vec3 center, float radius) {
    add({.kind = Mark::Kind::Sphere, .a = place(center), .b = glm::vec3(radius)});
}
void Gizmos::DrawLine(glm::vec3 from, glm::vec3 to) {
    add({.kind = Mark::Kind::Line, .a = place(from), .b = place(to)});
}
void Gizmos::DrawMesh(std::shared_ptr<const MeshData> mesh, const glm::mat4& at) {
    // Bypasses add, which would overwrite the given matrix with Gizmos::matrix.
    Mark mark{.kind = Mark::Kind::Mesh, .matrix = at, .mesh = std::move(mesh)};
    mark.color = color;
    viewMarks.push_back(std::move(mark));
}
void Gizmos::DrawIcon(glm::vec3 at, const std::string& icon) {
    add({.kind = Mark::Kind::Icon, .a = place(at), .text = icon});
}
void Gizmos::Label(glm::vec2 at, const std::string& text) {
    // Pixel coordinates, so the mark matrix is neither applied nor stored.
    Mark mark{.kind = Mark::Kind::Label, .a = glm::vec3(at, 0), .text = text};
    mark.color = color;
    viewMarks.push_back(std::move(mark));
}
const std::vector<Mark>& Gizmos::marks() { return viewMarks; }
void Gizmos::clear() { viewMarks.clear(); }

}  // namespace editing
