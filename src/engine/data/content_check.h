// The content check: loads every scene, template and table under a content
// folder and reports every problem, each with file and line. Other parts of
// the game add rules of their own from their .cpp:
//
//     RIPPLE_CONTENT_RULE(roadsLoad, [](const std::string& root, ContentErrors& errors) { ... });
#pragma once

#include <functional>
#include <string>

class ContentErrors;

namespace content {

/// Looks at the content folder `root` and adds what is wrong to `errors`.
using CheckRule = std::function<void(const std::string& root, ContentErrors& errors)>;

/// Rules run in the order they were added; the engine's own come first:
/// "templates", "scenes" and "tables".
void addCheckRule(std::string name, CheckRule rule);

/// Runs every rule over `root`. Tables are read strictly here: an element that
/// names no field is reported, though loading would ignore it.
ContentErrors checkAll(const std::string& root);

struct CheckRuleRegistrar {
    CheckRuleRegistrar(std::string name, CheckRule rule) { addCheckRule(std::move(name), std::move(rule)); }
};

}  // namespace content

#define RIPPLE_CONTENT_RULE(name, ...) \
    static const ::content::CheckRuleRegistrar rippleContentRule_##name { #name, __VA_ARGS__ }
