// The scripted player: runs script commands against a real game, as fast as
// it can. Commands and printable values register themselves from their own
// files (commands_*.cpp, probes_*.cpp), so a new one edits no shared list.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "script.h"

class GameApp;

/// A command that cannot be carried out; the driver adds the script line.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Thrown by `restart`: the program ends and starts again on the same save,
/// resuming the script after the line that asked for it.
struct RestartRequest {
    int linesDone = 0;     ///< Script lines carried out, the restart among them.
    int64_t calendar = 0;  ///< The calendar at the restart; the new launch goes on from it.
    std::string kept;      ///< The values of `keep`, "NAME=VALUE ...", handed to the new launch.
    std::string lose;      ///< A file of the save folder removed between the two launches; empty for none.
    /// Damage done to the save between the launches: SQL run on the file, or
    /// "garble" for bytes written over its head.
    std::vector<std::string> damage;
    std::string
        disk;  ///< The disk under the next launch ("full"...), given back by `disk fine`; empty: fine.
    std::string
        lock;  ///< "fails" (the folder cannot be locked) or "held" (by another copy) at the next launch.
    std::string refused;  ///< The next launch must be refused with a message holding this word.
    bool cut = false;     ///< The power went: the next launch finds the save as it was last synced.
};

/// Sets the disk under the save: "fine", "full", "readonly" or "unreadable";
/// false for another word. The first call (before the game opens its save)
/// puts the failing disk under every file the save opens.
bool setDiskFault(const std::string& fault);
/// The power goes now: nothing the game writes from here on counts (see FaultyDisk).
void cutPower();
/// Leaves the save's files as the disk held them at their last syncs.
void landCut();
/// The SQL that damages WHAT of the open save as HOW says (see `restart` in
/// commands_setup.cpp), for the file once the game is gone.
std::string saveDamage(const std::string& what, const std::string& how);

/// The environment variable that hands kept values to a restarted program.
inline constexpr const char* kKeptVariable = "RIPPLE_DRIVE_KEPT";

class Driver {
public:
    using Command = std::function<void(Driver&, const ScriptLine&)>;
    /// Answers a value by name; `argument` is what follows a prefix ("item." -> "2").
    /// Nothing means the value does not exist now.
    using Probe = std::function<std::optional<std::string>(Driver&, const std::string& argument)>;

    /// `name` is the first word of a line; `usage` names its arguments for messages.
    static void addCommand(const std::string& name, std::string usage, Command command);
    /// A name ending in '.' is a prefix: "item." answers "item.2".
    static void addProbe(const std::string& name, Probe probe);
    /// Every command's usage, in order of names.
    static std::vector<std::string> usages();

    /// Something on screen that `tap NAME` can reach and `tree` lists.
    struct Tappable {
        std::string name;     ///< Object name.
        std::string caption;  ///< Its text, if any.
        glm::vec2 at{0};      ///< Centre, design units.
        bool visible = true;
        bool covered = false;  ///< Something above it takes the pointer there.
    };
    using TappableSource = std::function<void(Driver&, std::vector<Tappable>&)>;
    static void addTappables(TappableSource source);
    /// Text that `hash` takes in besides the scene tree: values a replay must
    /// reproduce that live outside scene objects (run values, game values).
    using StatePart = std::function<std::string(Driver&)>;
    static void addStatePart(StatePart part);
    static const std::vector<StatePart>& stateParts() { return statePartList(); }
    std::vector<Tappable> tappables();
    /// Where `tap NAME` presses: the object named so, or showing that caption.
    /// Throws when it is missing, hidden or covered.
    static glm::vec2 tapTarget(Driver& driver, const std::string& name);

    /// Step and frame figures since the last call, as one JSON line.
    std::string takeStats();
    /// The most draws of a frame since the last `takeStats` (0 when nothing is drawn).
    int drawsMax() const { return drawsMax_; }

