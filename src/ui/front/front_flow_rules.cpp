// What the content check asks of the screens on the way into a run: the ends
// of their animations call back, or the game waits for ever. The hub's
// buttons work only once its entrance has ended, and the run is entered only
// when the tunnel's rush has ended.
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "engine/storage/files.h"

namespace {

struct RequiredCall {
    std::string_view file;
    std::string_view method;
    std::string_view why;
};

constexpr RequiredCall kRequiredCalls[] = {
    {"templates/UI/SelectScreenPanel_new.xml", "EnterTweenEnd", "the hub's buttons would never work"},
    {"templates/UI/Tunnel.xml", "CallEnterEnd", "the tunnel would never enter the run"},
};

void checkFlowCalls(const std::string& root, ContentErrors& errors) {
    for (const RequiredCall& call : kRequiredCalls) {
        auto bytes = files::read(root + "/" + std::string(call.file));
        if (!bytes) continue;  // a missing screen is reported by the template check of whoever opens it
        const std::string& text = *bytes;
        const std::string binding = fmt::format("\"{}\"", call.method);
        if (text.find(binding) == std::string::npos)
            errors.add(std::string(call.file), 0,
                       fmt::format("nothing calls {} when its animation ends: {}", call.method, call.why));
    }
}

}  // namespace

RIPPLE_CONTENT_RULE(frontFlowCalls, checkFlowCalls);
