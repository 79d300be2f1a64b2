/*
 * Turns PNG data into pixels and keeps them in one of three states: held in memory, named by a
 * source file to be decoded later, or neither, with written blocks queued. PNG input passes the
 * same gates in order before any decoding: first bytes, then the size in the header. Pixel changes
 * raise `version_`, and `write`, `encodePng` and `editPixels` tell the states apart by whether
 * `pixels_` and `sourceFile_` are empty.
 */
#include "engine/render/backend/texture.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/log.h"

Texture::Texture(glm::ivec2 size, TextureFormat format)
    : size_(glm::max(size, glm::ivec2(0))), format_(format) {
    // The sides were clamped to 0 first, so a negative one gives an empty buffer instead of
    // wrapping to a huge `size_t`.
    pixels_.assign(size_t(size_.x) * size_.y * bytesPerPixel(), 0);
}

Texture& Texture::operator=(const Texture& o) {
    if (this == &o) return *this;
    filter = o.filter;
    wrap = o.wrap;
    name = o.name;
    size_ = o.size_;
    format_ = o.format_;
    pixels_ = o.pixels_;
    sourceFile_ = o.sourceFile_;
    // Counts on from this object's own version instead of taking that of `o`: an equal number
    // would hide the change from whoever compares versions.
    ++version_;
    return *this;
}

void Texture::write(glm::ivec2 at, glm::ivec2 size, const uint8_t* pixels) {
    // In an 8x8 texture, a 4x4 block at 6,0 ends at 10 and throws; at 4,4 it ends at 8 and fits.
    if (glm::any(glm::lessThan(at, glm::ivec2(0))) || glm::any(glm::greaterThan(at + size, size_)))
        throw std::invalid_argument(fmt::format("texture '{}': a block of {}x{} at {},{} leaves its {}x{}",
                                                name, size.x, size.y, at.x, at.y, size_.x, size_.y));
    const size_t row = size_t(size.x) * bytesPerPixel();
    ++version_;
    // With neither pixels nor a file there is nothing to write into, so the block is queued with
    // its own copy of the data, and the caller may reuse its buffer.
    if (pixels_.empty() && sourceFile_.empty()) {
        blocks_.push_back({at, size, std::vector<uint8_t>(pixels, pixels + row * size.y)});
        return;
    }
    // For a picture still in its file, this decodes it first, so the block lands on the real
    // picture.
    std::vector<uint8_t>& out = editPixels();
    // For 4-byte pixels in a texture 8 wide, a block at 2,3 puts its row 1 at byte (4 * 8 + 2) * 4
    // = 136.
    for (int y = 0; y < size.y; ++y)
        std::copy_n(pixels + row * y, row, &out[(size_t(at.y + y) * size_.x + at.x) * bytesPerPixel()]);
}

void Texture::clear() {
    ++version_;
    // Blocks queued before the clear must go, or they would show up again on top of it.
    blocks_.clear();
    if (keepPixels) {
        pixels_.assign(size_t(size_.x) * size_.y * bytesPerPixel(), 0);
        return;
    }
    // Swapping with an empty vector gives the memory back; `clear()` would keep the capacity.
    std::vector<uint8_t>().swap(pixels_);
    sourceFile_.clear();
    cleared_ = true;
}

void Texture::clear(glm::ivec2 size) {
    // The size must be set first, since `clear()` allocates by it.
    size_ = glm::max(size, glm::ivec2(0));
    clear();
}

namespace {

bool withinCeiling(int w, int h) {
    return w > 0 && h > 0 && w <= Texture::kMostSide && h <= Texture::kMostSide;
}

void throwIfLarger(const std::string& path, int w, int h) {
    if (!withinCeiling(w, h))
        throw std::runtime_error(
            fmt::format("{}: a picture of {}x{} is larger than any the game uses", path, w, h));
}

// A PNG's signature and its first chunk, the header: 8 + 4 + 4 + 13 bytes.
constexpr size_t kPngHeadBytes = 29;
constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The header's data starts at 8 + 4 + 4 = 16; a width and a height of 4 bytes each put the bit
// depth at 24.
constexpr size_t kBitDepthAt = 24;
constexpr int kMostBitsPerChannel = 8;

// Why the first bytes of a picture are refused before it is decoded, or null: the game
// ships only PNG pictures of at most 8 bits a channel, and reads nothing else.
const char* refusedHead(std::string_view head) {
    // The length test comes first, so the reads at 12 and 24 stay inside the data.
    if (head.size() < kPngHeadBytes ||
        std::memcmp(head.data(), kPngSignature.data(), kPngSignature.size()) != 0 ||
        head.substr(12, 4) != "IHDR")
        return "not a PNG picture";
    // Where `char` is signed, a byte of 128 or more would be negative and pass the test without
    // the cast.
    if (static_cast<unsigned char>(head[kBitDepthAt]) > kMostBitsPerChannel)
        return "more than 8 bits a channel";
    return nullptr;
}

// A file that cannot be opened gives an empty head and a short one gives fewer bytes;
// `refusedHead` turns both down as no PNG.
std::string headOfFile(const std::string& path) {
    std::string head(kPngHeadBytes, '\0');
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return {};
    head.resize(std::fread(head.data(), 1, head.size(), file));
    std::fclose(file);
    return head;
}

void throwIfRefused(const std::string& path) {
    if (const char* why = refusedHead(headOfFile(path)))
        throw std::runtime_error(fmt::format("{}: cannot read picture ({})", path, why));
}

}  // namespace

