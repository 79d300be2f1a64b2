// The include rules of the tree: a module includes only itself and the modules
// below it (engine, then foundation and road, then meta, then ui, then run,
// then app), the run reaches the screens only through their interface, the
// HUD and the teaching, and the engine's folders include each other without a
// cycle. Items are spent only by the inventory and the one pay path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {
namespace fs = std::filesystem;

/// `from` (a file under src/) includes `to` (a path under src/) on `line`.
struct Include {
    std::string from;
    std::string to;
    int line = 0;
};

std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// foundation and road stand side by side: neither includes the other.
const std::map<std::string, int> kRank = {{"engine", 0}, {"foundation", 1}, {"road", 1}, {"meta", 2},
                                          {"ui", 3},     {"run", 4},        {"app", 5}};

/// What the run may include of the screens: their interface, the HUD and the teaching.
bool runMayInclude(const std::string& to) {
    static const std::set<std::string> interface = {"ui/front/ui_interface.h", "ui/front/kq_ui_interface.h"};
    return to.starts_with("ui/hud/") || to.starts_with("ui/teach/") || interface.contains(to);
}

std::string where(const Include& include) {
    return include.from + ":" + std::to_string(include.line) + " includes " + include.to;
}

/// Every include that points up or sideways between modules, every screen
/// header the run includes beyond `runMayInclude`, and every cycle between the
/// engine's folders, one line each.
std::vector<std::string> layerFaults(const std::vector<Include>& includes) {
    std::vector<std::string> faults;
    std::map<std::string, std::map<std::string, const Include*>>
        engineEdges;  // folder -> folder -> first include
    for (const Include& include : includes) {
        std::vector<std::string> from = split(include.from), to = split(include.to);
        auto fromRank = kRank.find(from[0]), toRank = kRank.find(to[0]);
        if (fromRank == kRank.end() || toRank == kRank.end()) continue;
        if (from[0] != to[0] && toRank->second >= fromRank->second)
            faults.push_back("upward: " + where(include));
        if (from[0] == "run" && to[0] == "ui" && !runMayInclude(include.to))
            faults.push_back("screen: " + where(include));
        if (from[0] == "engine" && to[0] == "engine" && from.size() > 2 && to.size() > 2 && from[1] != to[1])
            engineEdges[from[1]].emplace(to[1], &include);
    }
    // Depth-first search; a folder met again on the current path closes a cycle.
    std::map<std::string, int> state;  // 1 on the path, 2 done
    std::vector<std::string> path;
    std::set<std::string> reported;
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        state[folder] = 1;
        path.push_back(folder);
        for (const auto& [next, include] : engineEdges[folder]) {
            if (state[next] == 1) {
                auto start = std::find(path.begin(), path.end(), next);
                std::string text = "engine cycle: ";
                for (auto it = start; it != path.end(); ++it) text += *it + " -> ";
                text += next + " (" + where(*include) + ")";
                if (reported.insert(text).second) faults.push_back(text);
            } else if (state[next] == 0) {
                visit(next);
            }
        }
        path.pop_back();
        state[folder] = 2;
    };
    for (const auto& [folder, edges] : engineEdges)
        if (state[folder] == 0) visit(folder);
    return faults;
}

/// What `written` (as it stands between the quotes or brackets of an include in
/// `from`, a file under src/) names under src/. Quoted paths that start with a
/// dot, or with no module's name, are read from the including file's folder, as
/// the compiler reads them first; the rest, and every bracketed path, from src/.
/// A path that climbs out of src/ keeps its leading "..", which no module owns.
std::string resolve(const std::string& from, const std::string& written, bool quoted) {
    fs::path path(written);
    const std::string first = split(written)[0];
    if (quoted && (first == "." || first == ".." || !kRank.contains(first)))
        path = fs::path(from).parent_path() / path;
    return path.lexically_normal().generic_string();
}

/// The includes, quoted or bracketed, of every source file under `src`.
std::vector<Include> scan(const fs::path& src) {
    static const std::regex directive(R"re(^\s*#\s*include\s*(["<])([^">]+)[">])re");
    std::vector<Include> includes;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".inl")) continue;
        std::ifstream in(entry.path());
        std::string text, from = fs::relative(entry.path(), src).generic_string();
        std::smatch m;
        for (int line = 1; std::getline(in, text); ++line)
            if (std::regex_search(text, m, directive))
                includes.push_back({from, resolve(from, m[2], m[1] == "\""), line});
    }
    return includes;
}

