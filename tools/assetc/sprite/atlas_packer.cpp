#include "atlas_packer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

namespace assetc {

namespace {

constexpr int kPadding = 2;  // pixels of repeated edge around each picture

int multipleOf16AtLeast(int n) { return (n + 15) / 16 * 16; }

/// The page cut to what was packed on it (to a multiple of 16 pixels each way):
/// the empty rest of a page would cost its memory on the GPU all the same.
Picture cropped(const Picture& page, const std::vector<stbrp_rect>& rects) {
    int w = 1, h = 1;
    for (const stbrp_rect& r : rects)
        if (r.was_packed) w = std::max(w, r.x + r.w), h = std::max(h, r.y + r.h);
    w = std::min(page.width, multipleOf16AtLeast(w));
    h = std::min(page.height, multipleOf16AtLeast(h));
    Picture out{w, h, std::vector<uint8_t>(size_t(w) * h * 4)};
    for (int y = 0; y < h; ++y) std::copy_n(page.at(0, y), size_t(w) * 4, out.at(0, y));
    return out;
}

constexpr int kMiddleKept = 2;  // alike middle columns (rows) a cut picture keeps

/// Whether columns `from` .. `to` (inclusive) of `p` are all alike (with `columns`; else rows).
bool alike(const Picture& p, int from, int to, bool columns) {
    const int across = columns ? p.height : p.width;
    for (int k = from + 1; k <= to; ++k)
        for (int i = 0; i < across; ++i) {
            const uint8_t* a = columns ? p.at(from, i) : p.at(i, from);
            const uint8_t* b = columns ? p.at(k, i) : p.at(i, k);
            if (!std::equal(a, a + 4, b)) return false;
        }
    return true;
}

/// `p` without `count` lines of the one axis from `first` on.
Picture without(const Picture& p, int first, int count, bool columns) {
    Picture out{columns ? p.width - count : p.width, columns ? p.height : p.height - count, {}};
    out.rgba.resize(size_t(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const int sx = columns && x >= first ? x + count : x, sy = !columns && y >= first ? y + count : y;
            std::copy_n(p.at(sx, sy), 4, out.at(x, y));
        }
    return out;
}

}  // namespace

Picture cutMiddle(const Picture& picture, glm::ivec4 border) {
    Picture out = picture;
    // Left and right borders bound the middle columns; top and bottom (rows run top first) its rows.
    // The lines from the last of one border to the first of the other must be alike: a stretched
    // middle then blends only with lines like its own, and the cut draws the same.
    const int left = border.x, right = border.z, top = border.w, bottom = border.y;
    const int columns = out.width - left - right, rows = out.height - top - bottom;
    if (left > 0 && right > 0 && columns > kMiddleKept && alike(out, left - 1, out.width - right, true))
        out = without(out, left + kMiddleKept, columns - kMiddleKept, true);
    if (top > 0 && bottom > 0 && rows > kMiddleKept && alike(out, top - 1, out.height - bottom, false))
        out = without(out, top + kMiddleKept, rows - kMiddleKept, false);
    return out;
}

PackedAtlas pack(const std::vector<NamedPicture>& given, int pageSize) {
    PackedAtlas atlas;
    atlas.sprites.resize(given.size());
    std::vector<NamedPicture> pictures;
    for (const NamedPicture& n : given)
        pictures.push_back(
            {n.name, n.border == glm::ivec4(0) ? n.picture : cutMiddle(n.picture, n.border), n.border});
    std::vector<size_t> left(pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Picture& p = pictures[i].picture;
        if (p.width + 2 * kPadding > pageSize || p.height + 2 * kPadding > pageSize)
            throw std::runtime_error(pictures[i].name + " is " + std::to_string(p.width) + "x" +
                                     std::to_string(p.height) + " pixels, more than a page of " +
                                     std::to_string(pageSize));
        left[i] = i;
    }
    while (!left.empty()) {
        std::vector<stbrp_node> nodes(static_cast<size_t>(pageSize));
        stbrp_context context;
        stbrp_init_target(&context, pageSize, pageSize, nodes.data(), int(nodes.size()));
        std::vector<stbrp_rect> rects(left.size());
        for (size_t k = 0; k < left.size(); ++k) {
            const Picture& p = pictures[left[k]].picture;
            rects[k] = {int(k), p.width + 2 * kPadding, p.height + 2 * kPadding, 0, 0, 0};
        }
        stbrp_pack_rects(&context, rects.data(), int(rects.size()));
        Picture page{pageSize, pageSize, std::vector<uint8_t>(size_t(pageSize) * pageSize * 4, 0)};
        std::vector<size_t> next;
        for (const stbrp_rect& r : rects) {
            const size_t i = left[size_t(r.id)];
            if (!r.was_packed) {
                next.push_back(i);
                continue;
            }
            const Picture& p = pictures[i].picture;
            const int x0 = r.x + kPadding, y0 = r.y + kPadding;
            for (int y = -kPadding; y < p.height + kPadding; ++y)
                for (int x = -kPadding; x < p.width + kPadding; ++x) {
                    const uint8_t* s = p.at(std::clamp(x, 0, p.width - 1), std::clamp(y, 0, p.height - 1));
                    std::copy_n(s, 4, page.at(x0 + x, y0 + y));
                }
            atlas.sprites[i] = {pictures[i].name,
                                int(atlas.pages.size()),
                                {x0, y0, p.width, p.height},
                                pictures[i].border,
                                {given[i].picture.width, given[i].picture.height}};
        }
        if (next.size() == left.size()) throw std::runtime_error("the pictures do not fit a page");
        atlas.pages.push_back(cropped(page, rects));
        left = std::move(next);
    }
    return atlas;
}

void writeAtlas(const PackedAtlas& atlas, const std::string& json) {
    namespace fs = std::filesystem;
    std::string stem = fs::path(json).filename().string();
    stem = stem.substr(0, stem.find('.'));
    nlohmann::ordered_json index;
    index["pages"] = nlohmann::json::array();
    for (size_t i = 0; i < atlas.pages.size(); ++i) {
        const std::string name = stem + "_" + std::to_string(i) + ".png";
        savePng(atlas.pages[i], (fs::path(json).parent_path() / name).string());
        index["pages"].push_back(name);
    }
    nlohmann::ordered_json sprites = nlohmann::ordered_json::object();
    for (const PackedSprite& s : atlas.sprites) {
        sprites[s.name] = {{"page", s.page},
                           {"rect", {s.rect.x, s.rect.y, s.rect.z, s.rect.w}},
                           {"border", {s.border.x, s.border.y, s.border.z, s.border.w}}};
        if (s.size != glm::ivec2(s.rect.z, s.rect.w)) sprites[s.name]["size"] = {s.size.x, s.size.y};
    }
    index["sprites"] = sprites;
    const std::string temp = json + ".part";
    std::ofstream(temp) << index.dump(1) << "\n";
    fs::rename(temp, json);
}

}  // namespace assetc
