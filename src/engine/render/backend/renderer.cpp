#include "engine/render/backend/renderer.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/core.h>
#include <meshoptimizer.h>
#include <stb_image_write.h>

#include "engine/render/backend/draw_list.h"
#include "engine/render/backend/gl.h"
#include "engine/render/backend/hand_over.h"
#include "engine/render/backend/shader_library.h"
#include "engine/render/backend/texture.h"
#include "engine/render/backend/ui_batch.h"
#include "engine/render/material.h"
#include "engine/render/models/mesh.h"
#include "engine/render/text/text_layout.h"

namespace {

// Attribute slots shared by every scene shader (see mesh.vert.glsl).
enum Attribute : GLuint {
    kPosition = 0,
    kNormal = 1,
    kUv0 = 2,
    kUv1 = 3,
    kColor = 4,
    kBones = 5,
    kWeights = 6,
    kModel = 7,  // four columns: 7 to 10
};

constexpr GLuint kFrameBinding = 0;

// Far away, a mesh draws a simplified copy of its triangles (over the same
// vertices) once the simplification moves no point by more than this many
// pixels: the software driver pays for every triangle, seen or not. Two pixels
// take a fifth of world 1's triangles away, with no edge moved by more than a
// hair on a phone's screen.
constexpr float kLodPixels = 2.0f;
// Meshes with fewer triangles than this in a part keep that part whole (a
// coin's 148 have a simpler copy).
constexpr size_t kLodMinTriangles = 64;
// Each level keeps about this share of the one before, at most this many levels.
constexpr float kLodShare = 0.5f;
constexpr int kLodLevels = 4;
// The most a level may move a point, as a share of the mesh's size.
constexpr float kLodMaxError = 0.08f;
// Only things less deep than this share of their distance use simpler copies: the
// nearest depth sets their pixels' size, and the bend's sag across their depth counts
// too (the runner's board, some a third as deep as it is far, draws half its triangles).
constexpr float kLodDepthShare = 0.5f;
// The plain sky shows its horizon colour alone where the view looks down by more
// than this (the slope where sky.frag.glsl's blend begins).
constexpr float kSkyLow = -0.02f;
// Handed over in pieces (see HandOverChooser), a frame's work goes to a software driver's
// rasterizer threads after this many draws or triangles (see `counted`). About a quarter
// of world 1's triangles.
constexpr int kSoftwareFlushDraws = 20;
constexpr uint32_t kSoftwareFlushTriangles = 7000;
// A picture read from its file that no frame has drawn for this long (about ten
// seconds) leaves the GPU; drawn again, it is read again. So do a batch's buffers.
constexpr uint64_t kFilePictureFrames = 600;
// Opaque parts that share a material draw as one: the vertices their triangles use
// are moved (and skinned) into the world on the CPU each frame, which costs less
// than a draw when a part uses at most this many, and a run of repeats of one part
// at most this many together (more stay one instanced draw of their own).
constexpr size_t kBatchVertices = 1024;
constexpr size_t kBatchRunVertices = 4096;
constexpr size_t kStaticStride = sizeof(float) * 10 + 4;  // position, normal, uv0, uv1, colour
constexpr size_t kSkinStride = 4 + sizeof(float) * 4;     // bone indices, weights

// The frame's uniform block, in std140 layout.
struct FrameBlock {
    glm::mat4 view;
    glm::mat4 projection;
    glm::vec4 cameraPosition;
    glm::vec4 lightDirection;
    glm::vec4 lightColor;
    glm::vec4 shadeColor;
    glm::vec4 horizon;
    glm::vec4 skyTop;
    glm::vec4 fog;
};

template <typename T>
void put(std::vector<uint8_t>& out, size_t at, const T& value) {
    std::memcpy(out.data() + at, &value, sizeof(T));
}

// The attributes of a static mesh's vertices (kStaticStride bytes each) in the bound buffer.
void staticVertexLayout() {
    const GLsizei stride = kStaticStride;
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, (void*)12);
    glEnableVertexAttribArray(kUv0);
    glVertexAttribPointer(kUv0, 2, GL_FLOAT, GL_FALSE, stride, (void*)24);
    glEnableVertexAttribArray(kUv1);
    glVertexAttribPointer(kUv1, 2, GL_FLOAT, GL_FALSE, stride, (void*)32);
    glEnableVertexAttribArray(kColor);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, (void*)40);
}
}  // namespace

// The GPU copy of a mesh: one interleaved vertex buffer, an optional skin
// buffer, indices and a vertex array. Dies with its mesh.
class GpuMesh {
public:
    explicit GpuMesh(std::shared_ptr<bool> alive) : alive_(std::move(alive)) {
        static uint64_t made = 0;
        serial = ++made;
        glGenVertexArrays(1, &vao);
        glGenBuffers(3, buffers);
    }
    ~GpuMesh() {
        if (!*alive_) return;
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(3, buffers);
    }
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    /// A simplified copy of one part: its indices, after the mesh's own, and
    /// how far it strays from the part at most, in the mesh's units.
    struct Lod {
        SubMesh range;
        float error = 0;
    };

    GLuint vao = 0;
    GLuint buffers[3] = {0, 0, 0};  // vertices, skin, indices
    uint64_t version = 0;
    /// Told apart from every other mesh's, even one made where a dead one stood.
    uint64_t serial = 0;
    bool skinned = false;
    GLsizeiptr vertexBytes = 0, indexBytes = 0;
    /// Coarser levels of each part, finest first; empty for dynamic meshes.
    std::vector<std::vector<Lod>> lods;
    /// The indices of every level, as uploaded after the mesh's own (batches read them).
    std::vector<uint32_t> lodIndices;
    /// The vertices one range of indices uses, and the range over them alone: what a
    /// batch copies of a part drawn as a simpler copy. Made when first batched.
    struct Used {
        uint32_t firstIndex = 0, indexCount = 0;
        std::vector<uint32_t> vertices;  ///< into the mesh's own
        std::vector<uint32_t> indices;   ///< into `vertices`
    };
    std::vector<Used> used;

private:
    std::shared_ptr<bool> alive_;
};

class GpuTexture {
public:
    explicit GpuTexture(std::shared_ptr<bool> alive) : alive_(std::move(alive)) { glGenTextures(1, &id); }
    ~GpuTexture() {
        if (*alive_) glDeleteTextures(1, &id);
    }
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    GLuint id = 0;
    uint64_t version = 0;
    glm::ivec2 size{0};
    uint64_t lastFrame = 0;  ///< the frame it was last bound in
    bool listed = false;     ///< among the renderer's pictures read from files

private:
    std::shared_ptr<bool> alive_;
};

namespace {
struct Record;
}

struct Renderer::Impl {
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    ShaderLibrary shaders;
    RenderStats stats;
    bool logging = false;
    std::vector<DrawnEntry> log;
    bool instancing = true;
    bool softwareDriver = false;  // Mesa's rasterizers on the CPU
    HandOverChooser handOver;
    std::chrono::steady_clock::time_point lastSubmit{};
    int drawsUnflushed = 0;
    uint32_t trianglesUnflushed = 0;
    // The depth a pass asked cleared and did not need: the next pass that reads the
    // depth without clearing it clears it first.
    bool depthOwed = false;
    glm::ivec2 renderSize{0};
    // The smaller picture drawn when `renderSize` is below the target's.
    GLuint scaledFbo = 0, scaledBuffers[2] = {0, 0};
    glm::ivec2 scaledSize{0};

    GLuint frameBuffer = 0;     // uniform block
    GLuint instanceBuffer = 0;  // model matrices of the pass, in draw order
    GLuint dynamicVao = 0, dynamicBuffer = 0;
    GLuint uiVao = 0, uiBuffers[2] = {0, 0};
    GLuint emptyVao = 0;  // full-screen triangles need no attributes
    /// What a batch holds: a part of a mesh (by serial and version) at its place.
    struct BatchPart {
        uint64_t mesh, version;
        uint32_t firstIndex, indexCount;
        glm::mat4 model;
        bool operator==(const BatchPart&) const = default;
    };
    /// A batch's vertices and indices on the GPU. Parts that stand still are moved into
    /// the world once, then drawn from here while the batch holds the same parts at the
    /// same places; a batch with skinned parts is filled again every frame.
    struct BatchSlot {
        GLuint vao = 0, buffers[2] = {0, 0};
        std::vector<BatchPart> parts;
        bool kept = false;  ///< `parts` are what it holds (not skinned)
        uint32_t indexCount = 0;
        uint64_t drawn = 0;  ///< the frame it was last drawn in
    };
    std::vector<BatchSlot> batchSlots;
    std::vector<BatchPart> batchParts;
    std::vector<uint32_t> batchIndices;
    std::vector<UiVertex> uiVertices;  // a batch's vertices, marked where a run reads two pictures
    std::shared_ptr<Texture> white = Texture::solid({255, 255, 255, 255});
    std::vector<uint8_t> scratch;
    std::vector<glm::mat4> instanceMatrices;
    uint64_t frame = 0;
    /// Pictures read from their files, which can give up their GPU copy when unused
    /// for a while (a hub page's sheet during a run): their file reads them back.
    std::vector<std::weak_ptr<GpuTexture>> filePictures;
    void releaseUnusedFilePictures();
    /// Gives up the buffers of batches no frame has drawn for as long.
    void releaseIdleBatches();

