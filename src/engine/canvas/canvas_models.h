// Renderers (meshes, skinned meshes, particles) that stand inside a canvas
// draw in the canvas's own pass, under its orthographic camera, before the
// graphics: a model of a role between two panels. The scene's cameras should
// leave them out by layer (content puts them on the "UI" layer).
#pragma once

#include <glm/glm.hpp>

class Canvas;
class DrawList;
struct Pass;

class CanvasModels {
public:
    /// Adds every active renderer under `root` to `pass`, mapped by `toCanvas` (world to canvas space).
    static void draw(const Canvas& root, const glm::mat4& toCanvas, DrawList& list, Pass& pass);
};
