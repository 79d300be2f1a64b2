// The editing host of road segments: opens a compiled segment in a headless
// world, as a level editor would, on one object carrying the segment editor,
// builds its proxy tree, lets the editing behaviours act on it frame by frame
// and writes the result back as a segment file. The game is not playing while
// a host is open. What the editor view would show is drawn into a picture.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

class SceneObject;
class SegmentGeneratorEditorBehavior;
class DataSerializableArrayBehavior;
class DataSerializableProxyBehavior;
class PlebObstacle;
class ObstacleComponent;
class SpawnManager;

class RoadEditHost {
public:
    /// Needs a current world; `content` is the content folder whose scenes
    /// name the obstacle and coin templates (empty: none are known).
    explicit RoadEditHost(const std::string& content = {});
    ~RoadEditHost();
    RoadEditHost(const RoadEditHost&) = delete;
    RoadEditHost& operator=(const RoadEditHost&) = delete;

    /// Opens a segment file under the object `name` and builds its tree; false
    /// (with `error`) when the bytes are no segment.
    bool open(std::span<const uint8_t> bytes, const std::string& name, std::string& error);
    /// Runs `count` editing frames: every behaviour's frame, late and mark steps.
    void frames(int count);
    /// The segment as a file. An explicit save first lets the groups capture
    /// their content; nullopt when the record cannot be encoded.
    std::optional<std::vector<uint8_t>> save(bool explicitSave);

