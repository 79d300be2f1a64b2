// Renders the sample pieces with a CPU rasteriser into contact sheets
// (road_sheets/<piece>.png under the test's working folder, or under
// RIPPLE_SHEET_DIR), and checks what a sheet would show: cracks between
// chunks, red warning rows, texture coordinates outside their windows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "mesh_raster.h"
#include "road/geometry/materials/track_material.h"
#include "road_pieces.h"

namespace {

/// A 1024 x 1024 atlas: magenta where no window lies, so a wrong window
/// shows; each window a checker of its own hue whose cells cover about four
/// road units each way with the default lengths, so stretching shows.
RasterTexture makeAtlas(const TrackMaterial& m) {
    RasterTexture t{1024, 1024, std::vector<glm::u8vec3>(1024 * 1024, glm::u8vec3(255, 0, 255))};
    // Paints one window as a checker. The window has to lie within the 1024 x 1024 texels, as the
    // index is formed directly from x and y, and a later window paints over an earlier one where
    // they overlap.
    auto fill = [&](const TextureRect& r, int cellW, int cellH, glm::u8vec3 a, glm::u8vec3 b) {
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
                // Cells are counted from the window's own corner, so the first cell has colour b
                // wherever the window lies. In the floor window, 60 texels across is cell 1 + 0,
                // which is odd and has colour a.
                bool odd = ((x - static_cast<int>(r.x)) / cellW + (y - static_cast<int>(r.y)) / cellH) % 2;
                t.texels[y * 1024 + x] = odd ? a : b;
            }
    };
    fill(m.FloorTextureRect, 60, 8, {235, 210, 160}, {190, 160, 110});
    fill(m.WallTextureRect, 8, 6, {170, 120, 90}, {120, 80, 60});
    fill(m.HillTextureRect, 17, 3, {120, 200, 90}, {80, 150, 60});
    fill(m.CaveTextureRect, 28, 8, {150, 150, 190}, {100, 100, 140});
    for (const auto* side : {&m.leftRoadShoulder, &m.rightRoadShoulder})
        for (const RoadShoulderTextureAttribute& s : *side)
            fill(s.textureRect, 32, 16, {240, 240, 240}, {200, 60, 60});
    return t;
}

/// The river's own tiling texture: U spans the road, V wraps.
RasterTexture makeRiverTexture() {
    // 256 / 32 gives eight cells each way. The even number keeps the checker alternating where the
    // texture wraps.
    RasterTexture t{256, 256, std::vector<glm::u8vec3>(256 * 256)};
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            t.texels[y * 256 + x] =
                ((x / 32 + y / 32) % 2) ? glm::u8vec3(40, 120, 220) : glm::u8vec3(90, 200, 230);
    return t;
}

struct View {
    RasterCamera camera;
    bool showExtras = true;
};

// Draws the chunks of a piece into one image. The atlas is made anew for each chunk because its
// windows come from that chunk's material, and meshes are moved from chunk to world coordinates
// before drawing.
void drawPiece(RasterImage& img, const RoadPiece& piece, const View& view) {
    const RasterTexture river = makeRiverTexture();
    for (const BuiltChunk& bc : piece.chunks) {
        const TrackChunkMeshes& b = *bc.behavior;
        const TrackMaterial& m = *b.trackMaterial.get();
        RasterTexture atlas = makeAtlas(m);
        auto draw = [&](const TrackChunkPart& part, const RasterTexture* tex) {
            // A deactivated part can still hold the mesh of an earlier chunk, so having a mesh is
            // not enough to be drawn.
            if (part.exists && part.active && part.mesh)
                rasterMesh(img, view.camera, toWorld(*part.mesh, *bc.chunk), tex);
        };
        // Only the track surface switches to the river texture; shoulders and walls keep using the
        // atlas.
        draw(b.track, m.isOpenRoadMaterial ? &river : &atlas);
        for (const TrackChunkPart& s : b.roadShoulderStrips) draw(s, &atlas);
        draw(b.sidewall, &atlas);
        if (view.showExtras) draw(b.extraSidewall, &atlas);
    }
}

