// Names sent as text must reach someone: every name the code sends
// (`sendMessage`, `broadcastMessage`), calls later (`invoke`,
// `invokeRepeating`) or cancels (`cancelInvoke`, `isInvoking`) is a method
// that some described class registers by name, a delayed callback's own name
// (for a cancel), or one of the few names that no component answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/type_registry.h"

namespace {
namespace fs = std::filesystem;

/// Names the game sends that, as the game stands, no component answers; a
/// send to nobody does nothing.
const std::set<std::string> kAnsweredByNone = {"cameraBackFromRider", "RefreshAfterEvolve",
                                               "setNormalAniControl", "setRideAniControl",
                                               "UpdateSharkPanel",    "UpdateTargetPet"};

struct Source {
    std::string path;
    std::string text;
};

/// Every send, call or cancel by a name that reaches nothing, "path:line name".
std::vector<std::string> unanswered(const std::vector<Source>& sources,
                                    const std::set<std::string>& registered) {
    static const std::regex call(
        R"(\b(sendMessage|broadcastMessage|invoke|invokeRepeating|cancelInvoke|isInvoking)\(\s*(?:"([^"]+)\"|(k\w+)\b))");
    static const std::regex constant(R"(\b(k\w+)\s*=\s*"([^"]+)\")");
    // A delayed callback's name closes its call: `after(1, [this] { ... }, "countdown")`;
    // a class's header and its .cpp share theirs.
    static const std::regex callbackName(R"(\}\s*,\s*(?:"([^"]+)\"|(k\w+))\s*\))");
    std::map<std::string, std::set<std::string>> callbacks;  // by path without extension
    std::map<std::string, std::map<std::string, std::string>> constants;
    auto stem = [](const std::string& path) { return path.substr(0, path.rfind('.')); };
    for (const Source& source : sources) {
        auto& named = constants[source.path];
        for (std::sregex_iterator it(source.text.begin(), source.text.end(), constant), end; it != end; ++it)
            named[(*it)[1]] = (*it)[2];
        for (std::sregex_iterator it(source.text.begin(), source.text.end(), callbackName), end; it != end;
             ++it) {
            std::string name = (*it)[1];
            if (name.empty())
                if (auto found = named.find((*it)[2]); found != named.end()) name = found->second;
            callbacks[stem(source.path)].insert(name);
        }
    }
    std::vector<std::string> faults;
    for (const Source& source : sources) {
        for (std::sregex_iterator it(source.text.begin(), source.text.end(), call), end; it != end; ++it) {
            std::string name = (*it)[2];
            if (name.empty()) {
                auto found = constants[source.path].find((*it)[3]);
                if (found == constants[source.path].end()) continue;  // not a constant of this file
                name = found->second;
            }
            const std::string verb = (*it)[1];
            const bool cancel = verb == "cancelInvoke" || verb == "isInvoking";
            if (registered.contains(name) || kAnsweredByNone.contains(name) ||
                (cancel && callbacks[stem(source.path)].contains(name)))
                continue;
            const auto line = std::count(source.text.begin(), source.text.begin() + it->position(), '\n') + 1;
            faults.push_back(source.path + ":" + std::to_string(line) + " " + verb + " " + name);
        }
    }
    return faults;
}

std::vector<Source> scan(const fs::path& src) {
    std::vector<Source> sources;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        sources.push_back({fs::relative(entry.path(), src).generic_string(), text.str()});
    }
    return sources;
}

std::set<std::string> registeredMethods() {
    std::set<std::string> names;
    for (const TypeInfo* type : TypeRegistry::all())
        for (const MethodInfo& method : type->methods) names.insert(std::string(method.name));
    return names;
}

TEST(SentNames, EveryNameTheCodeSendsIsRegistered) {
    const char* source = std::getenv("RIPPLE_SOURCE");
    ASSERT_NE(source, nullptr);
    const std::vector<Source> sources = scan(fs::path(source) / "src");
    ASSERT_GT(sources.size(), 1000u);  // the scan found the tree
    const std::set<std::string> registered = registeredMethods();
    // The registry holds the game's classes: the role holder answers the role stage.
    for (const char* name :
         {"playSelectRoleAni", "hideWaterParticle", "initWeaponByLevel", "SetData", "Flush", "showTip"})
        EXPECT_TRUE(registered.contains(name)) << name;
    std::string all;
    for (const std::string& fault : unanswered(sources, registered)) all += fault + "\n";
    EXPECT_EQ(all, "");
}

TEST(SentNames, ANameNobodyRegistersFails) {
    const std::set<std::string> registered = {"Refresh", "OnClick"};
    const std::vector<Source> sources = {
        {"ui/a.cpp",
         "void A::f() {\n    panel->sendMessage(\"Refresh\");\n    panel->sendMessage(\"Refresh2\", 3);\n}"},
        {"run/b.cpp",
         "constexpr const char* kEnd = \"getPackage\";\nvoid B::f() { invoke(kEnd, 1); invoke(\"OnClick\", "
         "2); }"},
        {"run/c.cpp",
         "void C::f() {\n    after(1, [this] { tick(); }, \"countdown\");\n    cancelInvoke(\"countdown\");\n"
         "    cancelInvoke(\"ticking\");\n    invoke(\"countdown\", 1);\n    "
         "target->sendMessage(\"UpdateTargetPet\");\n}"},
        // A header cancels what its .cpp names, here through a constant.
        {"run/d.h", "void onDisabled() override { cancelInvoke(\"seen\"); }"},
        {"run/d.cpp",
         "constexpr const char* kSeen = \"seen\";\nvoid D::f() { after(1, [this] { show(); }, kSeen); }"},
    };
    EXPECT_EQ(unanswered(sources, registered),
              (std::vector<std::string>{"ui/a.cpp:3 sendMessage Refresh2", "run/b.cpp:2 invoke getPackage",
                                        "run/c.cpp:4 cancelInvoke ticking", "run/c.cpp:5 invoke countdown"}));
}

}  // namespace
