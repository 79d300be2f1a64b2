/*
 * Runs script lines against a live game and measures each step. Commands and probes land in name
 * tables at start-up; `run` then takes the lines in order, looks up the first word and hands the
 * line to its command, which moves the game on through `wait` and `step`. `step` feeds the
 * counters that `takeStats` prints and mostly resets. Failures travel as DriveError, and `run`
 * puts the script line in front of the message.
 */
#include "driver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numeric>

#include <sys/resource.h>
#include <ctime>
#include <fstream>
#include <limits>

#include <fmt/core.h>

#include "app/game_app.h"
#include "engine/audio/audio.h"
#include "engine/canvas/canvas.h"
#include "engine/core/fault.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/platform/window.h"
#include "engine/scene/world.h"
#include "run/core/runner/character_control.h"

// The table lives inside the function because registrars run during static initialization, whose
// order across source files is not fixed; the first caller builds it.
std::map<std::string, Driver::Entry>& Driver::commands() {
    static std::map<std::string, Entry> table;
    return table;
}

std::map<std::string, Driver::Probe>& Driver::probes() {
    static std::map<std::string, Probe> table;
    return table;
}

// Two commands or probes of one name would leave one of them silently unreachable.
[[noreturn]] static void twoOfOneName(const char* what, const std::string& name) {
    // Prints and aborts rather than throws: registration runs before `main`, where nothing could
    // catch an exception and report it.
    std::fprintf(stderr, "drive: two %s named %s\n", what, name.c_str());
    std::abort();
}

void Driver::addCommand(const std::string& name, std::string usage, Command command) {
    // `try_emplace` keeps the first entry and reports false for a second one. "include" and
    // "repeat" are not in this table; `run` handles them before its lookup, so a command added
    // under either name would never be called.
    if (!commands().try_emplace(name, std::move(usage), std::move(command)).second)
        twoOfOneName("commands", name);
}

void Driver::addProbe(const std::string& name, Probe probe) {
    if (!probes().try_emplace(name, std::move(probe)).second) twoOfOneName("probes", name);
}

// The + 1 turns seed 0 into state 1; a xorshift state of 0 would yield nothing but zeros.
Driver::Driver(GameApp& game, uint64_t seed) : game_(game), seed_(seed), random_(seed * 2654435761u + 1) {}

// `word` checks the index first, so the message can use `line.words[index]` without a check of its
// own.
double Driver::number(const ScriptLine& line, size_t index) {
    auto value = text::parseDouble(word(line, index));
    if (!value) throw DriveError("'" + line.words[index] + "' is not a number");
    return *value;
}

std::vector<std::string> Driver::usages() {
    std::vector<std::string> out;
    for (const auto& [name, entry] : commands()) out.push_back(entry.usage);
    return out;
}

const std::string& Driver::word(const ScriptLine& line, size_t index) {
    if (index >= line.words.size()) throw DriveError("'" + line.words[0] + "' needs more arguments");
    return line.words[index];
}

