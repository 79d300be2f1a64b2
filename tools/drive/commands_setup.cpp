// Time, set-up, checks and records for scripts.
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "app/game_app.h"
#include "driver.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/platform/host_desktop.h"
#include "engine/render/backend/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/framework/tips/game_tip_label.h"
#include "ui/framework/tips/game_tip_manager.h"
#include "ui/framework/tips/ui_alert_item.h"
#include "ui/front/ui_buffer_helper.h"

namespace {

/// The objects waiting in the interface's pools: the copies put back, with everything below
/// them, and the toast labels now hidden.
int pooledObjects() {
    std::function<int(const SceneObject&)> size = [&](const SceneObject& o) {
        int n = 1;
        for (const SceneObject* child : o.children()) n += size(*child);
        return n;
    };
    std::set<const SceneObject*> counted;  // a copy put back twice waits once
    auto waiting = [&](const SceneObject* o) {
        return o && !o->destroying() && !o->activeSelf() && counted.insert(o).second ? size(*o) : 0;
    };
    int pooled = 0;
    for (const auto& [key, copies] : UIBufferHelper::s_dictPoor())
        for (const Ref<SceneObject>& copy : copies) pooled += waiting(copy.get());
    if (const GameTipManager* toasts = GameTipManager::Instance.get())
        for (const Ref<GameTipLabel>& label : toasts->tipLabelList)
            if (const GameTipLabel* l = label.get()) pooled += waiting(&l->object());
    // The panel manager keeps each panel it hid for the next show, and each alert tip that
    // finished for the next tip.
    if (const UIManager* panels = UIManager::instance.get()) {
        for (const auto& [name, panel] : panels->PanelsPool) pooled += waiting(panel.get());
        for (const Ref<UIAlertItem>& tip : panels->cache)
            if (const UIAlertItem* t = tip.get()) pooled += waiting(&t->object());
    }
    return pooled;
}

bool compare(const std::string& actual, const std::string& op, const std::string& expected) {
    // A pattern the whole value must match, for what a screen shows ("+[0-9]+": a whole number).
    if (op == "=~") return std::regex_match(actual, std::regex(expected));
    auto a = text::parseDouble(actual), e = text::parseDouble(expected);
    if (a && e) {
        if (op == ">=") return *a >= *e;
        if (op == "<=") return *a <= *e;
        if (op == ">") return *a > *e;
        if (op == "<") return *a < *e;
        if (op == "==") return std::abs(*a - *e) <= 1e-6 * std::max(1.0, std::abs(*e));
        if (op == "!=") return std::abs(*a - *e) > 1e-6 * std::max(1.0, std::abs(*e));
    } else {
        if (op == "==") return actual == expected;
        if (op == "!=") return actual != expected;
        if (op == ">=" || op == "<=" || op == ">" || op == "<")
            throw DriveError("'" + actual + "' " + op + " '" + expected + "' compares numbers only");
    }
    throw DriveError("expect knows >= <= > < == != =~, not '" + op + "'");
}

/// Values kept by `keep`, by name; they outlive a `restart` (see main.cpp).
std::map<std::string, std::string>& kept() {
    static std::map<std::string, std::string> values = [] {
        std::map<std::string, std::string> read;
        if (const char* text = std::getenv(kKeptVariable))
            for (const std::string& entry : splitWords(text)) {
                const size_t eq = entry.find('=');
                if (eq != std::string::npos) read[entry.substr(0, eq)] = entry.substr(eq + 1);
            }
        return read;
    }();
    return values;
}

/// An expected value as written, or "@WHAT" (the value `keep WHAT` kept), "@WHAT*1.1" or
/// "@WHAT+3": what a script compares with an earlier state of its own.
std::string expected(const std::string& value) {
    if (value.empty() || value[0] != '@') return value;
    // "@{NAME}TEXT": the kept value followed by some text, as a screen writes it ("@{score}分").
    if (value.starts_with("@{")) {
        const size_t close = value.find('}');
        if (close == std::string::npos) throw DriveError("'" + value + "' lacks its }");
        auto found = kept().find(value.substr(2, close - 2));
        if (found == kept().end())
            throw DriveError("nothing was kept as '" + value.substr(2, close - 2) + "'");
        return found->second + value.substr(close + 1);
    }
    const size_t op = value.find_first_of("*+", 1);
    const std::string name = value.substr(1, op == std::string::npos ? std::string::npos : op - 1);
    auto found = kept().find(name);
    if (found == kept().end()) throw DriveError("nothing was kept as '" + name + "'");
    if (op == std::string::npos) return found->second;
    auto base = text::parseDouble(found->second);
    auto by = text::parseDouble(value.substr(op + 1));
    if (!base || !by) throw DriveError("'" + value + "' needs numbers");
    return fmt::format("{}", value[op] == '*' ? *base * *by : *base + *by);
}

void registerSetup() {
    Driver::addCommand("wait", "wait SECONDS",
                       [](Driver& d, const ScriptLine& line) { d.wait(Driver::number(line, 1)); });
    Driver::addCommand("await", "await PANEL [SECONDS]", [](Driver& d, const ScriptLine& line) {
        const std::string& panel = Driver::word(line, 1);
        double limit = line.words.size() > 2 ? Driver::number(line, 2) : 10;
        int steps = static_cast<int>(std::lround(limit / Time::kStep));
        std::string top;
        for (int i = 0; i <= steps; ++i) {
            top = d.probe("top");
            if (top == panel) return;
            d.step();
        }
        throw DriveError(panel + " did not show within " + Driver::word(line, 2 < line.words.size() ? 2 : 1) +
                         (line.words.size() > 2 ? " s" : " (10 s)") + "; on top: " + top);
    });
    Driver::addCommand("scene", "scene N", [](Driver& d, const ScriptLine& line) {
        const SceneLoad load = Scenes::load(static_cast<int>(Driver::number(line, 1)));
        while (!load.done()) d.step();
    });
    Driver::addCommand("date", "date 2027-01-05T10:00", [](Driver&, const ScriptLine& line) {
        auto seconds = parseCalendar(Driver::word(line, 1));
        if (!seconds) throw DriveError("date takes a time like 2027-01-05T10:00");
        Time::setCalendar(*seconds);
    });
    Driver::addCommand("keep", "keep WHAT", [](Driver& d, const ScriptLine& line) {
        const std::string& what = Driver::word(line, 1);
        std::string value = d.probe(what);
        if (value.find_first_of(" \t\"=") != std::string::npos)
            throw DriveError("keep takes values without spaces, quotes or '='; " + what + "=" + value);
        kept()[what] = std::move(value);
    });
    // `restart` ends the program and starts it again on the same save. Between the two
    // launches, as a player's disk, hand or editor may leave the save:
    //   lose FILE       the file (and its log) is gone;
    //   break WHAT HOW  a value of the save is damaged: WHAT is item.NAME (its count) or a key
    //                   of the save, HOW is type, text, range or negative;
    //   break device-id one character of the device id changed;
    //   break schema    the save says a newer game wrote it;
    //   break old       the save is one of the first version (no checksum);
    //   break file      bytes written over the file's head;
    //   cut             the power went: the save and its log are found as they stood at
    //                   their last syncs (a checkpoint, or an order stored before the host
    //                   was asked); whatever came since is lost.
    // And at the next launch:
    //   disk FAULT      the disk is full, readonly or unreadable until `disk fine`;
    //   lock fails|held the folder cannot be locked, or another copy holds it;
    //   refused WORD    the launch must be refused with a message holding WORD (printed as
    //                   refusal=...), leaving the folder as it was; the drive then lifts its
    //                   disk and lock faults and launches again, if the script goes on.
    Driver::addCommand(
        "restart",
        "restart [cut] [lose FILE] [break WHAT [HOW]] [disk FAULT] [lock fails|held] [refused WORD]",
        [](Driver& d, const ScriptLine& line) {
            RestartRequest request{d.linesDone(), Time::calendarSeconds(), "", ""};
            for (const auto& [name, value] : kept()) request.kept += name + "=" + value + " ";
            for (size_t i = 1; i < line.words.size(); ++i) {
                const std::string& what = line.words[i];
                if (what == "cut") {
                    request.cut = true;
                    continue;
                }
                const std::string& arg = Driver::word(line, i + 1);
                ++i;
                if (what == "lose") {
                    if (arg.empty() || arg.find('/') != std::string::npos || arg == "." || arg == "..")
                        throw DriveError("restart lose takes a file of the save folder, not '" + arg + "'");
                    request.lose = arg;
                } else if (what == "break") {
                    if (arg == "file") {
                        request.damage.push_back("garble");
                    } else if (arg == "device-id" || arg == "schema" || arg == "old") {
                        request.damage.push_back(saveDamage(arg, ""));
                    } else {
                        request.damage.push_back(saveDamage(arg, Driver::word(line, i + 1)));
                        ++i;
                    }
                } else if (what == "disk") {
                    if (arg != "full" && arg != "readonly" && arg != "unreadable")
                        throw DriveError("restart disk takes full, readonly or unreadable");
                    request.disk = arg;
                } else if (what == "lock") {
                    if (arg != "fails" && arg != "held") throw DriveError("restart lock takes fails or held");
                    request.lock = arg;
                } else if (what == "refused") {
                    request.refused = arg;
                } else {
                    throw DriveError("restart takes cut, lose, break, disk, lock and refused, not " + what);
                }
            }
            if (!request.lock.empty() && request.refused.empty())
                throw DriveError("a launch without the folder's lock is refused: say `refused WORD`");
            throw request;
        });
    Driver::addCommand("advert", "advert success|fail", [](Driver& d, const ScriptLine& line) {
        const std::string& how = Driver::word(line, 1);
        if (how != "success" && how != "fail") throw DriveError("advert takes success or fail");
        d.game().host().setAdvertOutcome(how == "success" ? AdvertOutcome::Success : AdvertOutcome::Fail);
    });
    // `payment ledger FILE die` kills the game as the host takes the money; `cut` cuts the
    // power at that moment (the save as it was last synced, then the kill).
    Driver::addCommand("payment", "payment sheet SECONDS | payment ledger FILE [die|cut]",
                       [](Driver& d, const ScriptLine& line) {
                           if (Driver::word(line, 1) == "ledger") {
                               const std::string& file = Driver::word(line, 2);
                               const std::string how = line.words.size() > 3 ? line.words[3] : std::string();
                               if (file.empty() || (!how.empty() && how != "die" && how != "cut"))
                                   throw DriveError("payment ledger takes FILE [die|cut]");
                               std::function<void()> taken;
                               if (how == "die") taken = [] { std::raise(SIGKILL); };
                               if (how == "cut")
                                   taken = [] {
                                       cutPower();
                                       landCut();
                                       std::raise(SIGKILL);
                                   };
                               d.game().host().setPaymentLedger(file, std::move(taken));
                               return;
                           }
                           if (Driver::word(line, 1) != "sheet")
                               throw DriveError("payment takes sheet SECONDS or ledger FILE [die|cut]");
                           const std::optional<float> seconds = text::parseFloat(Driver::word(line, 2));
                           if (!seconds || !(*seconds >= 0) || *seconds > 600)
                               throw DriveError("payment sheet takes 0 to 600 seconds");
                           d.game().host().setPaymentSheetSteps(static_cast<int>(*seconds * 50 + 0.5f));
                       });
    Driver::addCommand("print", "print WHAT", [](Driver& d, const ScriptLine& line) {
        const std::string& what = Driver::word(line, 1);
        std::printf("%s=%s\n", what.c_str(), d.probe(what).c_str());
        std::fflush(stdout);
    });
    Driver::addCommand("expect", "expect WHAT OP VALUE", [](Driver& d, const ScriptLine& line) {
        const std::string& what = Driver::word(line, 1);
        std::string actual = d.probe(what);
        if (!compare(actual, Driver::word(line, 2), expected(Driver::word(line, 3))))
            throw DriveError("expected " + what + " " + line.words[2] + " " + line.words[3] + ", but " +
                             what + "=" + actual);
    });
    // Steps until the condition holds, so a script waits for what it means (a death, a
    // count) rather than for a time that the content may change.
    Driver::addCommand("until", "until WHAT OP VALUE [SECONDS]", [](Driver& d, const ScriptLine& line) {
        const std::string& what = Driver::word(line, 1);
        const double limit = line.words.size() > 4 ? Driver::number(line, 4) : 60;
        const int steps = static_cast<int>(std::lround(limit / Time::kStep));
        std::string actual;
        for (int i = 0; i <= steps; ++i) {
            actual = d.probe(what);
            if (compare(actual, Driver::word(line, 2), expected(Driver::word(line, 3)))) return;
            d.step();
        }
        throw DriveError(what + " " + line.words[2] + " " + line.words[3] + " did not come within " +
                         std::to_string(static_cast<int>(limit)) + " s; " + what + "=" + actual);
    });
    Driver::addCommand("shot", "shot FILE.png",
                       [](Driver& d, const ScriptLine& line) { d.game().screenshot(Driver::word(line, 1)); });
    Driver::addCommand("stats", "stats", [](Driver& d, const ScriptLine&) {
        std::printf("%s\n", d.takeStats().c_str());
        std::fflush(stdout);
    });
    Driver::addProbe("draws", [](Driver& d, const std::string&) -> std::optional<std::string> {
        return std::to_string(d.drawsMax());
    });
    // What the busiest frame drew, draw by draw: `draws on` starts the renderer's draw log,
    // and each `draws` prints the frame with the most draws since the one before.
    Driver::addCommand("draws", "draws [on|off]", [](Driver& d, const ScriptLine& line) {
        static std::vector<DrawnEntry> busiest;
        Renderer* renderer = d.game().renderer();
        if (!renderer) throw DriveError("nothing is drawn without --draw");
        const std::string what = line.words.size() > 1 ? Driver::word(line, 1) : "";
        if (what == "on" || what == "off") {
            renderer->setDrawLog(what == "on");
            busiest.clear();
            if (what == "off") return d.stopEveryStep("draws");
            // The hook runs before each step, after the frame the step before drew.
            return d.everyStep("draws", [renderer] {
                if (renderer->drawLog().size() > busiest.size()) busiest = renderer->drawLog();
            });
        }
        if (!what.empty()) throw DriveError("draws takes on, off or nothing, not '" + what + "'");
        if (renderer->drawLog().size() > busiest.size()) busiest = renderer->drawLog();
        std::printf("draws=%zu\n", busiest.size());
        for (size_t i = 0; i < busiest.size(); ++i) {
            const DrawnEntry& e = busiest[i];
            std::printf("%2zu %-9s %6u tri x%-3u %-40s %s\n", i + 1, e.kind.c_str(), e.triangles, e.instances,
                        e.material.c_str(), e.source.c_str());
        }
        std::fflush(stdout);
        busiest.clear();
    });
    // The objects that wait in the interface's pools for reuse, and the others: a pool grows
    // to the most copies ever out at once, so what a run leaves behind is what lies outside.
    Driver::addProbe("pooled", [](Driver&, const std::string&) -> std::optional<std::string> {
        return std::to_string(pooledObjects());
    });
    Driver::addProbe("unpooled", [](Driver& d, const std::string&) -> std::optional<std::string> {
        return std::to_string(static_cast<int>(d.game().world().objectCount()) - pooledObjects());
    });
    // The most common object names, as "parent/name", and their counts: what piles up.
    Driver::addCommand("census", "census [N]", [](Driver& d, const ScriptLine& line) {
        const size_t most = line.words.size() > 1 ? static_cast<size_t>(Driver::number(line, 1)) : 10;
        std::map<std::string, int> counts;
        std::function<void(const SceneObject&)> visit = [&](const SceneObject& o) {
            ++counts[o.parent() ? o.parent()->name() + "/" + o.name() : o.name()];
            for (const SceneObject* child : o.children()) visit(*child);
        };
        for (const SceneObject* root : d.game().world().roots()) visit(*root);
        std::vector<std::pair<int, std::string>> sorted;
        for (const auto& [name, n] : counts) sorted.emplace_back(-n, name);
        std::sort(sorted.begin(), sorted.end());
        for (size_t i = 0; i < sorted.size() && i < most; ++i)
            std::printf("census %s %d\n", sorted[i].second.c_str(), -sorted[i].first);
        std::fflush(stdout);
    });
    Driver::addCommand("tree", "tree", [](Driver& d, const ScriptLine&) {
        for (const Driver::Tappable& t : d.tappables()) {
            std::printf("%s%s%s at %.0f %.0f%s%s\n", t.name.c_str(), t.caption.empty() ? "" : " \"",
                        t.caption.empty() ? "" : (t.caption + "\"").c_str(), t.at.x, t.at.y,
                        t.visible ? "" : " (hidden)", t.covered ? " (covered)" : "");
        }
        std::fflush(stdout);
    });
}

DriveRegistration registration(registerSetup);

}  // namespace