    // State already set, to skip repeats.
    const Program* program = nullptr;
    const Material* material = nullptr;
    uint64_t materialVersion = 0;
    /// Signalled once the GPU has drawn the frame last submitted; null before the first.
    GLsync frameDone = nullptr;

    Impl();
    ~Impl();
    GpuMesh& upload(const Mesh& mesh);
    void uploadVertices(const Mesh& mesh, GpuMesh& g, GLenum usage);
    void uploadSkin(const MeshData& d, GpuMesh& g, GLenum usage);
    void uploadIndices(const Mesh& mesh, GpuMesh& g, GLenum usage);
    GLuint bind(const Texture* texture, int unit);
    void use(const Program& p);
    void applyMaterial(const Program& p, const Material& m);
    void setBlend(BlendMode blend, bool depthWrite, bool cull);
    void drawPass(const DrawList& list, const Pass& pass, glm::ivec2 target);
    /// Sets the viewport and clears what the view asks; answers the viewport in pixels.
    glm::ivec4 beginView(const View& view, glm::ivec2 target);
    void sendFrameBlock(const View& view, const Environment& environment);
    /// How large a unit looks in the pass, for choosing simplified copies.
    struct LodScale {
        float pixelsPerUnit;  ///< at depth 1 (perspective) or anywhere (orthographic)
        bool orthographic;
    };
    /// Whether the fog wholly hides a thing whose bounds begin at depth `nearest`.
    static bool fogHides(const View& v, const Environment& e, const DrawItem& item, float nearest);
    /// The coarsest copy of the item's part that strays by at most kLodPixels on
    /// screen; `nearest` and `reach` are the depth of its bounds' nearest point and
    /// their radius, world units.
    SubMesh chooseLod(const DrawList& list, const DrawItem& item, const GpuMesh& g, float nearest,
                      float reach, const LodScale& screen) const;
    /// Draws `records` in order; with `group`, runs of the same part become one
    /// instanced draw. `matrixAt` walks the pass's model matrices.
    void drawRecords(const DrawList& list, const std::vector<Record>& records, bool group, size_t& matrixAt);
    /// What a batch copies of the record's part (its range's vertices only).
    const GpuMesh::Used& used(const Record& r);
    /// Whether a run of `count` records like `r` joins its material's batch.
    bool joinsBatch(const Record& r, size_t count);
    /// The program a batch of `r`'s material draws with: skinned parts arrive skinned.
    const Program& batchProgram(const Record& r);
    /// Draws `members` (opaque parts of one material) as one, in the world's space.
    void drawBatch(const DrawList& list, const std::vector<const Record*>& members);
    BatchSlot& batchSlot(bool skinned);
    /// Moves `members` into the world into `slot`'s buffers; with `keep`, for later frames too.
    void fillBatch(BatchSlot& slot, const DrawList& list, const std::vector<const Record*>& members,
                   bool keep);
    /// Counts a draw, and hands the work drawn so far to a software rasterizer now and then.
    void counted(uint32_t triangles, uint32_t instances);
    /// Adds a draw to the log when it is kept.
    void note(const char* kind, const Material* material, const std::string* source, uint32_t triangles,
              uint32_t instances = 1);
    void sendBones(const Program& p, const DrawList& list, const DrawItem& item);
    void drawSky(const View& view, const Material* material, glm::ivec4 viewport);
    void drawDynamics(const DrawList& list, const Pass& pass);
    /// `viewport`: the target's size in pixels.
    void drawUi(const UiBatch& batch, const View& view, glm::vec2 viewport);
    void drawTint(glm::vec4 tint, glm::ivec2 target);
    void warmUp();
};

namespace {

// An interface run joined into one draw reads three pictures at every pixel where
// its own draws read one or two. On the software driver that costs about as much
// as a draw's set-up for every few thousand pixels: the run game's HUD (some
// 140,000 pixels in seven draws) took 2 to 3 ms less processor time a frame apart.
constexpr float kJoinedPixelsPerDrawSaved = 4096;

struct Record {
    const DrawItem* item;
    const Program* program;
    int queue;
    float depth;         // view-space z of the centre of the item's bounds
    SubMesh range{};     // the indices drawn: the part itself or a simplified copy
    bool under = false;  // opaque: its bounds reach behind the camera (the road, the banks)
};

// Opaque draws group by what they share (so repeats become one instanced draw)
// and the groups go front to back, which lets the depth test skip hidden pixels.
// What stretches from behind the camera into the distance is mostly the ground the
// rest stands on, so it goes after the things in front of it: the river is not
// shaded under the runner, the coins and the props that stand on it.
bool sameGroupKeyLess(const Record& a, const Record& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.program != b.program) return a.program < b.program;
    if (a.item->material != b.item->material) return a.item->material < b.item->material;
    if (a.item->mesh != b.item->mesh) return a.item->mesh < b.item->mesh;
    if (a.item->subMesh != b.item->subMesh) return a.item->subMesh < b.item->subMesh;
    if (a.item->boneCount != b.item->boneCount) return a.item->boneCount < b.item->boneCount;
    if (a.range.firstIndex != b.range.firstIndex) return a.range.firstIndex < b.range.firstIndex;
    return a.depth < b.depth;
}

bool transparentBefore(const Record& a, const Record& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    return a.depth > b.depth;  // back to front
}

bool sameInstanceGroup(const Record& a, const Record& b) {
    return a.item->boneCount == 0 && b.item->boneCount == 0 && a.program == b.program &&
           a.item->material == b.item->material && a.item->mesh == b.item->mesh &&
           a.item->subMesh == b.item->subMesh && a.range.firstIndex == b.range.firstIndex &&
           a.item->still == b.item->still;
}

// Materials that draw alike: one, or copies with the same shader, queue and properties.
bool sameLook(const Material& a, const Material& b) {
    return &a == &b ||
           (a.shader() == b.shader() && a.queue() == b.queue() && a.properties() == b.properties());
}

// A skinned vertex's matrix (bone space to model space), as the vertex shader sums it.
glm::mat4 skinOf(const DrawList& list, const DrawItem& item, const BoneWeights& w) {
    const uint32_t bones = std::min<uint32_t>(item.boneCount, ShaderLibrary::kMaxBones);
    glm::mat4 skin(0);
    for (int k = 0; k < 4; ++k)
        if (w.bones[k] < bones) skin += list.bones[item.firstBone + w.bones[k]] * w.weights[k];
    return skin;
}

// The lowest row of a viewport `rows` high where the plain sky can show more than its
// horizon colour, given the inverse of the view's projection times view; 0 when
// that cannot be told. The direction through a point of the screen is affine in it,
// so its height is lowest along the left or right edge.
int skyFloor(const glm::mat4& inverse, int rows) {
    auto direction = [&](float x, float y) {
        glm::vec4 far = inverse * glm::vec4(x, y, 1, 1), near = inverse * glm::vec4(x, y, -1, 1);
        return glm::vec3(far) / far.w - glm::vec3(near) / near.w;
    };
    const glm::vec3 middle = direction(0, 0), across = direction(1, 0) - middle,
                    up = direction(0, 1) - middle;
    if (!(up.y > 0)) return 0;
    float longest = 0;
    for (float x : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f}) longest = std::max(longest, glm::length(direction(x, y)));
    // Below this height every direction, however long, slopes down by more than kSkyLow.
    const float low = kSkyLow * longest;
    float lowest = 1;
    for (float x : {-1.0f, 1.0f}) lowest = std::min(lowest, (low - middle.y - across.y * x) / up.y);
    lowest = std::clamp(lowest, -1.0f, 1.0f);
    return std::max(0, int(std::floor((lowest + 1) * 0.5f * float(rows))) - 2);
}

