// What the content check asks of the build animation: the building page slides
// back only when the role's Build clip reports the item's appearance (0), and
// may close only once it reports the end (1). A clip without them leaves the
// player on an empty page for ever.
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "engine/storage/files.h"

namespace {

constexpr std::string_view kClips = "animation/runner.clips";
constexpr std::string_view kRequiredEvents[] = {"CallBuildAniEvent 0", "CallBuildAniEvent 1"};

/// The lines of clip `name`, from its header to the next clip.
std::string clipBody(const std::string& text, std::string_view name) {
    const std::string header = fmt::format("clip {} ", name);
    size_t start = text.find(header);
    if (start == std::string::npos || (start != 0 && text[start - 1] != '\n')) return {};
    size_t end = text.find("\nclip ", start + header.size());
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void checkBuildEvents(const std::string& root, ContentErrors& errors) {
    auto bytes = files::read(root + "/" + std::string(kClips));
    if (!bytes) return;  // the clip sets are checked by the role models' rule
    const std::string body = clipBody(*bytes, "Build");
    if (body.empty()) {
        errors.add(std::string(kClips), 0, "no Build clip: the building page would wait for ever");
        return;
    }
    for (std::string_view event : kRequiredEvents)
        if (body.find(std::string(event)) == std::string::npos)
            errors.add(
                std::string(kClips), 0,
                fmt::format("the Build clip never reports {}: the building page would wait for ever", event));
}

}  // namespace

RIPPLE_CONTENT_RULE(homeBuildEvents, checkBuildEvents);