/// The files that may spend items themselves: the inventory and the pay path.
bool maySpend(const std::string& file) {
    return file.rfind("foundation/items/", 0) == 0 || file == "meta/pay/pay_path.cpp";
}

/// Every line of `text` (the file `file` under src/) that spends items beside the pay path:
/// a use of items, or an addition of a negative count.
std::vector<std::string> spendFaults(const std::string& file, const std::string& text) {
    static const std::regex spend(R"(\bUseItem(WithoutLog|s)?\s*\(|\bAddItem\s*\([^,;]*,\s*-)");
    std::vector<std::string> faults;
    if (maySpend(file)) return faults;
    std::istringstream in(text);
    std::string line;
    // A module's own operation of that name (declared or defined) spends nothing by being there.
    static const std::regex own(R"(\bbool\s+(\w+::)?UseItem\s*\()");
    for (int number = 1; std::getline(in, line); ++number)
        if (std::regex_search(line, spend) && !std::regex_search(line, own))
            faults.push_back(file + ":" + std::to_string(number));
    return faults;
}

TEST(Layers, ItemsAreSpentOnlyThroughThePayPath) {
    const char* source = std::getenv("RIPPLE_SOURCE");
    ASSERT_NE(source, nullptr);
    const fs::path src = fs::path(source) / "src";
    std::string all;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".inl")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        ++files;
        for (const std::string& fault :
             spendFaults(fs::relative(entry.path(), src).generic_string(), text.str()))
            all += fault + "\n";
    }
    ASSERT_GT(files, 1000);  // the scan found the tree
    EXPECT_EQ(all, "");
}

TEST(Layers, ASpendBesideThePayPathFails) {
    const std::string spends = "void f() {\n    items->UseItem(2, 10);\n}\n";
    EXPECT_EQ(spendFaults("ui/lucky/wheel.cpp", spends), std::vector<std::string>{"ui/lucky/wheel.cpp:2"});
    EXPECT_EQ(spendFaults("meta/x.cpp", "a.UseItemWithoutLog (1, 2);\nb.UseItems({});\n").size(), 2u);
    EXPECT_EQ(
        spendFaults("meta/x.cpp", "static bool UseItem(int id, int num);\nbool X::UseItem(int id, int n) {\n")
            .size(),
        0u)
        << "an operation of that name, declared or defined, spends nothing";
    EXPECT_EQ(spendFaults("meta/x.cpp", "bool ok = items->UseItem(2, 1);\n").size(), 1u) << "a call does";
    EXPECT_EQ(spendFaults("ui/x.cpp", "items->AddItem(model.debris, -model.count);\nAddItem(2, 5);\n"),
              std::vector<std::string>{"ui/x.cpp:1"})
        << "a negative addition spends";
    EXPECT_TRUE(spendFaults("meta/pay/pay_path.cpp", spends).empty());
    EXPECT_TRUE(spendFaults("foundation/items/item_manager.cpp", spends).empty());
    EXPECT_TRUE(spendFaults("ui/x.cpp", "pay->UseItemsCount(cost);\nPayPath::pay(2, 10);\n").empty());
}

TEST(Layers, TheTreeIncludesOnlyDownward) {
    const char* source = std::getenv("RIPPLE_SOURCE");
    ASSERT_NE(source, nullptr);
    std::vector<Include> includes = scan(fs::path(source) / "src");
    ASSERT_GT(includes.size(), 1000u);  // the scan found the tree
    std::string all;
    for (const std::string& fault : layerFaults(includes)) all += fault + "\n";
    EXPECT_EQ(all, "");
}