// Lines are counted as they are executed, across includes and rounds; the include and repeat lines
// themselves are not counted. For a line, then `repeat 2 F` with three lines in F, then another
// line, the count ends at 8. Resuming after 5 passes over the first line, the whole first round
// and one line of the second.
void Driver::run(const std::vector<ScriptLine>& lines) {
    for (const ScriptLine& line : lines) {
        const std::string& name = line.words[0];
        try {
            // "include FILE" runs another script here, "repeat N FILE" runs it N times.
            if (name == "include" || name == "repeat") {
                // Stops a script that includes itself with an error before the recursion uses up
                // the stack.
                if (includeDepth_ > 16) throw DriveError("include nests too deep");
                const bool repeated = name == "repeat";
                // The count is cut to a whole number: 2.9 gives two rounds, and zero or less gives
                // none.
                const int times = repeated ? static_cast<int>(number(line, 1)) : 1;
                // A relative path starts at the folder of the script that names it, not at the
                // working directory; an absolute path replaces that folder.
                auto path = std::filesystem::path(line.file).parent_path() / word(line, repeated ? 2 : 1);
                const std::vector<ScriptLine> script = readScript(path.string());
                ++includeDepth_;
                for (int i = 0; i < times; ++i) run(script);
                --includeDepth_;
                continue;
            }
            // Lines the program carried out before its restart are passed over; the
            // host's settings are not the program's, so they hold on.
            const bool passOver = linesDone_ < resumeAfter_;
            // Counted before the command runs, so a `restart`, which leaves by throwing, is
            // already among the lines done and is not carried out again after the relaunch.
            ++linesDone_;
            if (passOver && name != "advert") continue;
            auto found = commands().find(name);
            if (found == commands().end()) {
                std::string known;
                for (const auto& [n, entry] : commands()) known += " " + n;
                throw DriveError("unknown command '" + name + "'; known:" + known + " include repeat");
            }
            found->second.command(*this, line);
            if (Faults::count() > 0)
                throw DriveError(std::to_string(Faults::count()) + " fault(s) in the game");
            if (reloadSave_) {
                std::string lost;
                for (const std::string& what : game_.reloadSave()) lost += "\n  " + what;
                if (!lost.empty()) throw DriveError("the save did not come back as it was written:" + lost);
            }
        } catch (const DriveError& error) {
            // An error from an included script already names its own line.
            std::string message = error.what();
            if (message.find(".play:") != std::string::npos || message.rfind(line.file, 0) == 0) throw;
            throw DriveError(line.where() + message);
        } catch (const std::exception& error) {
            // Other standard exceptions become DriveErrors that carry their line, so enclosing
            // scripts can recognize them. RestartRequest does not derive from std::exception and
            // passes through both handlers to the caller of `run`.
            throw DriveError(line.where() + error.what());
        }
    }
}