// Simplified copies of every part of a static mesh with enough triangles, each
// level about half the one before; their indices go to `indices`, after the mesh's.
std::vector<std::vector<GpuMesh::Lod>> buildLods(const Mesh& mesh, std::vector<uint32_t>& indices) {
    const MeshData& d = mesh.data();
    std::vector<std::vector<GpuMesh::Lod>> lods(mesh.subMeshCount());
    if (d.positions.empty()) return lods;
    const float scale = meshopt_simplifyScale(&d.positions[0].x, d.positions.size(), sizeof(glm::vec3));
    // A figure's eyes and spots are surfaces of their own, set into holes of its skin: the
    // holes' edges stay where they are, or a simpler skin closes over the patches.
    const unsigned edges = d.skin.empty() ? 0 : meshopt_SimplifyLockBorder;
    std::vector<uint32_t> out;
    for (uint32_t part = 0; part < mesh.subMeshCount(); ++part) {
        SubMesh sm = mesh.subMesh(part);
        if (sm.indexCount / 3 < kLodMinTriangles) continue;
        const uint32_t* source = d.indices.data() + sm.firstIndex;
        size_t count = sm.indexCount;
        for (int level = 0; level < kLodLevels; ++level) {
            size_t target = size_t(float(count) * kLodShare) / 3 * 3;
            out.resize(count);
            float error = 0;
            size_t kept = meshopt_simplify(out.data(), source, count, &d.positions[0].x, d.positions.size(),
                                           sizeof(glm::vec3), target, kLodMaxError, edges, &error);
            // A level that saves little is not worth a draw of its own.
            if (kept == 0 || kept > count * 9 / 10) break;
            GpuMesh::Lod lod{{uint32_t(indices.size()), uint32_t(kept)}, error * scale};
            indices.insert(indices.end(), out.begin(), out.begin() + long(kept));
            lods[part].push_back(lod);
            source = indices.data() + lod.range.firstIndex;
            count = kept;
        }
    }
    // A copy made for far off (a coin's, whose hard edges stop the simplification) comes
    // after the simplified levels it has fewer triangles than; its error is its own.
    if (mesh.subMeshCount() == 1 && !d.farIndices.empty()) {
        std::vector<GpuMesh::Lod>& levels = lods[0];
        while (!levels.empty() && levels.back().range.indexCount <= d.farIndices.size()) levels.pop_back();
        if (d.farIndices.size() < mesh.subMesh(0).indexCount) {
            const float error = std::max(d.farError, levels.empty() ? 0.0f : levels.back().error);
            levels.push_back({{uint32_t(indices.size()), uint32_t(d.farIndices.size())}, error});
            indices.insert(indices.end(), d.farIndices.begin(), d.farIndices.end());
        }
    }
    return lods;
}

// Sorts by group, then orders whole groups by their nearest member.
void sortOpaque(std::vector<Record>& records) {
    std::sort(records.begin(), records.end(), sameGroupKeyLess);
    struct Group {
        size_t begin, end;
        int queue;
        bool under;
        float depth;
    };
    std::vector<Group> groups;
    for (size_t i = 0; i < records.size();) {
        size_t end = i + 1;
        while (end < records.size() && sameInstanceGroup(records[i], records[end])) ++end;
        groups.push_back({i, end, records[i].queue, records[i].under, records[i].depth});
        i = end;
    }
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.under != b.under) return b.under;
        return a.depth < b.depth;
    });
    std::vector<Record> sorted;
    sorted.reserve(records.size());
    for (const auto& g : groups)
        sorted.insert(sorted.end(), records.begin() + long(g.begin), records.begin() + long(g.end));
    records.swap(sorted);
}

void modelAttributes(GLuint buffer, size_t firstMatrix) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(kModel + c);
        glVertexAttribPointer(kModel + c, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<const void*>(firstMatrix * sizeof(glm::mat4) + c * 16));
        glVertexAttribDivisor(kModel + c, 1);
    }
}

// One item: the model matrix as constant attribute values, which leaves the
// vertex layout (and the driver's compiled vertex fetch) unchanged.
void constantModel(const glm::mat4& m) {
    for (GLuint c = 0; c < 4; ++c) {
        glDisableVertexAttribArray(kModel + c);
        glVertexAttrib4fv(kModel + c, &m[int(c)].x);
    }
}

void identityModel() {
    for (GLuint c = 0; c < 4; ++c) {
        glDisableVertexAttribArray(kModel + c);
        glm::vec4 column(0);
        column[c] = 1;
        glVertexAttrib4fv(kModel + c, &column.x);
    }
}

}  // namespace

Renderer::Impl::Impl() {
    const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    softwareDriver = renderer.find("llvmpipe") != std::string_view::npos ||
                     renderer.find("softpipe") != std::string_view::npos;
    glGenBuffers(1, &frameBuffer);
    glBindBuffer(GL_UNIFORM_BUFFER, frameBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameBlock), nullptr, GL_DYNAMIC_DRAW);
    glGenBuffers(1, &instanceBuffer);
    glGenVertexArrays(1, &dynamicVao);
    glGenBuffers(1, &dynamicBuffer);
    glGenVertexArrays(1, &uiVao);
    glGenBuffers(2, uiBuffers);
    glGenVertexArrays(1, &emptyVao);

    glBindVertexArray(dynamicVao);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicBuffer);
    GLsizei stride = sizeof(DynamicVertex);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(DynamicVertex, position));
    glEnableVertexAttribArray(kUv0);
    glVertexAttribPointer(kUv0, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(DynamicVertex, uv));
    glEnableVertexAttribArray(kColor);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          (void*)offsetof(DynamicVertex, color));
    identityModel();

    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiBuffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiBuffers[1]);
    stride = sizeof(UiVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(UiVertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(UiVertex, uv));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, (void*)offsetof(UiVertex, color));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(UiVertex, clip));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(UiVertex, glyph));
    glBindVertexArray(0);

    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
}

Renderer::Impl::~Impl() {
    *alive = false;
    if (frameDone) glDeleteSync(frameDone);
    glDeleteBuffers(1, &frameBuffer);
    glDeleteBuffers(1, &instanceBuffer);
    glDeleteVertexArrays(1, &dynamicVao);
    glDeleteBuffers(1, &dynamicBuffer);
    glDeleteVertexArrays(1, &uiVao);
    glDeleteBuffers(2, uiBuffers);
    glDeleteVertexArrays(1, &emptyVao);
    for (BatchSlot& slot : batchSlots) {
        glDeleteVertexArrays(1, &slot.vao);
        glDeleteBuffers(2, slot.buffers);
    }
    if (scaledFbo) {
        glDeleteFramebuffers(1, &scaledFbo);
        glDeleteRenderbuffers(2, scaledBuffers);
    }
}

GpuMesh& Renderer::Impl::upload(const Mesh& mesh) {
    if (!mesh.gpu_) mesh.gpu_ = std::make_shared<GpuMesh>(alive);
    GpuMesh& g = *mesh.gpu_;
    if (g.version == mesh.version()) return g;
    g.version = mesh.version();
    g.used.clear();
    const GLenum usage = mesh.dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindVertexArray(g.vao);
    uploadVertices(mesh, g, usage);
    uploadSkin(mesh.data(), g, usage);
    uploadIndices(mesh, g, usage);
    glBindVertexArray(0);
    return g;
}

// Position, normal, two uv sets and colour, interleaved; a dynamic mesh of the
// same size is written over in place.
void Renderer::Impl::uploadVertices(const Mesh& mesh, GpuMesh& g, GLenum usage) {
    const MeshData& d = mesh.data();
    size_t n = d.positions.size();
    std::vector<glm::vec3> computedNormals;
    const std::vector<glm::vec3>* normals = &d.normals;
    if (d.normals.size() != n) {  // lit shaders need normals; make them from the triangles
        Mesh copy(d);
        copy.recalculateNormals();
        computedNormals = copy.data().normals;
        normals = &computedNormals;
    }
    scratch.assign(n * kStaticStride, 0);
    for (size_t i = 0; i < n; ++i) {
        size_t at = i * kStaticStride;
        put(scratch, at, d.positions[i]);
        put(scratch, at + 12, (*normals)[i]);
        if (i < d.uv0.size()) put(scratch, at + 24, d.uv0[i]);
        if (i < d.uv1.size()) put(scratch, at + 32, d.uv1[i]);
        put(scratch, at + 40, i < d.colors.size() ? d.colors[i] : Color32{});
    }
    glBindBuffer(GL_ARRAY_BUFFER, g.buffers[0]);
    if (mesh.dynamic && GLsizeiptr(scratch.size()) == g.vertexBytes)
        glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(scratch.size()), scratch.data());
    else
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(scratch.size()), scratch.data(), usage);
    g.vertexBytes = GLsizeiptr(scratch.size());
    staticVertexLayout();
}

// Bones and weights of a skinned mesh; any other mesh reads one bone, weight 1.
void Renderer::Impl::uploadSkin(const MeshData& d, GpuMesh& g, GLenum usage) {
    const size_t n = d.positions.size();
    g.skinned = d.skin.size() == n && n > 0;
    if (!g.skinned) {
        glDisableVertexAttribArray(kBones);
        glDisableVertexAttribArray(kWeights);
        glVertexAttrib4f(kBones, 0, 0, 0, 0);
        glVertexAttrib4f(kWeights, 1, 0, 0, 0);
        return;
    }
    scratch.assign(n * kSkinStride, 0);
    for (size_t i = 0; i < n; ++i) {
        put(scratch, i * kSkinStride, d.skin[i].bones);
        put(scratch, i * kSkinStride + 4, d.skin[i].weights);
    }
    glBindBuffer(GL_ARRAY_BUFFER, g.buffers[1]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(scratch.size()), scratch.data(), usage);
    glEnableVertexAttribArray(kBones);
    glVertexAttribPointer(kBones, 4, GL_UNSIGNED_BYTE, GL_FALSE, kSkinStride, nullptr);
    glEnableVertexAttribArray(kWeights);
    glVertexAttribPointer(kWeights, 4, GL_FLOAT, GL_FALSE, kSkinStride, (void*)4);
}