TEST(Layers, UpwardAndSidewaysIncludesFail) {
    struct Case {
        Include include;
        bool fault;
    };
    const Case cases[] = {
        {{"engine/core/log.cpp", "foundation/logs/log_ext.h", 3}, true},
        {{"ui/hub/hub.cpp", "run/core/game.h", 4}, true},
        {{"run/core/game.cpp", "app/game_app.h", 5}, true},
        {{"foundation/items/item.cpp", "road/format/road.h", 6}, true},
        {{"road/format/road.cpp", "foundation/items/item.h", 7}, true},
        {{"run/core/game.cpp", "ui/hud/hud.h", 8}, false},
        {{"app/main.cpp", "engine/core/log.h", 9}, false},
        {{"ui/hub/hub.cpp", "meta/music_manager.h", 10}, false},
        {{"run/core/game.cpp", "glm/glm.hpp", 11}, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> faults = layerFaults({c.include});
        EXPECT_EQ(faults.size(), c.fault ? 1u : 0u) << where(c.include);
        if (c.fault && !faults.empty()) {
            EXPECT_EQ(faults[0], "upward: " + where(c.include));
        }
    }
}

TEST(Layers, IncludesAreReadHoweverTheyAreWritten) {
    struct Case {
        const char* from;
        const char* written;
        bool quoted;
        const char* names;
    };
    const Case cases[] = {
        {"ui/hub/hub.cpp", "../../run/core/game.h", true, "run/core/game.h"},
        {"ui/hub/hub.cpp", "./hub_icons.h", true, "ui/hub/hub_icons.h"},
        {"ui/hub/hub.cpp", "hub_icons.h", true, "ui/hub/hub_icons.h"},
        {"ui/hub/hub.cpp", "run/core/game.h", false, "run/core/game.h"},
        {"ui/hub/hub.cpp", "ui/../run/core/game.h", false, "run/core/game.h"},
        {"ui/hub/hub.cpp", "run/./core/game.h", true, "run/core/game.h"},
        {"run/core/game.cpp", "glm/glm.hpp", false, "glm/glm.hpp"},
    };
    for (const Case& c : cases) EXPECT_EQ(resolve(c.from, c.written, c.quoted), c.names) << c.written;

    // Climbing up to a module above, or reaching one by brackets, is caught like any upward include.
    fs::path src = fs::temp_directory_path() / ("layers_test_" + std::to_string(::getpid()));
    fs::create_directories(src / "ui/hub");
    std::ofstream(src / "ui/hub/hub.cpp") << "#include \"../../run/core/game.h\"\n"
                                          << "  #  include <app/game_app.h>\n"
                                          << "#include <vector>\n";
    std::vector<Include> includes = scan(src);
    fs::remove_all(src);
    std::vector<std::string> faults = layerFaults(includes);
    EXPECT_EQ(faults, (std::vector<std::string>{"upward: ui/hub/hub.cpp:1 includes run/core/game.h",
                                                "upward: ui/hub/hub.cpp:2 includes app/game_app.h"}));
}

TEST(Layers, TheRunReachesTheScreensOnlyThroughTheirInterface) {
    Include include{"run/core/game.cpp", "ui/shop/offers/push_ui.h", 3};
    EXPECT_EQ(layerFaults({include}), std::vector<std::string>{"screen: " + where(include)});
    // Screens include each other freely.
    EXPECT_TRUE(layerFaults({{"ui/hub/hub.cpp", "ui/shop/offers/push_ui.h", 4}}).empty());
    // The interface, the HUD, the teaching and the services below the screens are the run's to include.
    EXPECT_TRUE(layerFaults({{"run/core/game.cpp", "ui/front/kq_ui_interface.h", 5},
                             {"run/core/game.cpp", "ui/hud/game_run_ui.h", 6},
                             {"run/core/game.cpp", "ui/hud/bars/game_run_skill_ui.h", 6},
                             {"run/core/game.cpp", "ui/teach/guid_manager.h", 7},
                             {"run/core/game.cpp", "meta/roles/role_manager.h", 8}})
                    .empty());
}

TEST(Layers, EngineFolderCyclesFail) {
    // A chain down the folders holds.
    std::vector<Include> chain = {{"engine/scene/world.cpp", "engine/core/log.h", 1},
                                  {"engine/data/type.cpp", "engine/scene/component.h", 2}};
    EXPECT_TRUE(layerFaults(chain).empty());

    // Closing it through a third folder is a cycle, named with the include that closes it.
    std::vector<Include> cycle = chain;
    cycle.push_back({"engine/core/fault.cpp", "engine/data/type_registry.h", 9});
    std::vector<std::string> faults = layerFaults(cycle);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("engine cycle: "), std::string::npos) << faults[0];
    for (const char* folder : {"core", "data", "scene"})
        EXPECT_NE(faults[0].find(std::string(folder) + " -> "), std::string::npos) << faults[0];

    // Includes inside one folder (its topic folders too), and of files at the engine's top, are no edges.
    EXPECT_TRUE(layerFaults({{"engine/core/a.cpp", "engine/core/b.h", 1},
                             {"engine/core/b.cpp", "engine/core/a.h", 1},
                             {"engine/render/backend/c.cpp", "engine/render/models/d.h", 1},
                             {"engine/render/models/d.cpp", "engine/render/backend/c.h", 1}})
                    .empty());
}
}  // namespace