    // Edits a user would make in the editor view; false with `error` when the target is missing.
    /// Lays scheme `scheme`'s obstacles out (0-based) and moves obstacle `index` to `to` (local);
    /// a `to` that is not finite is refused.
    bool moveObstacle(int scheme, int index, glm::vec3 to, std::string& error);
    /// Moves enemy placement `enemy` of scheme `scheme` (both 0-based, the road file's order) to
    /// end up `at` along its track, and to appear at `exit` (when given; else as far from `at` as
    /// before). The next frame lays it there, on the road as the game will run it.
    bool moveEnemy(int scheme, int enemy, float at, std::optional<float> exit, std::string& error);
    /// Gives scheme proxy `from` the number `to`; the array renumbers at the next frame.
    bool renumberScheme(int from, int to, std::string& error);
    /// A coin line of `count` coins (1 … `kMostCoins`) along a curve through `points`, in scheme
    /// `scheme`; false with `error` for a count outside that range or a point that is not finite.
    bool layCoins(int scheme, int count, const std::vector<glm::vec3>& points, std::string& error);
    /// The longest coin line laid: a piece holds a few dozen coins to a line.
    static constexpr int kMostCoins = 500;
    /// What `editRunnerPoint` does to a road-runner point: the editor's buttons.
    enum class RunnerEdit { PathStart, PathAdd, PathRemove, Show, Hide };
    /// Presses `edit` on road-runner point `point` (0-based, in the order the scheme holds them) of
    /// scheme `scheme`; false with `error` when either is missing or the button can do nothing.
    bool editRunnerPoint(int scheme, int point, RunnerEdit edit, std::string& error);
    /// The scheme's road-runner points, in the order it holds them; none for a missing scheme.
    std::vector<PlebObstacle*> runnerPoints(int scheme) const;
    /// Presses the obstacle-group button `button` (the group's operation of that name, such as
    /// "CreateCoinSpline") on scheme `scheme`; false with `error` for a missing scheme or a name
    /// that is no such button.
    bool pressGroupButton(int scheme, const std::string& button, std::string& error);
    /// The names `pressGroupButton` takes, in the editor's order.
    static const std::vector<std::string>& groupButtons();
    /// Presses an editing aid of a laid obstacle's chain animation (scheme and obstacle from 0):
    /// "AddMultiAnimListObj", "AddMultiAnimListAnim" or "CheckMultAnim".
    bool pressChainAid(int scheme, int obstacle, const std::string& aid, std::string& error);
    /// The clips step `step` of a laid obstacle's chain may play, "空" (none) first.
    std::optional<std::vector<std::string>> chainClips(int scheme, int obstacle, int step,
                                                       std::string& error);
    /// Tries the chain of obstacle `from` on the obstacles `to` of the same scheme: they take its trigger
    /// and steps, and so does every obstacle of its template when its chain starts.
    bool tryOutChain(int scheme, int from, const std::vector<int>& to, std::string& error);
    /// Puts a new clip (the clip defaults) at `at` in the clip sequence of broken-line obstacle `obstacle`,
    /// or takes the clip at `at` out; false with `error` for an obstacle of another kind or a place
    /// the sequence does not have.
    bool addLineClip(int scheme, int obstacle, int at, std::string& error);
    bool removeLineClip(int scheme, int obstacle, int at, std::string& error);
    /// Starts two-point or curve mover `obstacle` by keyframe: its clip is due `time` seconds after it
    /// starts, against a runner at `playerSpeed`; the next frame places where it meets the runner.
    /// False with `error` for another kind of obstacle or timings that are no finite numbers.
    bool startByKeyframe(int scheme, int obstacle, float time, float playerSpeed, std::string& error);
    /// What a road object placed with this piece holds: the objects below it once its model is built,
    /// and those left when the model is taken down again, in the order they stand.
    struct ModelTeardown {
        std::vector<std::string> built, left;
        bool editorOnAgain = false;  ///< the piece's editor is switched back on
    };
    /// Builds the road model of the piece as saved now on a road object of its own, takes it down
    /// and removes that object; the piece itself is left as it is.
    ModelTeardown buildAndTearDownModel();
    /// What the light-map baking tool makes of the piece: each track of its static model with the
    /// chunks laid on it, whether the editable chunks were put away meanwhile, and what stood on
    /// the piece once the tool saved it and cleared the model.
    struct BakedModel {
        std::vector<std::string> tracks;  ///< "track1: chunk1 chunk2 ..."
        bool chunksOff = false;
        std::vector<std::string> left;
    };
    /// Builds the piece's static model for baking its light maps, saves the piece and takes the
    /// model down again; the piece's editing objects are then laid out afresh.
    BakedModel bakeRoadModel();
    /// A node of a road object's remade path: its name and world position.
    struct SplineNode {
        std::string name;
        glm::vec3 position{0};
    };
    /// Builds the road model of the piece as saved now on a road object of its own, lays the piece's
    /// Hermite curve through its first track's points over `duration` units of time, remakes the
    /// object's path from that curve, as the editor's button does, and removes the object again;
    /// the piece itself is left as it is. False with `error` for a duration that is not finite or
    /// too short to make two nodes, or a piece without a track.
    bool remakeSplineNodes(float duration, std::vector<SplineNode>& nodes, std::string& error);
    /// Turns the distance marks on, every `spacing` units.
    void showDistanceMarks(float spacing);

    /// Lays every scheme's obstacles out again, as the editor shows them after a save.
    void layOut();

    /// The marks of the last frame, drawn from above into a PNG.
    static bool shot(const std::string& path, int width = 540, int height = 960);

    SegmentGeneratorEditorBehavior* editor() const;
    /// The length of track `pathId` (from 1) through the piece; 0 when the piece has no such track.
    float trackLength(int pathId) const;
    DataSerializableArrayBehavior* schemes() const;
    /// Store requests made through `editorEvent` since opening.
    int storeRequests() const { return storeRequests_; }

private:
    DataSerializableProxyBehavior* scheme(int index, std::string& error) const;
    /// Lays the scheme's obstacles out and gives obstacle `obstacle`; null with `error` when missing.
    ObstacleComponent* laidObstacle(int scheme, int obstacle, std::string& error) const;
    /// A laid broken-line obstacle; null with `error` for a missing one or one of another kind.
    ObstacleComponent* lineObstacle(int scheme, int obstacle, std::string& error) const;
    void makePool(const std::string& content);
    /// A road object built from the piece as saved now, as a scene places it; null without a piece.
    SceneObject* placeRoadModel() const;

    SceneObject* root_ = nullptr;
    SceneObject* managers_ = nullptr;
    int storeRequests_ = 0;
};
