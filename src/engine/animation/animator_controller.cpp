/*
 * Turns controller JSON into a state machine whose names are resolved to indices, and hands out
 * loaded ones through a cache keyed by asset name. Loading checks the name, reads the file and
 * passes the text to the parser, which reads parameters, then states, then transitions. That order
 * matters, since transitions look up both earlier lists by name. Malformed content surfaces as
 * std::runtime_error starting with the source's name.
 */
#include "engine/animation/animator_controller.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/data/templates.h"

namespace {

ParameterType parameterType(const std::string& t, const std::string& source) {
    if (t == "bool") return ParameterType::Bool;
    if (t == "int") return ParameterType::Int;
    if (t == "float") return ParameterType::Float;
    if (t == "trigger") return ParameterType::Trigger;
    throw std::runtime_error(source + ": unknown parameter type " + t);
}

AnimatorCondition::Op conditionOp(const std::string& op, const std::string& source) {
    using Op = AnimatorCondition::Op;
    static const std::pair<const char*, Op> ops[] = {
        {"set", Op::Set},   {"unset", Op::Unset}, {"==", Op::Equal},        {"!=", Op::NotEqual},
        {">", Op::Greater}, {"<", Op::Less},      {">=", Op::GreaterEqual}, {"<=", Op::LessEqual}};
    for (auto& [name, value] : ops)
        if (op == name) return value;
    throw std::runtime_error(source + ": unknown condition " + op);
}

}  // namespace

// The first match wins, so among states sharing a name the later ones are not reached by name.
int AnimatorController::findState(std::string_view n) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return int(i);
    return -1;
}

int AnimatorController::findParameter(std::string_view n) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == n) return int(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::parse(const std::string& text,
                                                              const std::string& source) {
    auto c = std::make_shared<AnimatorController>();
    try {
        nlohmann::json j = nlohmann::json::parse(text);
        c->name = j.value("name", "");
        c->clips = j.value("clips", "");
        for (const auto& pj : j.at("parameters")) {
            AnimatorParameter p;
            p.name = pj.at("name").get<std::string>();
            p.type = parameterType(pj.at("type").get<std::string>(), source);
            if (pj.contains("default")) {
                const auto& d = pj["default"];
                // Values of all parameter types are kept as one float: true becomes 1, an int 3
                // becomes 3.0. A string here makes `get` throw, which ends up in the catch below.
                p.defaultValue = d.is_boolean() ? (d.get<bool>() ? 1.0f : 0.0f) : d.get<float>();
            }
            c->parameters.push_back(p);
        }
        for (const auto& sj : j.at("states")) {
            AnimatorStateDef s;
            s.name = sj.at("name").get<std::string>();
            s.clip = sj.value("clip", "");
            s.tag = sj.value("tag", "");
            s.speed = sj.value("speed", 1.0f);
            c->states.push_back(s);
        }
        // Checked before the default is resolved, because `states.front()` is evaluated even when
        // the JSON names a default state, and an empty vector has no front.
        if (c->states.empty()) throw std::runtime_error(source + ": a controller needs a state");
        auto stateIndex = [&](const std::string& n) {
            int i = c->findState(n);
            if (i < 0) throw std::runtime_error(source + ": no state " + n);
            return i;
        };
        c->defaultState = stateIndex(j.value("defaultState", c->states.front().name));
        for (const auto& tj : j.at("transitions")) {
            AnimatorTransition t;
            std::string from = tj.at("from").get<std::string>();
            // `*` stands for any state and skips the lookup; another name must belong to a state
            // read above, or `stateIndex` throws.
            t.from = from == "*" ? -1 : stateIndex(from);
            t.to = stateIndex(tj.at("to").get<std::string>());
            t.fade = tj.value("fade", 0.1f);
            t.exitTime = tj.value("exitTime", -1.0f);
            t.toSelf = tj.value("toSelf", false);
            for (const auto& kj : tj.value("conditions", nlohmann::json::array())) {
                AnimatorCondition k;
                std::string p = kj.at("parameter").get<std::string>();
                k.parameter = c->findParameter(p);
                if (k.parameter < 0) throw std::runtime_error(source + ": no parameter " + p);
                k.op = conditionOp(kj.at("op").get<std::string>(), source);
                k.value = kj.value("value", 0.0f);
                t.conditions.push_back(k);
            }
            c->transitions.push_back(std::move(t));
        }
    } catch (const nlohmann::json::exception& e) {
        // The errors thrown by hand above already carry the source and are not json exceptions, so
        // they pass this handler by and are not prefixed twice.
        throw std::runtime_error(source + ": " + e.what());
    }
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::load(std::string_view assetName) {
    // Weak pointers let a controller die with its last user; the entry left behind fails to lock
    // and is overwritten by the next load. `std::less<>` allows lookup by string_view without
    // building a string.
    static std::map<std::string, std::weak_ptr<const AnimatorController>, std::less<>> cache;
    auto it = cache.find(assetName);
    if (it != cache.end())
        if (auto found = it->second.lock()) return found;
    std::string name(assetName);
    // Must come before the join below: the path `/` operator drops the root when its right side is
    // absolute. A `..` is refused even inside a file name such as `a..b.json`.
    if (name.find("..") != std::string::npos || name.empty() || name[0] == '/')
        throw std::runtime_error(name + ": asset paths stay in the content folder");
    std::string file = (std::filesystem::path(content::root()) / name).string();
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file + ": cannot read the controller");
    std::stringstream s;
    s << in.rdbuf();
    std::shared_ptr<AnimatorController> c = parse(s.str(), file);
    c->asset = name;
    cache[name] = c;
    return c;
}