namespace {
// Set while the program starts up, before `main`: the launch that the first picture is timed from.
const auto kLaunch = std::chrono::steady_clock::now();

/// Steps between two readings of the resident size's parts.
constexpr int kSampleSteps = 30;

/// The resident size now, in MiB: its highest so far, its anonymous part (heap, stacks, the
/// driver's copies of buffers and pictures) and the part mapped from files (code, fonts).
struct Resident {
    double peak = 0, anon = 0, file = 0;
};

// Takes the figures from the Linux process status, which gives them in KiB: 204800 becomes 200
// MiB. If the file cannot be read, all three stay 0.
Resident resident() {
    Resident r;
    std::ifstream status("/proc/self/status");
    std::string name;
    double kib = 0;
    while (status >> name) {
        if (name == "VmHWM:" || name == "RssAnon:" || name == "RssFile:") {
            status >> kib;
            (name == "VmHWM:" ? r.peak : name == "RssAnon:" ? r.anon : r.file) = kib / 1024.0;
        }
        // Drops the rest of the line, read or not, so that the next word extracted is again a
        // label.
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return r;
}

double seconds(const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; }

/// Processor seconds of the whole program (every thread, the driver's among them).
double programCpu() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Processor seconds of the calling thread.
double threadCpu() {
    timespec t{};
    // This clock stands still while the thread sleeps or waits, so it shows work done rather than
    // time passed.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
}  // namespace

// The marks only ever rise, and a peak that comes and goes between two readings is missed.
void Driver::sampleResident() {
    const Resident now = resident();
    anonPeakMib_ = std::max(anonPeakMib_, now.anon);
    filePeakMib_ = std::max(filePeakMib_, now.file);
}

void Driver::step() {
    // Goes over a copy of the map, so a hook may add or remove hooks, even itself. Such a change
    // counts from the next step; a hook removed during this pass still runs in it.
    for (auto& [name, hook] : std::map(everyStep_)) hook();
    // The counter starts at 0, so the first step samples, then steps 31, 61 and so on.
    if (--stepsToSample_ <= 0) {
        sampleResident();
        stepsToSample_ = kSampleSteps;
    }
    // Both clocks start after the hooks and the sampling, so their cost stays out of the game's
    // figures.
    const double cpuBegin = threadCpu();
    auto begin = std::chrono::steady_clock::now();
    bool going = game_.step();
    double micros =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
    stepCpuSeconds_ += threadCpu() - cpuBegin;
    if (mixing_) {
        // The memory device plays only what is asked of it: every step's share, from the launch on.
        const float peak = Audio::render(Time::kStep);
        mix_.peak = std::max(mix_.peak, peak);
        mix_.full += peak >= 1.0f ? 1 : 0;
        ++mix_.steps;
    }
    if (game_.options().draw) {
        // Takes the drawing out of the wall time: a step of 5200 µs with a 4.5 ms frame leaves 700
        // µs. The processor time above keeps its drawing share.
        micros -= game_.lastFrameMs() * 1000;
        frameMillis_.push_back(game_.lastFrameMs());
        drawsMax_ = std::max(drawsMax_, game_.lastDraws());
        trianglesMax_ = std::max(trianglesMax_, game_.lastTriangles());
        if (firstPictureMs_ < 0 && game_.lastDraws() > 1)  // more than the sky: the loading screen
            firstPictureMs_ =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kLaunch).count();
        // The runner answers a swipe in the step that reads it; that step's frame shows it.
        if (!swipeStep_ && CharacterControl::swipeStep == Time::steps()) {
            // One swipe is followed at a time; another read while this one waits for its frame is
            // not measured.
            swipeStep_ = Time::steps();
            swipePresents_ = game_.presents();
        }
        if (swipeStep_ && game_.shownStep() >= swipeStep_) {
            // With 100 frames presented at the swipe's step and 102 once that step is shown, 2 is
            // stored.
            swipeFrames_.push_back(int(game_.presents() - swipePresents_));
            swipeStep_ = 0;
        }
    }
    // The two timings are taken separately, so the difference could fall just below zero; it is
    // held at 0. The figures are stored before the checks below, so a failing step still counts.
    stepMicros_.push_back(std::max(0.0, micros));
    if (!going) throw DriveError("the game ended");
    if (Faults::count() > 0) throw DriveError(std::to_string(Faults::count()) + " fault(s) in the game");
}

void Driver::wait(double seconds) {
    // Rounds to the nearest step: 2.6 steps' worth runs three, and zero or a negative time still
    // runs one.
    int steps = std::max(1, static_cast<int>(std::lround(seconds / Time::kStep)));
    for (int i = 0; i < steps; ++i) step();
}

glm::ivec2 Driver::windowPixels() const {
    Window* window = game_.window();
    // Without a window the size is three quarters of the 720 x 1280 design, which keeps its
    // proportions.
    return window ? window->pixelSize() : glm::ivec2(540, 960);
}

glm::vec2 Driver::toPixels(glm::vec2 design) const {
    // The canvas's screen size is shared state, so this const method does change something outside
    // the driver.
    Canvas::setScreenPixels(windowPixels());
    return Canvas::designToPixels(design);
}

// A full name wins over a prefix. Otherwise the name is cut after its first dot: "homes.paid.2"
// asks the probe "homes." with "paid.2". A prefix must therefore hold no dot but its last.
std::string Driver::probe(const std::string& what) {
    auto exact = probes().find(what);
    if (exact != probes().end()) {
        if (auto value = exact->second(*this, {})) return *value;
        throw DriveError("'" + what + "' has no value now");
    }
    auto dot = what.find('.');
    if (dot != std::string::npos) {
        auto prefix = probes().find(what.substr(0, dot + 1));
        if (prefix != probes().end()) {
            if (auto value = prefix->second(*this, what.substr(dot + 1))) return *value;
            throw DriveError("'" + what + "' has no value now");
        }
    }
    std::string known;
    for (const auto& [name, probe] : probes()) known += " " + name;
    throw DriveError("no value named '" + what + "'; known:" + known);
}

uint32_t Driver::nextRandom() {
    // xorshift64*: the monkey's own stream, so scripted input never shifts the game's numbers.
    random_ ^= random_ >> 12;
    random_ ^= random_ << 25;
    random_ ^= random_ >> 27;
    // Returns the upper half of the product, whose bits are better mixed than the low ones.
    return static_cast<uint32_t>((random_ * 2685821657736338717ull) >> 32);
}

void Driver::everyStep(std::string name, std::function<void()> hook) {
    // A second hook under the same name replaces the first, unlike commands and probes, where a
    // repeated name aborts.
    everyStep_[std::move(name)] = std::move(hook);
}

void Driver::stopEveryStep(const std::string& name) { everyStep_.erase(name); }

std::vector<Driver::TappableSource>& Driver::tappableSources() {
    static std::vector<TappableSource> sources;
    return sources;
}

std::vector<Driver::StatePart>& Driver::statePartList() {
    static std::vector<StatePart> parts;
    return parts;
}

void Driver::addStatePart(StatePart part) { statePartList().push_back(std::move(part)); }

void Driver::addTappables(TappableSource source) { tappableSources().push_back(std::move(source)); }

std::vector<Driver::Tappable> Driver::tappables() {
    std::vector<Tappable> all;
    for (auto& source : tappableSources()) source(*this, all);
    return all;
}

glm::vec2 Driver::tapTarget(Driver& driver, const std::string& name) {
    // Remembers a match that cannot be tapped while the search goes on, since a later object of
    // the same name or caption may be reachable. It points into `all`, which must outlive it.
    const Tappable* hidden = nullptr;
    auto all = driver.tappables();
    for (const Tappable& t : all) {
        if (t.name != name && t.caption != name) continue;
        if (t.visible && !t.covered) return t.at;
        hidden = &t;
    }
    if (hidden) throw DriveError("'" + name + "' is " + (hidden->visible ? "covered" : "hidden"));
    throw DriveError("nothing named or showing '" + name + "' can be tapped (see `tree`)");
}

namespace {

// Picks the nearest rank from a sorted copy, leaving the caller's order alone. For five values and
// share 0.5, 0.5 * 4 + 0.5 = 2.5 is cut to index 2, the middle one.
double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t index = std::min(values.size() - 1, static_cast<size_t>(share * double(values.size() - 1) + 0.5));
    return values[index];
}

}  // namespace