// The triangles, followed by the simpler levels of a mesh that is not rebuilt (a
// skinned one is simplified in its rest pose, with the edges of its surfaces kept: a
// runner some 200 pixels tall draws half its triangles, its eyes and spots as they were).
void Renderer::Impl::uploadIndices(const Mesh& mesh, GpuMesh& g, GLenum usage) {
    const MeshData& d = mesh.data();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.buffers[2]);
    const std::vector<uint32_t>* indices = &d.indices;
    std::vector<uint32_t> withLods;
    g.lods.clear();
    g.lodIndices.clear();
    if (!mesh.dynamic) {
        withLods = d.indices;
        g.lods = buildLods(mesh, withLods);
        g.lodIndices.assign(withLods.begin() + long(d.indices.size()), withLods.end());
        indices = &withLods;
    }
    GLsizeiptr indexBytes = GLsizeiptr(indices->size() * sizeof(uint32_t));
    if (mesh.dynamic && indexBytes == g.indexBytes)
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, indexBytes, indices->data());
    else
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, indices->data(), usage);
    g.indexBytes = indexBytes;
}

GLuint Renderer::Impl::bind(const Texture* texture, int unit) {
    if (!texture) texture = white.get();
    if (!texture->gpu_) texture->gpu_ = std::make_shared<GpuTexture>(alive);
    GpuTexture& g = *texture->gpu_;
    g.lastFrame = frame;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, g.id);
    if (g.version == texture->version()) return g.id;
    g.version = texture->version();
    glm::ivec2 size = texture->size();
    const bool fromFile = !texture->sourceFile().empty() && !texture->keepPixels;
    if (fromFile && !g.listed) filePictures.push_back(texture->gpu_);
    g.listed = fromFile;
    bool r8 = texture->format() == TextureFormat::R8;
    GLenum format = r8 ? GL_RED : GL_RGBA;
    const void* pixels = texture->pixels().empty() ? nullptr : texture->pixels().data();
    // A picture read from its file on demand lives in memory only while it is uploaded.
    std::unique_ptr<uint8_t, void (*)(void*)> decoded{nullptr, free};
    if (!pixels && !texture->sourceFile().empty()) {
        decoded = texture->decodeSourceFile();
        pixels = decoded.get();
    }
    if (g.size != size)
        glTexImage2D(GL_TEXTURE_2D, 0, r8 ? GL_R8 : GL_RGBA8, size.x, size.y, 0, format, GL_UNSIGNED_BYTE,
                     pixels);
    else if (pixels)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, format, GL_UNSIGNED_BYTE, pixels);
    g.size = size;
    if (!pixels && texture->cleared_) {
        // Zeros a band of rows at a time, so clearing costs no picture-sized buffer.
        const int rows =
            std::max(1, std::min(size.y, (256 << 10) / std::max(1, size.x * texture->bytesPerPixel())));
        const std::vector<uint8_t> zeros(size_t(size.x) * rows * texture->bytesPerPixel(), 0);
        for (int y = 0; y < size.y; y += rows)
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, size.x, std::min(rows, size.y - y), format,
                            GL_UNSIGNED_BYTE, zeros.data());
    }
    for (const Texture::Block& b : texture->blocks_)
        glTexSubImage2D(GL_TEXTURE_2D, 0, b.at.x, b.at.y, b.size.x, b.size.y, format, GL_UNSIGNED_BYTE,
                        b.pixels.data());
    texture->blocks_.clear();
    texture->cleared_ = false;
    bool mip = texture->filter == TextureFilter::Mipmapped;
    if (mip) glGenerateMipmap(GL_TEXTURE_2D);
    if (!texture->keepPixels) std::vector<uint8_t>().swap(texture->pixels_);
    GLint mag = texture->filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mip ? GL_LINEAR_MIPMAP_LINEAR : mag);
    GLint wrap = texture->wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return g.id;
}

void Renderer::Impl::releaseUnusedFilePictures() {
    std::erase_if(filePictures, [&](const std::weak_ptr<GpuTexture>& weak) {
        std::shared_ptr<GpuTexture> g = weak.lock();
        if (!g || !g->listed) return true;
        if (g->size != glm::ivec2(0) && frame - g->lastFrame > kFilePictureFrames) {
            glDeleteTextures(1, &g->id);
            glGenTextures(1, &g->id);
            g->size = glm::ivec2(0);
            g->version = 0;  // read from the file again at its next draw
        }
        return false;
    });
}

void Renderer::Impl::releaseIdleBatches() {
    std::erase_if(batchSlots, [&](BatchSlot& slot) {
        if (frame - slot.drawn <= kFilePictureFrames) return false;
        glDeleteVertexArrays(1, &slot.vao);
        glDeleteBuffers(2, slot.buffers);
        return true;
    });
}

void Renderer::Impl::use(const Program& p) {
    if (program == &p) return;
    program = &p;
    material = nullptr;
    glUseProgram(p.id);
}

void Renderer::Impl::applyMaterial(const Program& p, const Material& m) {
    if (material == &m && materialVersion == m.version()) return;
    material = &m;
    materialVersion = m.version();
    for (const auto& u : p.properties) {
        switch (u.type) {
            case GL_FLOAT:
                glUniform1f(u.location, m.getFloat(u.name, u.fallback.x));
                break;
            case GL_FLOAT_VEC4: {
                glm::vec4 v = m.getVector(u.name, u.fallback);
                glUniform4fv(u.location, 1, &v.x);
                break;
            }
            case GL_SAMPLER_2D: {
                auto t = m.getTexture(u.name);
                bind(t.get(), u.unit);
                break;
            }
            default:
                break;
        }
    }
}

void Renderer::Impl::setBlend(BlendMode blend, bool depthWrite, bool cull) {
    switch (blend) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            break;
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE);
            break;
        case BlendMode::Multiply:
            glEnable(GL_BLEND);
            glBlendFunc(GL_DST_COLOR, GL_ZERO);
            break;
    }
    glDepthMask(depthWrite ? GL_TRUE : GL_FALSE);
    if (cull)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
}

glm::ivec4 Renderer::Impl::beginView(const View& v, glm::ivec2 target) {
    glm::ivec4 vp(int(v.viewport.x * target.x), int(v.viewport.y * target.y), int(v.viewport.z * target.x),
                  int(v.viewport.w * target.y));
    glViewport(vp.x, vp.y, vp.z, vp.w);
    // Clearing a part of the target needs the scissor; drawing does not.
    bool part = vp != glm::ivec4(0, 0, target.x, target.y);
    if (part) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(vp.x, vp.y, vp.z, vp.w);
    }
    GLbitfield clear = 0;
    if (v.clearColor) {
        glClearColor(v.background.x, v.background.y, v.background.z, v.background.w);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (v.clearDepth) clear |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    glDepthMask(GL_TRUE);
    if (clear) glClear(clear);
    glDisable(GL_SCISSOR_TEST);
    return vp;
}

void Renderer::Impl::sendFrameBlock(const View& v, const Environment& e) {
    FrameBlock block{v.view,
                     v.projection,
                     glm::vec4(v.position, e.time),
                     glm::vec4(glm::normalize(e.lightDirection), e.rimStrength),
                     glm::vec4(e.lightColor, 1),
                     glm::vec4(e.shadeColor, 1),
                     glm::vec4(e.horizon, 1),
                     glm::vec4(e.skyTop, 1),
                     glm::vec4(e.fogStart, e.fogEnd, v.fog ? 1 : 0, 0)};
    glBindBuffer(GL_UNIFORM_BUFFER, frameBuffer);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(block), &block);
    glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBinding, frameBuffer);
}

// Past the fog's end every shader draws the horizon's colour (or nothing, for the
// additive and shadow ones): what lies wholly beyond it is at most a faint shape
// against the low sky, and is not drawn. The world bend moves points across the view,
// never along it, so the depth bounds the fog's distance from below. What floats
// wholly above the eye (clouds) stands against the bluer sky and keeps its pale shape.
bool Renderer::Impl::fogHides(const View& v, const Environment& e, const DrawItem& item, float nearest) {
    if (!v.fog || v.projection[3][3] != 0 || e.fogEnd <= e.fogStart || nearest <= e.fogEnd) return false;
    if (nearest <= e.fogEnd * std::max(item.material->getFloat("_FogReach", 1), 0.01f)) return false;
    const Bounds& b = item.mesh->bounds();
    const glm::mat4& m = item.model;
    const float bottom = (m * glm::vec4(b.center, 1)).y - std::abs(m[0].y) * b.extents.x -
                         std::abs(m[1].y) * b.extents.y - std::abs(m[2].y) * b.extents.z;
    return bottom <= v.position.y;
}

