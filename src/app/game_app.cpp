#include "app/game_app.h"

#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include <fmt/core.h>

#include "engine/audio/audio.h"
#include "engine/canvas/canvas.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/templates.h"
#include "engine/net/http_client.h"
#include "engine/platform/host_desktop.h"
#include "engine/platform/input.h"
#include "engine/platform/input_queue.h"
#include "engine/platform/window.h"
#include "engine/render/backend/draw_list.h"
#include "engine/render/backend/renderer.h"
#include "engine/render/render_scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/save_store.h"
#include "foundation/developer_mode.h"
#include "foundation/developer_text.h"
#include "foundation/logs/log.h"
#include "foundation/logs/ui_log_collect.h"
#include "foundation/sorvik/sorvik_tool_view.h"
#include "foundation/tables/config_update_manager.h"
#include "road/format/xml_reader.h"
#include "run/core/game/game_control.h"
#include "ui/framework/loading_datas.h"
#include "ui/shop/host/iap_request.h"

namespace {

/// The scenes by build index: the loading screen, the menu with the hub, the
/// endless run, the level mode, and the level mode of boss wars.
const std::vector<std::string> kScenes = {"Loading", "Menu", "Endless", "Levels", "BossLevels"};

/// The gain over the whole mix (about -5 dB).
constexpr float kMixHeadroom = 0.55f;

/// Blocks from this size up get pages of their own, given back when freed, and the
/// heap gives back a free top past the other: glibc would otherwise raise both past
/// every large block freed (a picture decoded, the driver's copy of a buffer) and
/// keep their highest mark resident for the rest of the game, some 2 MiB in a run.
constexpr int kOwnPagesFrom = 256 << 10;
constexpr int kGiveBackPast = 512 << 10;

/// A host answer goes to the scene object it names, as a message by method
/// name. False while that object does not exist (the host tries again).
bool deliverHostMessage(const HostMessage& message) {
    SceneObject* target = SceneObject::find(message.object);
    if (!target) return false;
    if (message.argument.empty()) {
        target->sendMessage(message.method);
    } else {
        target->sendMessage(message.method, message.argument);
    }
    return true;
}

}  // namespace

std::optional<int64_t> parseCalendar(std::string_view text) {
    auto halves = text::split(text, 'T');
    if (halves.size() != 2) return std::nullopt;
    auto date = text::split(halves[0], '-');
    auto clock = text::split(halves[1], ':');
    if (date.size() != 3 || clock.size() < 2 || clock.size() > 3) return std::nullopt;
    CalendarTime when;
    auto year = text::parseInt(date[0]), month = text::parseInt(date[1]), day = text::parseInt(date[2]);
    auto hour = text::parseInt(clock[0]), minute = text::parseInt(clock[1]);
    auto second = clock.size() == 3 ? text::parseInt(clock[2]) : std::optional<int>(0);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    if (*month < 1 || *month > 12 || *day < 1 || *day > 31 || *hour < 0 || *hour > 23 || *minute < 0 ||
        *minute > 59 || *second < 0 || *second > 59)
        return std::nullopt;
    when.year = *year;
    when.month = *month;
    when.day = *day;
    when.hour = *hour;
    when.minute = *minute;
    when.second = *second;
    return Time::toSeconds(when);
}

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
    mallopt(M_TRIM_THRESHOLD, kGiveBackPast);
    if (options_.dataDir.empty()) options_.dataDir = defaultDataDir();
    if (options_.contentDir.empty()) options_.contentDir = defaultContentDir("/proc/self/exe");
    Console::setMinimumLevel(options_.developer ? LogLevel::Debug : LogLevel::Warning);
    Log::SetPrintLogTypes(options_.developer ? PrintLogLevel::ALL : PrintLogLevel::Error);
    content::setRoot(options_.contentDir);
    developer_mode::setEnabled(options_.developer);
    // Data files (camera settings, preloading lists) are read from the same package.
    XmlDataFile::setAssetRoot(options_.contentDir);
    applyOutsideSettings();
    UILogCollect::developerBuild = options_.developer;

    world_ = std::make_unique<World>();
    input_ = std::make_unique<InputQueue>();
    Input::reset();
    if (options_.seed) Random::seed(*options_.seed);
    GameControl::roadLevelOverride = options_.level;
    if (!options_.date.empty()) {
        auto seconds = parseCalendar(options_.date);
        if (!seconds)
            throw std::runtime_error("--date takes a time like 2027-01-05T10:00, not '" + options_.date +
                                     "'");
        Time::setCalendar(*seconds);
    }

    std::string refusal;
    save_ = SaveStore::open({.folder = options_.dataDir}, &refusal);
    if (!save_) throw std::runtime_error(refusal);
    if (save_->notice() != SaveNotice::None) Console::warning("{}", save_->noticeMessage());

    host_ = std::make_unique<DesktopHost>();
    host_->setReceiver(deliverHostMessage);
    IAPRequest::setHost(host_.get());
    http_ = std::make_unique<HttpClient>();

    {
        WindowOptions windowOptions;
        windowOptions.size = options_.size;
        windowOptions.headless = options_.headless;
        windowOptions.developer = options_.developer;
        windowOptions.vsync = !options_.headless;
        window_ = std::make_unique<Window>(windowOptions);
        renderer_ = std::make_unique<Renderer>();
        Console::debug("drawing with {}", renderer_->describe());
        // What the first scene's objects find the screen to be when they are made.
        RenderScene::setScreenSize(window_->pixelSize());
    }
    drawList_ = std::make_unique<DrawList>();
    // Sound only for a player at a screen; without a device the game runs silent all the same.
    // Every sound is levelled to play alone just under full scale; the master gain leaves
    // the headroom for music, a jingle and a handful of effects at once, so the mix never clips.
    Audio::setMasterVolume(kMixHeadroom);
    if (!options_.headless) Audio::open();

    wireSystems();
    // The interface, and over it the host's advert card while one shows.
    addDrawer([this](DrawList& list) {
        if (window_) Canvas::setScreenPixels(window_->pixelSize());
        Canvas::drawAll(list, host_->card() ? &*host_->card() : nullptr);
    });
    content::setSceneList(kScenes);
    Scenes::load(options_.scene);
}