// Reading the figures also starts a new period, so two callers would split them between each
// other. The memory peaks and the first picture's time last for the whole program.
std::string Driver::takeStats() {
    double mean = stepMicros_.empty() ? 0
                                      : std::accumulate(stepMicros_.begin(), stepMicros_.end(), 0.0) /
                                            double(stepMicros_.size());
    sampleResident();
    const Resident now = resident();
    const double cpu = programCpu(), mainCpu = threadCpu();
    // At least 1, so that a call before any step does not divide by zero.
    const double steps = std::max<double>(1, double(stepMicros_.size()));
    // -1 tells "no swipe was measured" apart from a swipe shown at once, which gives 0.
    const int swipeMax =
        swipeFrames_.empty() ? -1 : *std::max_element(swipeFrames_.begin(), swipeFrames_.end());
    std::string line = fmt::format(
        "{{\"steps\":{},\"step_us_mean\":{:.1f},\"frame_ms_p50\":{:.2f},\"frame_ms_p99\":{:.2f},"
        "\"frame_ms_max\":{:.2f},\"draws_max\":{},\"triangles_max\":{},\"objects\":{},\"peak_mib\":{:.1f},"
        "\"anon_mib\":{:.1f},\"file_mib\":{:.1f},\"anon_peak_mib\":{:.1f},\"file_peak_mib\":{:.1f},"
        "\"step_cpu_us_mean\":{:.1f},\"cpu_ms_step\":{:.2f},\"main_cpu_ms_step\":{:.2f},\"swipes\":{},"
        "\"swipe_frames_max\":{},"
        "\"faults\":{},\"first_picture_ms\":{:.0f}}}",
        stepMicros_.size(), mean, percentile(frameMillis_, 0.5), percentile(frameMillis_, 0.99),
        percentile(frameMillis_, 1.0), drawsMax_, trianglesMax_, game_.world().objectCount(), now.peak,
        now.anon, now.file, anonPeakMib_, filePeakMib_, stepCpuSeconds_ * 1e6 / steps,
        (cpu - cpuAtStats_) * 1000 / steps, (mainCpu - mainCpuAtStats_) * 1000 / steps, swipeFrames_.size(),
        swipeMax, Faults::count(), firstPictureMs_);
    // The processor clocks run on, so their readings are kept as the base of the next difference.
    // The first call, with a base of 0, covers everything since launch.
    cpuAtStats_ = cpu;
    stepCpuSeconds_ = 0;
    mainCpuAtStats_ = mainCpu;
    stepMicros_.clear();
    frameMillis_.clear();
    swipeFrames_.clear();
    drawsMax_ = trianglesMax_ = 0;
    return line;
}
