// What the content check asks of the second panel stack: a template whose
// panel carries `PanelBase` needs a scene with a `UIPanelManager` that has a
// layer of the panel's kind, or the panel would open nowhere.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "engine/storage/files.h"

namespace {

/// The layer kinds a scene's panel stacks offer, by their names in content.
std::vector<std::string> offeredKinds(const std::string& root) {
    std::vector<std::string> kinds;
    std::error_code failed;
    const std::regex layer(R"re(<UIPanelParent\b[^>]*\btype="([^"]*)")re");
    for (const auto& entry : std::filesystem::directory_iterator(root + "/scenes", failed)) {
        std::optional<std::string> text = files::read(entry.path().string());
        if (!text || text->find("<UIPanelManager") == std::string::npos) continue;
        for (std::sregex_iterator it(text->begin(), text->end(), layer), end; it != end; ++it)
            kinds.push_back((*it)[1]);
    }
    return kinds;
}

void checkPanelStack(const std::string& root, ContentErrors& errors) {
    const std::regex panel(R"re(<PanelBase\b([^>]*)>)re");
    const std::regex kindOf(R"re(\bpanelEnum="([^"]*)")re");
    std::optional<std::vector<std::string>> kinds;
    std::error_code failed;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root + "/templates", failed)) {
        if (entry.path().extension() != ".xml") continue;
        std::optional<std::string> text = files::read(entry.path().string());
        if (!text || text->find("<PanelBase") == std::string::npos) continue;
        if (!kinds) kinds = offeredKinds(root);
        const std::string file = std::filesystem::relative(entry.path(), root).string();
        for (std::sregex_iterator it(text->begin(), text->end(), panel), end; it != end; ++it) {
            const std::string attributes = (*it)[1];
            std::smatch named;
            const std::string kind = std::regex_search(attributes, named, kindOf) ? named[1].str() : "中层";
            if (std::find(kinds->begin(), kinds->end(), kind) == kinds->end())
                errors.add(file, 0,
                           "a PanelBase panel of kind " + kind +
                               " needs a scene whose UIPanelManager has a layer of that kind");
        }
    }
}

}  // namespace

RIPPLE_CONTENT_RULE(panelStackLayers, checkPanelStack);