SubMesh Renderer::Impl::chooseLod(const DrawList& list, const DrawItem& item, const GpuMesh& g, float nearest,
                                  float reach, const LodScale& screen) const {
    SubMesh range = item.mesh->subMesh(item.subMesh);
    if (item.subMesh >= g.lods.size() || g.lods[item.subMesh].empty()) return range;
    float perUnit = screen.pixelsPerUnit;
    float straying = 0;  // world units every level strays besides its own error
    if (!screen.orthographic) {
        // Something as deep as it is far (a road piece) keeps its triangles: far
        // from the camera they would no longer follow the bend.
        if (nearest <= 0 || reach > kLodDepthShare * nearest) return range;
        perUnit /= nearest;
        // The bend is quadratic in depth: a straight edge across the item's depth
        // misses the bent surface by up to |offset| × reach² / distance².
        const WorldBend bend = item.material->bend();
        const float distance = std::max(bend.distance, 1e-3f);
        straying = glm::length(bend.offset) * reach * reach / (distance * distance);
    }
    auto largest = [](const glm::mat4& t) {
        const glm::mat3 m(t);
        return std::max({glm::length(m[0]), glm::length(m[1]), glm::length(m[2])});
    };
    float scale = largest(item.model);
    // A skinned mesh's bones scale it too: the largest of them counts.
    if (item.boneCount > 0) {
        float bones = 0;
        for (uint32_t b = 0; b < item.boneCount; ++b)
            bones = std::max(bones, largest(list.bones[item.firstBone + b]));
        scale *= bones;
    }
    for (const GpuMesh::Lod& lod : g.lods[item.subMesh]) {
        if ((lod.error * scale + straying) * perUnit > kLodPixels) break;
        range = lod.range;
    }
    return range;
}

void Renderer::Impl::sendBones(const Program& p, const DrawList& list, const DrawItem& item) {
    // Rows of 3 × 4 matrices, the layout the shader expects.
    uint32_t count = std::min<uint32_t>(item.boneCount, ShaderLibrary::kMaxBones);
    std::vector<glm::vec4> rows(count * 3);
    for (uint32_t b = 0; b < count; ++b) {
        glm::mat4 t = glm::transpose(list.bones[item.firstBone + b]);
        rows[b * 3] = t[0];
        rows[b * 3 + 1] = t[1];
        rows[b * 3 + 2] = t[2];
    }
    glUniform4fv(p.bones, GLsizei(rows.size()), &rows[0].x);
}

void Renderer::Impl::counted(uint32_t triangles, uint32_t instances) {
    stats.draws++;
    trianglesUnflushed += triangles;
    if (softwareDriver && handOver.inPieces() &&
        (++drawsUnflushed >= kSoftwareFlushDraws || trianglesUnflushed >= kSoftwareFlushTriangles)) {
        glFlush();
        drawsUnflushed = 0;
        trianglesUnflushed = 0;
    }
    stats.triangles += triangles;
    stats.instances += instances;
}

void Renderer::Impl::note(const char* kind, const Material* m, const std::string* source, uint32_t triangles,
                          uint32_t instances) {
    if (!logging) return;
    std::string material = !m ? "" : m->name.empty() ? m->shader() : m->name + " (" + m->shader() + ")";
    log.push_back({kind, std::move(material), source ? *source : "", triangles, instances});
}

void Renderer::Impl::drawRecords(const DrawList& list, const std::vector<Record>& records, bool group,
                                 size_t& matrixAt) {
    // Runs of the same part become one instanced draw; with `group`, the parts drawn
    // alone that share a program and material join one batch, drawn where the nearest
    // of them comes (the depth test leaves the rest of the order unseen).
    struct Run {
        size_t begin, end;
        int batch = -1;     ///< the batch it joined, if any
        bool head = false;  ///< the batch is drawn here
    };
    std::vector<Run> runs;
    for (size_t i = 0; i < records.size();) {
        size_t end = i + 1;
        if (group && instancing)
            while (end < records.size() && sameInstanceGroup(records[i], records[end])) ++end;
        runs.push_back({i, end});
        i = end;
    }
    struct Batch {
        const Program* program;
        const Material* material;
        bool still;   ///< of parts marked still only, or of the others
        size_t head;  ///< the run it is drawn at
        size_t runs = 0;
        std::vector<const Record*> members;
    };
    std::vector<Batch> batches;
    if (group && instancing) {
        for (size_t k = 0; k < runs.size(); ++k) {
            const Record& r = records[runs[k].begin];
            if (!joinsBatch(r, runs[k].end - runs[k].begin)) continue;
            const Program* program = &batchProgram(r);
            auto it = std::find_if(batches.begin(), batches.end(), [&](const Batch& b) {
                return b.program == program && b.material == r.item->material && b.still == r.item->still;
            });
            if (it == batches.end())
                it = batches.insert(batches.end(), Batch{program, r.item->material, r.item->still, k});
            runs[k].batch = int(it - batches.begin());
            runs[k].head = it->head == k;
            it->runs++;
            for (size_t i = runs[k].begin; i < runs[k].end; ++i) it->members.push_back(&records[i]);
        }
    }
    for (const Run& run : runs) {
        // A run alone in its batch draws as itself, instanced when it repeats.
        if (run.batch >= 0 && batches[size_t(run.batch)].runs > 1) {
            if (run.head) drawBatch(list, batches[size_t(run.batch)].members);
            matrixAt += run.end - run.begin;
            continue;
        }
        const Record& r = records[run.begin];
        const Program& p = *r.program;
        use(p);
        applyMaterial(p, *r.item->material);
        setBlend(p.blend, p.depthWrite, p.cull && r.item->material->getFloat("_Cull", 1) != 0);
        GpuMesh& g = upload(*r.item->mesh);
        glBindVertexArray(g.vao);
        if (run.end - run.begin > 1)
            modelAttributes(instanceBuffer, matrixAt);
        else
            constantModel(r.item->model);
        if (r.item->boneCount > 0 && p.bones >= 0) sendBones(p, list, *r.item);
        SubMesh sm = r.range;
        GLsizei instances = GLsizei(run.end - run.begin);
        const void* offset = reinterpret_cast<const void*>(size_t(sm.firstIndex) * 4);
        if (instances == 1)
            glDrawElements(GL_TRIANGLES, GLsizei(sm.indexCount), GL_UNSIGNED_INT, offset);
        else
            glDrawElementsInstanced(GL_TRIANGLES, GLsizei(sm.indexCount), GL_UNSIGNED_INT, offset, instances);
        counted(sm.indexCount / 3 * uint32_t(instances), uint32_t(instances));
        note(instances > 1 ? "instanced" : "mesh", r.item->material, r.item->label,
             sm.indexCount / 3 * uint32_t(instances), uint32_t(instances));
        matrixAt += size_t(instances);
    }
}

const GpuMesh::Used& Renderer::Impl::used(const Record& r) {
    GpuMesh& g = upload(*r.item->mesh);
    for (const GpuMesh::Used& u : g.used)
        if (u.firstIndex == r.range.firstIndex && u.indexCount == r.range.indexCount) return u;
    const MeshData& d = r.item->mesh->data();
    // A simpler copy's indices come after the mesh's own, over the same vertices.
    const size_t own = d.indices.size();
    const uint32_t* from = r.range.firstIndex < own ? d.indices.data() + r.range.firstIndex
                                                    : g.lodIndices.data() + (r.range.firstIndex - own);
    GpuMesh::Used u{r.range.firstIndex, r.range.indexCount, {}, {}};
    std::vector<uint32_t> at(d.positions.size(), UINT32_MAX);
    u.indices.reserve(r.range.indexCount);
    for (uint32_t k = 0; k < r.range.indexCount; ++k) {
        uint32_t& mine = at[from[k]];
        if (mine == UINT32_MAX) {
            mine = uint32_t(u.vertices.size());
            u.vertices.push_back(from[k]);
        }
        u.indices.push_back(mine);
    }
    g.used.push_back(std::move(u));
    return g.used.back();
}

// A part with its own normals (one without would need them made each frame), skinned
// only if it carries its weights, and few enough vertices to move on the CPU.
bool Renderer::Impl::joinsBatch(const Record& r, size_t count) {
    const MeshData& d = r.item->mesh->data();
    if (d.normals.size() != d.positions.size()) return false;
    if (r.item->boneCount > 0 && (d.skin.size() != d.positions.size() || !batchProgram(r).id)) return false;
    const size_t vertices = used(r).vertices.size();
    return vertices <= kBatchVertices && vertices * count <= kBatchRunVertices;
}

const Program& Renderer::Impl::batchProgram(const Record& r) {
    return r.item->boneCount > 0 ? shaders.program(r.item->material->shader(), false) : *r.program;
}