void GameApp::applyOutsideSettings() {
    // What must not stand in the source comes from the environment; each is empty when unset.
    auto setting = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    ConfigUpdateManager::UPDATE_FIEL_URL_ROOT = setting("RIPPLE_CONFIG_SERVER");
    ConfigUpdateManager::certificateFile = setting("RIPPLE_CONFIG_CA");
    LoadingDatas::encryptKey = setting("RIPPLE_TABLE_KEY");
}

GameApp::~GameApp() {
    quit();
    IAPRequest::setHost(nullptr);
    // The world goes before the window, so components free GPU objects while a context exists.
    world_.reset();
    Audio::close();
    renderer_.reset();
    window_.reset();
}

void GameApp::wireSystems() {
    world_->addSystem(StepPhase::Input, "input", [this] {
        if (window_) Canvas::setScreenPixels(window_->pixelSize());
        save_->beginStep();
        Input::setBlocked(host_->blocksInput());
        Input::beginStep(*input_);
        host_->poll();
        http_->poll();
    });
    world_->addSystem(StepPhase::Save, "save", [this] { save_->commitStep(); });
    // The developer's tool view, made again in every scene (it is not kept across loads).
    if (options_.developer) world_->addSystem(StepPhase::Input, "toolView", [] { SorvikToolView::Show(); });
    // What the developer overlays pushed during the step, drawn once they all have.
    if (options_.developer)
        world_->addSystem(StepPhase::Visibility, "developerText", [] { DeveloperTextLayer::EndStep(); });
}

void GameApp::pumpWindow() {
    if (!window_) return;
    WindowChanges changes = window_->pump(*input_);
    // Cameras see the window's pixels, drawn or not, so visibility is the same either way.
    RenderScene::setScreenSize(window_->pixelSize());
    if (window_->minimised()) changes = window_->idleWhileMinimised(*input_);
    if (changes.closeRequested) quitRequested_ = true;
    if (changes.focusLost) {
        host_->onFocusChanged(false);
        world_->pause(true);
    }
    if (changes.focusGained) {
        host_->onFocusChanged(true);
        world_->pause(false);
    }
}

bool GameApp::frame(double realSeconds) {
    pumpWindow();
    if (quitRequested_ || host_->exitRequested()) return false;
    world_->advance(realSeconds);
    const bool drawing = !window_ || !window_->minimised();
    if (drawing) buildDrawList();
    showDrawn();
    if (drawing) drawBuilt();
    return !quitRequested_ && !host_->exitRequested();
}