    explicit Driver(GameApp& game, uint64_t seed);
    /// Takes the resident size's parts into their highest marks.
    void sampleResident();

    /// Runs every line; throws DriveError naming the line that failed.
    void run(const std::vector<ScriptLine>& lines);
    /// After a restart: the first `lines` script lines were carried out by the
    /// program before; they are passed over, except the host settings (`advert`).
    void resumeAfter(int lines) { resumeAfter_ = lines; }
    int linesDone() const { return linesDone_; }
    /// After each command the save is written and read back from its file, as a
    /// launch reads it; a value that does not come back as it was fails the line.
    void reloadSaveEachCommand() { reloadSave_ = true; }

    GameApp& game() { return game_; }
    /// Runs steps for `seconds` of unscaled time (at least one step).
    void wait(double seconds);
    /// Runs one step; fails on a fault or when the game ends.
    void step();
    /// Design units (720 x 1280, origin centre, y up) to window pixels.
    glm::vec2 toPixels(glm::vec2 design) const;
    glm::ivec2 windowPixels() const;
    /// The value of `what`, or a DriveError listing the known names.
    std::string probe(const std::string& what);
    /// The random numbers of scripted input (monkey), separate from the game's.
    uint32_t nextRandom();
    /// The seed the script's random numbers came from (`--seed`).
    uint64_t seed() const { return seed_; }
    /// The loudness of the mix since `mix on`: with --mix the game's sound plays
    /// into memory, and each step's share of it is mixed and measured.
    struct MixMeter {
        float peak = 0;  ///< loudest sample, 1 is full scale
        int full = 0;    ///< steps whose mix reached full scale
        int steps = 0;
    };
    void measureMix() { mixing_ = true; }
    bool mixing() const { return mixing_; }
    MixMeter& mix() { return mix_; }
    /// Called once a step, before the step (the autopilot and held input use it).
    void everyStep(std::string name, std::function<void()> hook);
    void stopEveryStep(const std::string& name);

    static double number(const ScriptLine& line, size_t index);
    static const std::string& word(const ScriptLine& line, size_t index);

private:
    struct Entry {
        std::string usage;
        Command command;
    };
    static std::map<std::string, Entry>& commands();
    static std::map<std::string, Probe>& probes();
    static std::vector<TappableSource>& tappableSources();
    static std::vector<StatePart>& statePartList();

    GameApp& game_;
    uint64_t seed_;
    uint64_t random_;
    std::map<std::string, std::function<void()>> everyStep_;
    bool mixing_ = false;
    MixMeter mix_;
    int includeDepth_ = 0;
    int resumeAfter_ = 0;
    bool reloadSave_ = false;
    int linesDone_ = 0;
    std::vector<double> stepMicros_;
    std::vector<double> frameMillis_;
    double firstPictureMs_ = -1;  ///< from launch to the first drawn frame; -1 until drawn
    int drawsMax_ = 0;
    int trianglesMax_ = 0;
    /// The resident size's two parts at their highest, sampled every `kSampleSteps` (MiB).
    double anonPeakMib_ = 0, filePeakMib_ = 0;
    int stepsToSample_ = 0;
    /// Processor seconds of the whole program and of the stepping thread at the last `takeStats`.
    double cpuAtStats_ = 0, mainCpuAtStats_ = 0;
    /// The stepping thread's processor seconds inside the game's steps since the last `takeStats`
    /// (with their drawing when the steps draw).
    double stepCpuSeconds_ = 0;
    /// The step that read the swipe waiting for its frame to be shown (0: none), and the
    /// frames shown by then.
    uint64_t swipeStep_ = 0, swipePresents_ = 0;
    std::vector<int> swipeFrames_;  ///< frames from a swipe's step to the one showing it
};

/// Registers at start-up: `static DriveRegistration r([] { Driver::addCommand(...); });`
struct DriveRegistration {
    explicit DriveRegistration(void (*registrar)()) { registrar(); }
};