// The vertices the parts use, in the world's space, laid out as a mesh's (so the
// driver's vertex fetch stays the one it compiled), drawn with the identity for
// their model matrix; skinned ones are skinned here as the vertex shader would.
void Renderer::Impl::drawBatch(const DrawList& list, const std::vector<const Record*>& members) {
    const Record& first = *members.front();
    const Program& p = batchProgram(first);
    batchParts.clear();
    bool skinned = false;
    for (const Record* r : members) {
        batchParts.push_back({upload(*r->item->mesh).serial, r->item->mesh->version(), r->range.firstIndex,
                              r->range.indexCount, r->item->model});
        skinned = skinned || r->item->boneCount > 0;
    }
    BatchSlot& slot = batchSlot(skinned);
    // Skinned parts move with their bones, which the parts do not name: always filled afresh.
    if (skinned || !slot.kept || slot.parts != batchParts) fillBatch(slot, list, members, !skinned);
    slot.drawn = frame;
    use(p);
    applyMaterial(p, *first.item->material);
    setBlend(p.blend, p.depthWrite, p.cull && first.item->material->getFloat("_Cull", 1) != 0);
    glBindVertexArray(slot.vao);
    identityModel();
    glDrawElements(GL_TRIANGLES, GLsizei(slot.indexCount), GL_UNSIGNED_INT, nullptr);
    counted(slot.indexCount / 3, uint32_t(members.size()));
    note("batch", first.item->material, first.item->label, slot.indexCount / 3, uint32_t(members.size()));
}

// The slot that holds `batchParts` already, else one no batch of this frame has
// drawn from (the one drawn longest ago), else a new one.
Renderer::Impl::BatchSlot& Renderer::Impl::batchSlot(bool skinned) {
    BatchSlot* free = nullptr;
    for (BatchSlot& slot : batchSlots) {
        if (slot.drawn == frame) continue;
        if (!skinned && slot.kept && slot.parts == batchParts) return slot;
        if (!free || slot.drawn < free->drawn) free = &slot;
    }
    if (free) return *free;
    BatchSlot& slot = batchSlots.emplace_back();
    glGenVertexArrays(1, &slot.vao);
    glGenBuffers(2, slot.buffers);
    glBindVertexArray(slot.vao);
    glBindBuffer(GL_ARRAY_BUFFER, slot.buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot.buffers[1]);
    staticVertexLayout();
    return slot;
}

// The vertices the parts use, in the world's space, laid out as a mesh's (so the
// driver's vertex fetch stays the one it compiled), drawn with the identity for
// their model matrix; skinned ones are skinned here as the vertex shader would.
void Renderer::Impl::fillBatch(BatchSlot& slot, const DrawList& list,
                               const std::vector<const Record*>& members, bool keep) {
    size_t vertices = 0;
    for (const Record* r : members) vertices += used(*r).vertices.size();
    scratch.assign(vertices * kStaticStride, 0);
    batchIndices.clear();
    uint32_t base = 0;
    for (const Record* r : members) {
        const MeshData& d = r->item->mesh->data();
        const GpuMesh::Used& u = used(*r);
        const glm::mat4& m = r->item->model;
        const glm::mat3 turn(m);
        const bool skinned = r->item->boneCount > 0;
        for (size_t k = 0; k < u.vertices.size(); ++k) {
            const uint32_t i = u.vertices[k];
            glm::vec4 local(d.positions[i], 1);
            glm::vec3 normal = d.normals[i];
            if (skinned) {
                const glm::mat4 skin = skinOf(list, *r->item, d.skin[i]);
                local = skin * local;
                normal = glm::mat3(skin) * normal;
            }
            const size_t at = (base + k) * kStaticStride;
            put(scratch, at, glm::vec3(m * local));
            put(scratch, at + 12, turn * normal);
            if (i < d.uv0.size()) put(scratch, at + 24, d.uv0[i]);
            if (i < d.uv1.size()) put(scratch, at + 32, d.uv1[i]);
            put(scratch, at + 40, i < d.colors.size() ? d.colors[i] : Color32{});
        }
        for (uint32_t index : u.indices) batchIndices.push_back(base + index);
        base += uint32_t(u.vertices.size());
    }
    const GLenum usage = keep ? GL_DYNAMIC_DRAW : GL_STREAM_DRAW;
    glBindVertexArray(slot.vao);
    glBindBuffer(GL_ARRAY_BUFFER, slot.buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(scratch.size()), scratch.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot.buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(batchIndices.size() * 4), batchIndices.data(), usage);
    slot.indexCount = uint32_t(batchIndices.size());
    slot.kept = keep;
    if (keep)
        slot.parts = batchParts;
    else
        slot.parts.clear();
}

void Renderer::Impl::drawPass(const DrawList& list, const Pass& pass, glm::ivec2 target) {
    const View& v = pass.view;
    View cleared = v;  // the plain sky is drawn only where it is more than its horizon colour
    if (v.sky && (!list.environment.skyMaterial ||
                  shaders.sky(list.environment.skyMaterial->shader()).plainBelowHorizon))
        cleared.background = glm::vec4(list.environment.horizon, 1);
    // An interface drawn alone over the whole target writes no depth, and on a cleared
    // depth every one of its pixels passes the test: it is drawn untested, and the clear
    // (a fill of the whole buffer, on a software driver a pass over every tile) is left
    // to the next pass that reads the depth.
    const bool whole = v.viewport == glm::vec4(0, 0, 1, 1);
    const bool interfaceOnly = pass.items.empty() && pass.dynamics.empty() && !v.sky;
    const bool untested = whole && interfaceOnly && (v.clearDepth || depthOwed);
    if (depthOwed && !untested && !(v.clearDepth && whole)) {
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    depthOwed = untested;
    cleared.clearDepth = v.clearDepth && !untested;
    const glm::ivec4 vp = beginView(cleared, target);
    sendFrameBlock(v, list.environment);
    if (untested)
        glDisable(GL_DEPTH_TEST);
    else
        glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);

    // Pixels one unit covers at depth 1 (perspective) or anywhere (orthographic).
    const LodScale screen{v.projection[1][1] * 0.5f * float(vp.w), v.projection[3][3] != 0};
    std::vector<Record> opaque, transparent;
    for (const auto& item : pass.items) {
        if (!item.mesh || !item.material || item.mesh->data().empty()) continue;
        const Program& p = shaders.program(item.material->shader(), item.boneCount > 0);
        if (p.fullscreen) continue;  // a sky material on a mesh: the sky draws it, not the mesh
        // Depth of the bounds' centre; opaque items use their nearest extent.
        const Bounds& b = item.mesh->bounds();
        glm::vec4 centre = v.view * (item.model * glm::vec4(b.center, 1));
        float reach = glm::length(glm::mat3(item.model) * b.extents);
        if (fogHides(v, list.environment, item, centre.z - reach)) continue;
        int queue = item.material->queue();
        bool clear = queue >= RenderQueue::Transparent;
        Record r{&item, &p, queue, centre.z};
        r.under = !clear && centre.z - reach < 0;
        r.range = chooseLod(list, item, upload(*item.mesh), centre.z - reach, reach, screen);
        (clear ? transparent : opaque).push_back(r);
    }
    sortOpaque(opaque);
    std::stable_sort(transparent.begin(), transparent.end(), transparentBefore);

    // Every model matrix of the pass in draw order; draws point into it.
    instanceMatrices.clear();
    for (const auto* records : {&opaque, &transparent})
        for (const auto& r : *records) instanceMatrices.push_back(r.item->model);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceMatrices.size() * sizeof(glm::mat4)),
                 instanceMatrices.data(), GL_STREAM_DRAW);

    size_t matrixAt = 0;
    drawRecords(list, opaque, true, matrixAt);
    if (v.sky) drawSky(v, list.environment.skyMaterial, vp);
    drawRecords(list, transparent, false, matrixAt);
    drawDynamics(list, pass);
    if (pass.ui) drawUi(*pass.ui, v, glm::vec2(vp.z, vp.w));
    glBindVertexArray(0);
}

void Renderer::Impl::drawSky(const View& view, const Material* material, glm::ivec4 vp) {
    const Program& p = material ? shaders.sky(material->shader()) : shaders.sky();
    use(p);
    if (material) applyMaterial(p, *material);
    glm::mat4 inverse = glm::inverse(view.projection * view.view);
    glUniformMatrix4fv(p.inverseViewProjection, 1, GL_FALSE, &inverse[0][0]);
    setBlend(BlendMode::Opaque, false, false);
    glBindVertexArray(emptyVao);
    // The view was cleared to the plain sky's horizon colour: only the rows above
    // where it can differ are drawn (a software driver pays for every pixel tested).
    const int floor = p.plainBelowHorizon ? skyFloor(inverse, vp.w) : 0;
    if (floor > 0) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(vp.x, vp.y + floor, vp.z, std::max(vp.w - floor, 0));
    }
    // A grid's rows wholly under the floor are left out (its cells go row by row, from the bottom).
    int first = 0, count = p.fullscreenVertices;
    if (count > 3 && vp.w > 0) {
        constexpr int kRowVertices = ShaderLibrary::kSkyGridColumns * 6;
        first = std::min(floor * ShaderLibrary::kSkyGridRows / vp.w, ShaderLibrary::kSkyGridRows - 1) *
                kRowVertices;
        count -= first;
    }
    glDrawArrays(GL_TRIANGLES, first, count);
    if (floor > 0) glDisable(GL_SCISSOR_TEST);
    stats.draws++;
    stats.triangles += uint32_t(count / 3);
    note("sky", material, nullptr, uint32_t(count / 3));
}

