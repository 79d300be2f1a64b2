// A picture in memory, uploaded by the renderer when first drawn or changed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

class GpuTexture;

enum class TextureFormat : uint8_t { Rgba8, R8 };
enum class TextureFilter : uint8_t { Linear, Nearest, Mipmapped };
enum class TextureWrap : uint8_t { Clamp, Repeat };

class Texture {
public:
    Texture() = default;
    Texture(glm::ivec2 size, TextureFormat format);
    /// Copies get their own GPU copy.
    Texture(const Texture& o)
        : filter(o.filter),
          wrap(o.wrap),
          name(o.name),
          size_(o.size_),
          format_(o.format_),
          pixels_(o.pixels_) {}
    Texture& operator=(const Texture& o);

    /// Reads a PNG (or JPEG) file; throws std::runtime_error naming the file.
    static std::shared_ptr<Texture> load(const std::string& path);
    /// A 1 × 1 texture of one colour.
    static std::shared_ptr<Texture> solid(glm::u8vec4 rgba);

    glm::ivec2 size() const { return size_; }
    TextureFormat format() const { return format_; }
    int bytesPerPixel() const { return format_ == TextureFormat::Rgba8 ? 4 : 1; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    /// Write access; rows run top to bottom. Counts as a change.
    std::vector<uint8_t>& editPixels() {
        ++version_;
        return pixels_;
    }
    /// Marks a change made through `editPixels` earlier in the frame.
    void touch() { ++version_; }
    uint64_t version() const { return version_; }

    TextureFilter filter = TextureFilter::Mipmapped;
    TextureWrap wrap = TextureWrap::Repeat;
    std::string name;
    /// False for pictures that never change: the renderer then frees the
    /// memory copy once the picture is on the GPU, and `pixels()` is empty.
    bool keepPixels = true;

private:
    friend class Renderer;
    glm::ivec2 size_{0};
    TextureFormat format_ = TextureFormat::Rgba8;
    mutable std::vector<uint8_t> pixels_;  ///< freed by the renderer after upload unless `keepPixels`
    uint64_t version_ = 1;
    mutable std::shared_ptr<GpuTexture> gpu_;
};