std::shared_ptr<Texture> Texture::load(const std::string& path) {
    int w = 0, h = 0, n = 0;
    throwIfRefused(path);
    if (!stbi_info(path.c_str(), &w, &h, &n))
        throw std::runtime_error(fmt::format("{}: cannot read picture ({})", path, stbi_failure_reason()));
    throwIfLarger(path, w, h);
    // The final 4 asks for RGBA whatever the file holds, so the result fills w * h * 4 bytes, as
    // the copy below expects.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data)
        throw std::runtime_error(fmt::format("{}: cannot read picture ({})", path, stbi_failure_reason()));
    auto texture = std::make_shared<Texture>(glm::ivec2(w, h), TextureFormat::Rgba8);
    std::copy(data, data + size_t(w) * h * 4, texture->pixels_.begin());
    stbi_image_free(data);
    texture->name = path;
    return texture;
}

std::optional<std::string> Texture::encodedAsPng(std::string_view bytes) {
    std::shared_ptr<Texture> picture = decode(bytes);
    if (!picture) return std::nullopt;
    std::string png = picture->encodePng();
    if (png.empty()) return std::nullopt;
    return png;
}

std::shared_ptr<Texture> Texture::decode(std::string_view bytes, std::string name) {
    int w = 0, h = 0, n = 0;
    // The decoder takes its length as an `int`, hence the upper bound.
    if (bytes.empty() || bytes.size() > size_t(INT32_MAX) || refusedHead(bytes)) return nullptr;
    // The header first: a small file may claim a picture of gigabytes.
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                               &w, &h, &n) ||
        !withinCeiling(w, h))
        return nullptr;
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &w, &h, &n, 4);
    if (!data) return nullptr;
    auto texture = std::make_shared<Texture>(glm::ivec2(w, h), TextureFormat::Rgba8);
    std::copy(data, data + size_t(w) * h * 4, texture->pixels_.begin());
    stbi_image_free(data);
    texture->name = std::move(name);
    return texture;
}

std::string Texture::encodePng() const {
    if (format_ != TextureFormat::Rgba8 || size_.x <= 0 || size_.y <= 0) return {};
    // Decodes into a temporary, so the texture keeps its source file and version.
    std::vector<uint8_t> pixels = pixels_.empty() && !sourceFile_.empty() ? decodedPixels() : pixels_;
    // Also catches a picture whose memory copy is gone: its empty buffer does not match the size.
    if (pixels.size() != size_t(size_.x) * size_.y * 4) return {};
    std::string out;
    // Captures nothing, so it converts to the plain function pointer the encoder wants; the string
    // travels as `context`. It appends because the output may arrive in pieces.
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
    };
    if (!stbi_write_png_to_func(append, &out, size_.x, size_.y, 4, pixels.data(), size_.x * 4)) return {};
    return out;
}

std::shared_ptr<Texture> Texture::fromFile(const std::string& path) {
    int w = 0, h = 0, n = 0;
    throwIfRefused(path);
    if (!stbi_info(path.c_str(), &w, &h, &n))
        throw std::runtime_error(fmt::format("{}: cannot read picture ({})", path, stbi_failure_reason()));
    throwIfLarger(path, w, h);
    auto texture = std::make_shared<Texture>();
    texture->size_ = {w, h};
    texture->sourceFile_ = path;
    texture->keepPixels = false;
    texture->name = path;
    return texture;
}

std::unique_ptr<uint8_t, void (*)(void*)> Texture::decodeSourceFile() const {
    int w = 0, h = 0, n = 0;
    // The file is read again at upload: it may have changed since its header was.
    const char* refused = refusedHead(headOfFile(sourceFile_));
    std::unique_ptr<uint8_t, void (*)(void*)> data(
        refused ? nullptr : stbi_load(sourceFile_.c_str(), &w, &h, &n, 4), stbi_image_free);
    // Callers copy by `size_`, so a picture of other dimensions would be read past its end or come
    // out skewed.
    if (data && glm::ivec2(w, h) == size_) return data;
    Console::warning("{}: cannot read picture ({})", sourceFile_,
                     refused ? refused
                     : data  ? "its size changed"
                             : stbi_failure_reason());
    return {nullptr, stbi_image_free};
}

std::vector<uint8_t> Texture::decodedPixels() const {
    // Starts as zeros, so a failed decode still returns a buffer of the full size.
    std::vector<uint8_t> out(size_t(size_.x) * size_.y * bytesPerPixel(), 0);
    if (auto data = decodeSourceFile()) std::copy_n(data.get(), out.size(), out.begin());
    return out;
}

std::shared_ptr<Texture> Texture::blank(glm::ivec2 size, TextureFormat format) {
    auto texture = std::make_shared<Texture>();
    texture->size_ = glm::max(size, glm::ivec2(0));
    texture->format_ = format;
    texture->keepPixels = false;
    // Tells the renderer that the queued blocks lie on zeros.
    texture->cleared_ = true;
    return texture;
}

std::shared_ptr<Texture> Texture::solid(glm::u8vec4 rgba) {
    auto texture = std::make_shared<Texture>(glm::ivec2(1), TextureFormat::Rgba8);
    std::copy(&rgba.x, &rgba.x + 4, texture->pixels_.begin());
    texture->filter = TextureFilter::Nearest;
    return texture;
}