void Renderer::Impl::drawDynamics(const DrawList& list, const Pass& pass) {
    if (pass.dynamics.empty() || list.dynamicVertices.empty()) return;
    glBindVertexArray(dynamicVao);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.dynamicVertices.size() * sizeof(DynamicVertex)),
                 list.dynamicVertices.data(), GL_STREAM_DRAW);
    glVertexAttrib3f(kNormal, 0, 1, 0);
    identityModel();
    const std::vector<DynamicDraw>& all = pass.dynamics;
    for (size_t i = 0; i < all.size(); ++i) {
        const DynamicDraw& d = all[i];
        if (!d.material || d.vertexCount == 0) continue;
        // The next ones that look the same whose triangles follow on draw with it (the
        // trails of a volley of shots, each with a material of its own): in one draw
        // they keep their order.
        uint32_t count = d.vertexCount;
        while (i + 1 < all.size() && all[i + 1].material && sameLook(*all[i + 1].material, *d.material) &&
               all[i + 1].firstVertex == d.firstVertex + count)
            count += all[++i].vertexCount;
        const Program& p = shaders.program(d.material->shader(), false);
        use(p);
        applyMaterial(p, *d.material);
        setBlend(p.blend, p.blend == BlendMode::Opaque, false);
        glDrawArrays(GL_TRIANGLES, GLint(d.firstVertex), GLsizei(count));
        stats.draws++;
        stats.triangles += count / 3;
        note("dynamic", d.material, d.label, count / 3);
    }
}

void Renderer::Impl::drawUi(const UiBatch& batch, const View& view, glm::vec2 viewport) {
    if (batch.indices().empty()) return;
    const glm::mat4 viewProjection = view.projection * view.view;
    const std::vector<UiBatch::Draw>& draws = batch.draws();
    // Runs of draws that go back and forth between two pictures (a kit and a font's
    // sheet of icons, say) draw as one, each quad reading its own picture. A software
    // driver reads every picture at every pixel of such a run (it takes both sides of a
    // branch on a varying), so a run is joined only where it saves two draws or more and
    // covers few pixels for each draw it saves: a run's large pictures cost more than draws.
    const glm::vec2 pixelsPerClip = viewport * 0.5f;
    auto pixelsOf = [&](const UiBatch::Draw& d) {
        const std::vector<UiVertex>& at = batch.vertices();
        const std::vector<uint32_t>& index = batch.indices();
        float area = 0;
        for (uint32_t k = d.firstIndex; k + 3 <= d.firstIndex + d.indexCount; k += 3) {
            glm::vec2 p[3];
            for (int c = 0; c < 3; ++c) {
                glm::vec4 q = viewProjection * glm::vec4(at[index[k + uint32_t(c)]].position, 1);
                p[c] = glm::vec2(q) / q.w * pixelsPerClip;
            }
            const glm::vec2 a = p[1] - p[0], b = p[2] - p[0];
            area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
        }
        return area;
    };
    // A draw whose every corner lies inside its mask, short of its edges (where the
    // interpolated position may round out), can have no pixel clipped.
    auto clippedAny = [&](size_t begin, size_t end) {
        const std::vector<UiVertex>& at = batch.vertices();
        const std::vector<uint32_t>& index = batch.indices();
        constexpr float kMargin = 0.01f;
        for (size_t k = begin; k < end; ++k)
            for (uint32_t i = draws[k].firstIndex; i < draws[k].firstIndex + draws[k].indexCount; ++i) {
                const UiVertex& v = at[index[i]];
                if (v.position.x < v.clip.x + kMargin || v.position.y < v.clip.y + kMargin ||
                    v.position.x > v.clip.z - kMargin || v.position.y > v.clip.w - kMargin)
                    return true;
            }
        return false;
    };
    struct Run {
        size_t begin, end;
        const Texture* second = nullptr;  ///< null: a single draw
        bool clipped = true;
    };
    std::vector<Run> runs;
    for (size_t i = 0; i < draws.size();) {
        const Texture* first = draws[i].image;
        const Texture* second = nullptr;
        size_t end = i + 1;
        for (; end < draws.size(); ++end) {
            const Texture* next = draws[end].image;
            if (next == first || (second && next == second)) continue;
            if (second || !draws[end].imageUsed) break;
            second = next;
        }
        float pixels = 0;
        if (second && end - i >= 3)
            for (size_t k = i; k < end; ++k) pixels += pixelsOf(draws[k]);
        if (second && end - i >= 3 && pixels <= kJoinedPixelsPerDrawSaved * float(end - i - 1)) {
            runs.push_back({i, end, second});
            i = end;
        } else {
            runs.push_back({i, i + 1});
            ++i;
        }
    }
    for (Run& run : runs) run.clipped = clippedAny(run.begin, run.end);
    const std::vector<UiVertex>* vertices = &batch.vertices();
    if (std::any_of(runs.begin(), runs.end(), [](const Run& r) { return r.second; })) {
        uiVertices = batch.vertices();
        for (const Run& run : runs) {
            if (!run.second) continue;
            for (size_t k = run.begin; k < run.end; ++k) {
                if (draws[k].image != run.second) continue;
                const UiBatch::Draw& d = draws[k];
                for (uint32_t at = d.firstIndex; at < d.firstIndex + d.indexCount; ++at) {
                    UiVertex& v = uiVertices[batch.indices()[at]];
                    if (v.glyph < 0.5f) v.glyph = 2;
                }
            }
        }
        vertices = &uiVertices;
    }
    setBlend(BlendMode::Alpha, false, false);
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiBuffers[0]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices->size() * sizeof(UiVertex)), vertices->data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiBuffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(batch.indices().size() * 4), batch.indices().data(),
                 GL_STREAM_DRAW);
    bind(batch.glyphAtlas(), 1);
    const Program* last = nullptr;
    for (const Run& run : runs) {
        const UiBatch::Draw& d = draws[run.begin];
        uint32_t count = 0;
        for (size_t k = run.begin; k < run.end; ++k) count += draws[k].indexCount;
        if (count == 0) continue;
        const Program& p =
            run.second ? shaders.uiTwoImages(run.clipped) : shaders.ui(d.glyphUsed, run.clipped);
        if (&p != last) {
            use(p);
            glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
            last = &p;
        }
        bind(d.image, 0);
        if (run.second) bind(run.second, 2);
        glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(size_t(d.firstIndex) * 4));
        stats.draws++;
        stats.triangles += count / 3;
        if (logging) {
            auto named = [](const Texture* t) {
                return !t                        ? std::string("plain")
                       : t->sourceFile().empty() ? std::string("made")
                                                 : t->sourceFile();
            };
            log.push_back({"canvas",
                           named(d.image) + (run.second ? " + " + named(run.second) : "") +
                               (d.glyphUsed ? " + glyphs" : "") + (run.clipped ? " clipped" : ""),
                           "", count / 3, uint32_t(run.end - run.begin)});
        }
    }
}

void Renderer::Impl::drawTint(glm::vec4 tint, glm::ivec2 target) {
    if (tint == glm::vec4(1)) return;
    glViewport(0, 0, target.x, target.y);
    const Program& p = shaders.tint();
    use(p);
    glUniform4fv(p.tint, 1, &tint.x);
    glDisable(GL_DEPTH_TEST);
    setBlend(BlendMode::Multiply, false, false);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    stats.draws++;
    note("tint", nullptr, nullptr, 1);
}

