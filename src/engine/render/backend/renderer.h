// The GL backend: draws a `DrawList` into the current framebuffer. The only
// place that speaks GL. Needs a current OpenGL ES 3.0 context (a `Window`) for
// its whole life; meshes and textures keep their GPU copies until they die.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

class DrawList;
class Material;
class Texture;

/// Counted over the last `render` call.
struct RenderStats {
    uint32_t draws = 0;
    uint32_t triangles = 0;
    uint32_t instances = 0;  ///< Items drawn, counting each instance.
};

/// One draw of the last `render` call, in the order drawn (the draw log).
struct DrawnEntry {
    std::string kind;      ///< "mesh", "instanced", "batch", "sky", "dynamic", "canvas", "tint"
    std::string material;  ///< the material's name and shader, or the canvas's pictures
    std::string source;    ///< who asked for it: the first object of an instanced run or batch
    uint32_t triangles = 0;
    uint32_t instances = 1;  ///< items drawn by it
};

/// Pixels read back: RGBA8, rows top to bottom.
struct Image {
    glm::ivec2 size{0};
    std::vector<uint8_t> rgba;
    glm::u8vec4 at(int x, int y) const;  ///< x from the left, y from the top.
};

class Renderer {
public:
    /// Compiles every shader, so no draw waits on a compiler. Throws
    /// std::runtime_error when the context is not OpenGL ES 3.0 or newer.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws every pass in order into a target of `targetPixels`, then the screen tint.
    void render(const DrawList& list, glm::ivec2 targetPixels);
    const RenderStats& stats() const;
    /// Keeps a list of every draw of each `render` call, for finding what a frame
    /// draws (off by default: it costs a few strings a draw).
    void setDrawLog(bool on);
    /// The last `render` call's draws; empty while the log is off.
    const std::vector<DrawnEntry>& drawLog() const;

    /// Finishes every shader for every way it is drawn, before the first frame
    /// (a loading screen's job: about a second on a software driver, and the
    /// first frame then takes no longer than the others).
    void warmUp();
    /// Uploads a texture now rather than at its first draw (loading screens).
    void warm(const Texture& texture);
    /// Makes sure the material's shader is ready; unknown shaders are reported here once.
    void warm(const Material& material);

    /// Draws at most this many pixels and stretches the picture over the target,
    /// for large screens on slow GPUs; zero (the default) draws at the target's size.
    void setRenderSize(glm::ivec2 pixels);
    /// Merge repeated meshes into instanced draws (on by default).
    void setInstancing(bool on);
    /// Pictures read from their files (atlas pages) now on the GPU. One that no frame
    /// drew for about ten seconds leaves it, and is read again when next drawn.
    int filePicturesOnGpu() const;
    /// Hands what is drawn to the GPU and returns at once, so the next step runs
    /// while the GPU (or a software driver's threads) draws this frame.
    void submit();
    /// Waits until the GPU has drawn the frame last submitted (at once when it has,
    /// or when none was), leaving whatever was queued after it in flight.
    void awaitFrameBefore();
    /// Waits until the GPU has finished everything queued.
    void finish();
    Image readPixels(glm::ivec2 size) const;
    /// Draws into an offscreen picture of any size (icons of models, screenshots
    /// at other sizes) and reads it back; the window's own picture is left alone.
    Image renderToImage(const DrawList& list, glm::ivec2 size);
    /// Writes a PNG; throws std::runtime_error naming the file when it cannot.
    static void savePng(const Image& image, const std::string& path);
    /// The driver's name and version, for logs.
    std::string describe() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