bool GameApp::step() {
    pumpWindow();
    if (quitRequested_ || host_->exitRequested()) return false;
    world_->step();
    if (options_.draw) {
        buildDrawList();
        showDrawn();
        drawBuilt();
    }
    return !quitRequested_ && !host_->exitRequested();
}

// The frame before is shown only after the world has moved on: the GPU, or a software
// driver's threads, drew it meanwhile, and showing it waits for them.
void GameApp::showDrawn() {
    if (window_ && framePending_) {
        window_->present();
        ++presents_;
        shownStep_ = pendingStep_;
    }
    framePending_ = false;
}

void GameApp::addDrawer(std::function<void(DrawList&)> drawer) { drawers_.push_back(std::move(drawer)); }

void GameApp::draw() {
    buildDrawList();
    drawBuilt();
}

// The draw list is ours alone: it is built while the driver's threads still draw the
// frame before, and showing that frame waits for them only afterwards.
void GameApp::buildDrawList() {
    if (!renderer_) return;
    auto begin = std::chrono::steady_clock::now();
    drawList_->clear();
    drawList_->environment.time = static_cast<float>(Time::now());
    World::current().service<RenderScene>().build(*drawList_, static_cast<float>(Time::now()));
    for (auto& drawer : drawers_) drawer(*drawList_);
    if (drawList_->passes.empty()) {
        // Nothing in the world draws yet: show the sky rather than old pixels.
        View sky;
        sky.sky = true;
        drawList_->addPass(sky);
    }
    buildMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

void GameApp::drawBuilt() {
    if (!renderer_) return;
    auto begin = std::chrono::steady_clock::now();
    // One frame in flight at most: the one before must be done before this one goes to
    // the driver, or the driver holds the work of both (and tens of MiB more through a load).
    renderer_->awaitFrameBefore();
    renderer_->setRenderSize(RenderScene::renderSize());
    renderer_->render(*drawList_, window_->pixelSize());
    renderer_->submit();
    framePending_ = true;
    ++framesDrawn_;
    pendingStep_ = Time::steps();
    lastFrameMs_ =
        buildMs_ +
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    drawnOnce_ = true;
}

void GameApp::screenshot(const std::string& path) {
    if (!renderer_) throw std::runtime_error("cannot save " + path + ": nothing is drawn without a window");
    draw();
    Renderer::savePng(renderer_->readPixels(window_->pixelSize()), path);
}

int GameApp::lastDraws() const { return renderer_ ? static_cast<int>(renderer_->stats().draws) : 0; }
int GameApp::lastTriangles() const { return renderer_ ? static_cast<int>(renderer_->stats().triangles) : 0; }

std::vector<std::string> GameApp::reloadSave() {
    save_->save();
    if (save_->path().empty() || save_->detached() || save_->problem() != SaveProblem::None ||
        save_->hasPending())
        return {};
    std::vector<std::pair<std::string, SaveStore::Value>> before;
    for (const std::string& key : save_->keys()) before.emplace_back(key, *save_->value(key));
    const std::string deviceId = save_->deviceId();
    save_.reset();
    std::string refusal;
    save_ = SaveStore::open({.folder = options_.dataDir}, &refusal);
    if (!save_) throw std::runtime_error("the save could not be opened again: " + refusal);
    auto shown = [](const std::optional<SaveStore::Value>& value) {
        if (!value) return std::string("(missing)");
        return std::visit(
            [](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::string>)
                    return fmt::format("text '{}'", v);
                else if constexpr (std::is_same_v<T, float>)
                    return fmt::format("float {}", v);
                else
                    return fmt::format("int {}", v);
            },
            *value);
    };
    std::vector<std::string> lost;
    if (save_->notice() != SaveNotice::None) lost.push_back("the launch says: " + save_->noticeMessage());
    if (save_->deviceId() != deviceId) lost.push_back("device id " + deviceId + " -> " + save_->deviceId());
    for (const auto& [key, value] : before) {
        std::optional<SaveStore::Value> back = save_->value(key);
        if (back != value) lost.push_back(fmt::format("{}: {} -> {}", key, shown(value), shown(back)));
    }
    if (save_->keys().size() != before.size())
        lost.push_back(fmt::format("{} settings -> {}", before.size(), save_->keys().size()));
    return lost;
}

void GameApp::quit() {
    if (quitDone_) return;
    quitDone_ = true;
    world_->quit();
    save_->save();
}