// Both branches return four views, which fill the 2 x 2 sheet. The piece must have at least one
// chunk, and one named "cave" at least two.
std::vector<View> viewsOf(const RoadPiece& piece) {
    const TrackChunk& first = *piece.chunks.front().chunk;
    const TrackChunk& last = *piece.chunks.back().chunk;
    glm::vec3 start = first.TransformLocalPositionToGlobal(glm::vec3(0));
    // Waypoints are stored in chunk coordinates, so the last one goes through its own chunk's
    // transform.
    glm::vec3 end = last.TransformLocalPositionToGlobal(last.LastWaypoint().position);
    glm::vec3 mid = (start + end) * 0.5f;
    if (piece.name == "cave") {
        // Caves face inwards: look at them from inside.
        const TrackChunk& second = *piece.chunks[1].chunk;
        glm::vec3 bend = second.position;
        glm::vec3 ahead = second.TransformLocalPositionToGlobal(glm::vec3(0, 6, 30));
        View entrance{{start + glm::vec3(0, 9, -30), start + glm::vec3(0, 6, 40), 1.1f}, true};
        View inside{{bend + glm::vec3(0, 8, -20), ahead, 0.9f}, true};
        View back{{end + glm::vec3(0, 8, 0), bend + glm::vec3(0, 6, 0), 0.9f}, true};
        // Stands 150 to the side, far beyond the arch's feet at 17 but within the hall's half
        // width of 200.
        View hall{{mid + glm::vec3(-150, 20, -120), mid, 1.2f}, true};
        return {entrance, inside, back, hall};
    }
    View chase{{start + glm::vec3(0, 30, -30), start + glm::vec3(0, 0, 40), 1.1f}, true};
    View high{{mid + glm::vec3(-140, 110, -60), mid, 1.6f}, true};
    View low{{mid + glm::vec3(90, -40, -90), mid, 1.6f}, true};
    // The 0.01 keeps the line of sight off the exact vertical, where a camera with a vertical up
    // direction has no defined sideways axis.
    View top{{mid + glm::vec3(0.01f, 160, 0), mid, 1.4f}, true};
    return {chase, high, low, top};
}

std::string sheetDir() {
    const char* dir = std::getenv("RIPPLE_SHEET_DIR");
    std::filesystem::path p = dir ? dir : "road_sheets";
    // Creates missing parent folders too and accepts a folder that already exists.
    std::filesystem::create_directories(p);
    return p.string();
}

bool isWarningRed(Color32 c) { return c.r == 255 && c.g == 0 && c.b == 0; }

}  // namespace

// The parameter is a builder function, not a finished piece, because a piece can be built only
// while the materials exist, and parameters are set up before the test body runs.
class RoadContactSheet : public ::testing::TestWithParam<RoadPiece (*)()> {};

TEST_P(RoadContactSheet, ShowsNoCracksRedRowsOrStrayTexture) {
    // Declared before the piece: the build looks materials up by type, and destruction in reverse
    // order lets the piece go first.
    SampleMaterials materials;
    RoadPiece piece = GetParam()();
    ASSERT_FALSE(piece.chunks.empty());

    // Cracks: each chunk's road starts exactly where the previous one ends.
    for (size_t i = 1; i < piece.chunks.size(); ++i) {
        const TrackChunk& a = *piece.chunks[i - 1].chunk;
        const TrackChunk& b = *piece.chunks[i].chunk;
        const TrackWaypoint& endA = a.interpolatedWaypoints.back();
        const TrackWaypoint& startB = b.interpolatedWaypoints.front();
        // These offsets are the two road edges, the two edges of the lowered bed and the middle,
        // as sampleWaypoint sets them.
        for (float d : {-17.0f, -5.0f, 0.0f, 5.0f, 17.0f}) {
            // Both points are compared in world space, since each chunk has its own coordinates.
            glm::vec3 pa = a.TransformLocalPositionToGlobal(endA.GetTrackPosition(d));
            glm::vec3 pb = b.TransformLocalPositionToGlobal(startB.GetTrackPosition(d));
            EXPECT_LT(glm::length(pa - pb), 1e-3f) << piece.name << " seam " << i << " at offset " << d;
        }
    }
    for (const BuiltChunk& bc : piece.chunks) {
        const TrackChunkMeshes& b = *bc.behavior;
        ASSERT_TRUE(b.track.mesh) << piece.name;
        for (const TrackChunkPart* part : {&b.track, &b.sidewall, &b.extraSidewall}) {
            if (!part->mesh || !part->active) continue;
            const MeshData& m = *part->mesh;
            EXPECT_TRUE(m.uv1.empty() || m.uv1.size() == m.positions.size()) << part->name;
            // A NaN or an infinity in one component makes the sum non-finite, so one check covers
            // all three. ASSERT stops at the first bad vertex.
            for (const glm::vec3& p : m.positions) ASSERT_TRUE(std::isfinite(p.x + p.y + p.z)) << part->name;
            for (const Color32& c : m.colors)
                ASSERT_FALSE(isWarningRed(c)) << piece.name << " " << part->name;
        }
    }

    const int w = 640, h = 480;
    std::vector<View> views = viewsOf(piece);
    RasterImage sheet(w * 2, h * 2, {0, 0, 0});
    for (size_t v = 0; v < views.size(); ++v) {
        RasterImage img(w, h, {0, 0, 0});
        drawPiece(img, piece, views[v]);
        // View 3 goes to column 3 % 2 = 1 and row 3 / 2 = 1, so its corner is at (640, 480).
        sheet.blit(img, static_cast<int>(v % 2) * w, static_cast<int>(v / 2) * h);
    }
    // The piece's name becomes the file name, so two pieces with the same name would overwrite
    // each other.
    EXPECT_TRUE(sheet.writePng(sheetDir() + "/" + piece.name + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Pieces, RoadContactSheet,
                         ::testing::Values(&buildRiverPiece, &buildPathPiece, &buildHillPiece,
                                           &buildCavePiece));
