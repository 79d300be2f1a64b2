// A picture in memory, uploaded by the renderer when first drawn or changed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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
          pixels_(o.pixels_),
          sourceFile_(o.sourceFile_) {}
    Texture& operator=(const Texture& o);

    /// The widest and tallest picture read, in pixels: no picture of the game is larger, and the
    /// header is read first, so a downloaded one that claims more costs nothing.
    static constexpr int kMostSide = 4096;

    /// Reads a PNG file of at most 8 bits a channel; throws std::runtime_error naming the file
    /// for any other picture (refused by its first bytes, before it is decoded), also for one
    /// larger than `kMostSide` either way.
    static std::shared_ptr<Texture> load(const std::string& path);
    /// A picture's bytes decoded and encoded again as PNG; nothing when they are no PNG of at
    /// most 8 bits a channel or a larger one than `kMostSide`.
    static std::optional<std::string> encodedAsPng(std::string_view bytes);
    /// Decodes a PNG held in memory; null when the bytes are no PNG of at most 8 bits a channel
    /// (any other format is refused before it is decoded) or a larger one than `kMostSide`.
    static std::shared_ptr<Texture> decode(std::string_view bytes, std::string name = {});
    /// The picture as a PNG file's bytes (RGBA8 pictures with a memory copy); empty when it cannot.
    std::string encodePng() const;
    /// Reads only a PNG's header: the renderer decodes the picture when it
    /// is first drawn and keeps no copy in memory, so a picture never drawn costs
    /// nothing. Throws std::runtime_error naming the file when the header is unreadable or
    /// names another format, more than 8 bits a channel or a picture larger than `kMostSide`.
    static std::shared_ptr<Texture> fromFile(const std::string& path);
    /// A cleared picture that keeps no memory copy: filled by `write`, block by block.
    static std::shared_ptr<Texture> blank(glm::ivec2 size, TextureFormat format);
    /// A 1 × 1 texture of one colour.
    static std::shared_ptr<Texture> solid(glm::u8vec4 rgba);

    glm::ivec2 size() const { return size_; }
    TextureFormat format() const { return format_; }
    int bytesPerPixel() const { return format_ == TextureFormat::Rgba8 ? 4 : 1; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    /// Write access; rows run top to bottom. Counts as a change.
    std::vector<uint8_t>& editPixels() {
        ++version_;
        if (pixels_.empty() && !sourceFile_.empty()) {
            pixels_ = decodedPixels();
            sourceFile_.clear();  // changed, the file no longer holds the picture
        }
        return pixels_;
    }
    /// Writes a block of `size` pixels (rows top to bottom) at `at`, which must lie inside.
    /// Without a memory copy (`keepPixels` false, after the upload) the block waits for the
    /// renderer, which then writes only it.
    void write(glm::ivec2 at, glm::ivec2 size, const uint8_t* pixels);
    /// Sets every pixel to zero; without `keepPixels`, the memory copy goes too and the
    /// renderer clears its own.
    void clear();
    /// The same at a new size (a negative side counts as 0).
    void clear(glm::ivec2 size);
    /// Marks a change made through `editPixels` earlier in the frame.
    void touch() { ++version_; }
    uint64_t version() const { return version_; }
    /// The file `fromFile` decodes at upload; empty for pictures made in memory or changed.
    const std::string& sourceFile() const { return sourceFile_; }
    /// The source file's pixels, RGBA8 top to bottom, or null (logged) when it no longer
    /// reads as the picture its header promised.
    std::unique_ptr<uint8_t, void (*)(void*)> decodeSourceFile() const;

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
    std::string sourceFile_;
    /// Blocks written since the last upload into a texture without a memory copy, and
    /// whether they start from a cleared picture.
    struct Block {
        glm::ivec2 at, size;
        std::vector<uint8_t> pixels;
    };
    mutable std::vector<Block> blocks_;
    mutable bool cleared_ = false;
    mutable std::shared_ptr<GpuTexture> gpu_;

    std::vector<uint8_t> decodedPixels() const;
};