// Drivers finish compiling a program only at its first draw, for the state it
// draws with (software drivers take tens of milliseconds each). One pixel of
// every program in every way the renderer uses it, before the first frame,
// keeps that out of the game.
void Renderer::Impl::warmUp() {
    MeshData d;
    d.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    d.indices = {0, 1, 2};
    Mesh single(d);  // without normals: drawn alone, never batched
    d.normals.assign(3, glm::vec3(0, 0, -1));
    Mesh plain(d), batchedA(d), batchedB(d);
    d.skin.assign(3, BoneWeights{{0, 0, 0, 0}, {1, 0, 0, 0}});
    Mesh skinned(d);
    DrawList list;
    View view;
    view.viewport = {0, 0, 1, 1};
    view.sky = true;
    Pass& pass = list.addPass(view);
    std::vector<std::unique_ptr<Material>> materials;
    for (const auto& name : ShaderLibrary::names()) {
        if (shaders.program(name, false).fullscreen) continue;
        materials.push_back(std::make_unique<Material>(name));
        const Material& m = *materials.back();
        list.add(pass, single, m, glm::mat4(1));    // alone
        list.add(pass, batchedA, m, glm::mat4(1));  // two parts in one batch
        list.add(pass, batchedB, m, glm::mat4(1));
        list.add(pass, plain, m, glm::mat4(1));  // and twice, instanced
        list.add(pass, plain, m, glm::mat4(1));
        if (m.queue() < RenderQueue::Transparent)
            list.addSkinned(pass, skinned, m, glm::mat4(1), {glm::mat4(1)});
        if (name.find("Particles") != std::string::npos) list.addBillboards(pass, m, {Billboard{}});
    }
    UiBatch ui;
    ui.image({0, 0, 1, 1}, {}, glm::vec4(1));
    TextLayout glyph;  // and a draw with text, which has a program of its own
    glyph.glyphs.push_back({.rect = {0, 0, 1, 1}});
    ui.text(glyph, {0, 0}, glm::vec4(1));
    ui.image({0, 0, 1, 1}, {white}, glm::vec4(1));
    pass.ui = &ui;
    list.environment.screenTint = glm::vec4(0.5f);
    glm::ivec2 pixel(1);
    drawPass(list, pass, pixel);
    // The worlds' skies are domes; a panorama sky, which none of them draws, compiles
    // at its first draw rather than holding the driver's memory for its program here.
    Material dome("Sky Dome");  // with a picture sampled as a sky picture is
    dome.setTexture("_MainTex", Texture::solid({255, 255, 255, 0}));
    list.environment.skyMaterial = &dome;
    drawPass(list, pass, pixel);
    UiBatch alternating;  // pictures back and forth, drawn as one
    for (bool plain : {true, false, true})
        alternating.image({0, 0, 1, 1}, {plain ? nullptr : white}, glm::vec4(1));
    drawUi(alternating, view, glm::vec2(pixel));
    // The same again under a mask, with and without glyphs.
    UiBatch masked;
    masked.setClip({0, 0, 1, 1});
    masked.text(glyph, {0, 0}, glm::vec4(1));
    masked.image({0, 0, 1, 1}, {white}, glm::vec4(1));
    drawUi(masked, view, glm::vec2(pixel));
    masked.clear();
    masked.setClip({0, 0, 1, 1});
    masked.image({0, 0, 1, 1}, {white}, glm::vec4(1));
    drawUi(masked, view, glm::vec2(pixel));
    alternating.setClip({0, 0, 1, 1});
    for (bool plain : {true, false, true})
        alternating.image({0, 0, 1, 1}, {plain ? nullptr : white}, glm::vec4(1));
    drawUi(alternating, view, glm::vec2(pixel));
    drawTint(list.environment.screenTint, pixel);
    glFinish();
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    depthOwed = false;
    stats = {};
    log.clear();
    program = nullptr;
    material = nullptr;
}

Renderer::Renderer() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0;
    if (version) std::sscanf(version, "OpenGL ES %d", &major);
    if (major < 3)
        throw std::runtime_error(
            fmt::format("OpenGL ES 3.0 is needed; the driver offers '{}'", version ? version : "nothing"));
    impl_ = std::make_unique<Impl>();
    // Programs are built when first drawn with: a build is quick, and most content draws with a few.
}

Renderer::~Renderer() = default;

void Renderer::render(const DrawList& list, glm::ivec2 targetPixels) {
    Impl& d = *impl_;
    if (++d.frame % 60 == 0) {
        d.releaseUnusedFilePictures();
        d.releaseIdleBatches();
    }
    d.drawsUnflushed = 0;
    d.trianglesUnflushed = 0;
    d.stats = {};
    d.log.clear();
    d.program = nullptr;
    d.material = nullptr;
    glm::ivec2 drawn = targetPixels;
    GLint target = 0;
    bool scaled = d.renderSize.x > 0 && d.renderSize.y > 0 &&
                  (d.renderSize.x < targetPixels.x || d.renderSize.y < targetPixels.y);
    if (scaled) {
        // Keep the target's shape within the asked size.
        float k = std::min(float(d.renderSize.x) / targetPixels.x, float(d.renderSize.y) / targetPixels.y);
        drawn = glm::max(glm::ivec2(glm::vec2(targetPixels) * k), glm::ivec2(1));
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
        if (d.scaledSize != drawn) {
            if (!d.scaledFbo) {
                glGenFramebuffers(1, &d.scaledFbo);
                glGenRenderbuffers(2, d.scaledBuffers);
            }
            glBindRenderbuffer(GL_RENDERBUFFER, d.scaledBuffers[0]);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, drawn.x, drawn.y);
            glBindRenderbuffer(GL_RENDERBUFFER, d.scaledBuffers[1]);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, drawn.x, drawn.y);
            glBindFramebuffer(GL_FRAMEBUFFER, d.scaledFbo);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                      d.scaledBuffers[0]);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                      d.scaledBuffers[1]);
            d.scaledSize = drawn;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, d.scaledFbo);
    }
    // The tint darkens the cameras' picture, not the interface drawn over it.
    bool tinted = false;
    for (const auto& pass : list.passes) {
        if (pass.ui && !tinted) {
            d.drawTint(list.environment.screenTint, drawn);
            tinted = true;
        }
        d.drawPass(list, pass, drawn);
    }
    if (!tinted) d.drawTint(list.environment.screenTint, drawn);
    glDepthMask(GL_TRUE);
    if (scaled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, d.scaledFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(target));
        glDisable(GL_SCISSOR_TEST);
        glBlitFramebuffer(0, 0, drawn.x, drawn.y, 0, 0, targetPixels.x, targetPixels.y, GL_COLOR_BUFFER_BIT,
                          GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    }
}

void Renderer::setRenderSize(glm::ivec2 pixels) { impl_->renderSize = glm::max(pixels, glm::ivec2(0)); }

const RenderStats& Renderer::stats() const { return impl_->stats; }

void Renderer::setDrawLog(bool on) {
    impl_->logging = on;
    impl_->log.clear();
}

const std::vector<DrawnEntry>& Renderer::drawLog() const { return impl_->log; }

void Renderer::warm(const Texture& texture) { impl_->bind(&texture, 0); }

void Renderer::warmUp() { impl_->warmUp(); }

int Renderer::filePicturesOnGpu() const {
    return int(std::count_if(impl_->filePictures.begin(), impl_->filePictures.end(), [](const auto& weak) {
        auto g = weak.lock();
        return g && g->size != glm::ivec2(0);
    }));
}

void Renderer::warm(const Material& material) {
    impl_->shaders.program(material.shader(), false);
    for (const auto& [name, value] : material.properties())
        if (auto* t = std::get_if<std::shared_ptr<Texture>>(&value); t && *t) impl_->bind(t->get(), 0);
}

void Renderer::setInstancing(bool on) { impl_->instancing = on; }

void Renderer::submit() {
    Impl& d = *impl_;
    if (d.softwareDriver) {
        auto now = std::chrono::steady_clock::now();
        if (d.lastSubmit != std::chrono::steady_clock::time_point{})
            d.handOver.framed(std::chrono::duration<double>(now - d.lastSubmit).count());
        d.lastSubmit = now;
    }
    if (d.frameDone) glDeleteSync(d.frameDone);
    d.frameDone = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

void Renderer::awaitFrameBefore() {
    Impl& d = *impl_;
    if (!d.frameDone) return;
    // Only the frame's own work: a present or an upload queued after it goes on.
    constexpr GLuint64 kSecond = 1'000'000'000;
    while (glClientWaitSync(d.frameDone, GL_SYNC_FLUSH_COMMANDS_BIT, kSecond) == GL_TIMEOUT_EXPIRED) {
    }
    glDeleteSync(d.frameDone);
    d.frameDone = nullptr;
}

void Renderer::finish() { glFinish(); }

std::string Renderer::describe() const {
    auto text = [](GLenum what) {
        const char* s = reinterpret_cast<const char*>(glGetString(what));
        return std::string(s ? s : "?");
    };
    return text(GL_RENDERER) + ", " + text(GL_VERSION);
}

Image Renderer::readPixels(glm::ivec2 size) const {
    Image image{size, std::vector<uint8_t>(size_t(size.x) * size.y * 4)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL rows run bottom to top.
    size_t row = size_t(size.x) * 4;
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(image.rgba.begin() + y * row, image.rgba.begin() + (y + 1) * row,
                         image.rgba.begin() + (size.y - 1 - y) * row);
    return image;
}

Image Renderer::renderToImage(const DrawList& list, glm::ivec2 size) {
    size = glm::clamp(size, glm::ivec2(1), glm::ivec2(8192));
    GLuint fbo = 0, buffers[2] = {0, 0};
    glGenFramebuffers(1, &fbo);
    glGenRenderbuffers(2, buffers);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffers[1]);
    Image image;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        // A clear owed to the window's depth is not this picture's: it stays owed there.
        const bool owed = std::exchange(impl_->depthOwed, false);
        render(list, size);
        impl_->depthOwed = owed;
        image = readPixels(size);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(2, buffers);
    glDeleteFramebuffers(1, &fbo);
    if (image.rgba.empty())
        throw std::runtime_error(fmt::format("cannot draw a {} × {} picture", size.x, size.y));
    return image;
}

glm::u8vec4 Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= size.x || y >= size.y) return glm::u8vec4(0);
    const uint8_t* p = rgba.data() + (size_t(y) * size.x + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Renderer::savePng(const Image& image, const std::string& path) {
    if (!stbi_write_png(path.c_str(), image.size.x, image.size.y, 4, image.rgba.data(), image.size.x * 4))
        throw std::runtime_error(fmt::format("{}: cannot write picture", path));
}
