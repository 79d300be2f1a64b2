// What the road editing layer shares with the program that hosts it: whether
// the game is playing, and the marks the editing components draw into the
// editor view. In the game the flag stays set, so every editing step returns at
// once; an editing host clears it before it opens a road.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

struct MeshData;

namespace editing {

/// True unless an editing host said otherwise.
bool playing();
void setPlaying(bool playing);

/// Standard Base64 (padded, no line breaks), as scenes store records.
std::string toBase64(std::span<const uint8_t> bytes);
/// Nullopt for text that is no Base64.
std::optional<std::vector<uint8_t>> fromBase64(const std::string& text);

/// One mark of the editor view, already in world space.
struct Mark {
    enum class Kind { Box, Sphere, Line, Icon, Label, Mesh };
    Kind kind = Kind::Line;
    glm::vec4 color{1};
    glm::vec3 a{0};                        ///< centre, or the start of a line
    glm::vec3 b{0};                        ///< size of a box, the end of a line; x: radius of a sphere
    glm::mat4 matrix{1};                   ///< the mark matrix it was drawn with (boxes keep their rotation)
    std::string text;                      ///< icons and labels
    std::shared_ptr<const MeshData> mesh;  ///< a mesh drawn for this frame with `matrix`
};

/// The marks of the view: components draw through it with the current mark
/// matrix and colour; the host reads and empties the list each frame.
class Gizmos {
public:
    static inline glm::mat4 matrix{1};
    static inline glm::vec4 color{1};

    static void DrawCube(glm::vec3 center, glm::vec3 size);
    static void DrawSphere(glm::vec3 center, float radius);
    static void DrawLine(glm::vec3 from, glm::vec3 to);
    static void DrawMesh(std::shared_ptr<const MeshData> mesh, const glm::mat4& matrix);
    static void DrawIcon(glm::vec3 at, const std::string& icon);
    /// On-screen text of a component's interface step (`at` in pixels from the top left).
    static void Label(glm::vec2 at, const std::string& text);

    static const std::vector<Mark>& marks();
    static void clear();
};

/// Colours of marks.
namespace colors {
inline constexpr glm::vec4 magenta{1, 0, 1, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, red{1, 0, 0, 1},
    white{1, 1, 1, 1}, yellow{1, 0.92f, 0.016f, 1};
}

}  // namespace editing
