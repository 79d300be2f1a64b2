/*
 * Compiles controller text into a Controller and writes that as JSON. parseController cuts the
 * text into numbered word lists and goes over them twice, first for states, then for everything
 * else, so transitions may point forward to states but conditions need their parameters declared
 * above them. Names and types are checked while reading, and controllerJson relies on this, above
 * all on there being at least one state. controllerClipSet is a light first look that gives the
 * set's name without a full parse.
 */
#include "controller.h"

#include <nlohmann/json.hpp>

#include "clip_set.h"
#include "source_error.h"
#include "text_util.h"

namespace assetc {
namespace {

// Pairs the words of each line with its number, counted from 1. Blank and comment lines are left
// out but still counted, so errors name the right line.
std::vector<std::pair<int, std::vector<std::string>>> tokenLines(const std::string& text) {
    std::vector<std::pair<int, std::vector<std::string>>> out;
    int n = 0;
    for (std::string line : split(text, '\n')) {
        ++n;
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        std::vector<std::string> w = words(line);
        if (!w.empty()) out.emplace_back(n, w);
    }
    return out;
}

const char* typeName(ParamType t) {
    switch (t) {
        case ParamType::Bool:
            return "bool";
        case ParamType::Int:
            return "int";
        case ParamType::Float:
            return "float";
        case ParamType::Trigger:
            return "trigger";
    }
    return "bool";
}

}  // namespace

// Takes the first well-formed "clips" line and passes over malformed ones without complaint;
// parseController is where those raise an error.
std::string controllerClipSet(const std::string& text) {
    for (auto& [line, w] : tokenLines(text))
        if (w[0] == "clips" && w.size() == 2) return w[1];
    return "";
}

Controller parseController(const std::string& text, const std::string& path, const ClipSet* clips) {
    Controller c;
    // The file's stem serves as the name until a "controller" line replaces it.
    c.name = stemOf(path);
    // Captured by reference in fail and num, so each loop must set it before parsing its line.
    int line = 0;
    auto fail = [&](const std::string& m) { throw SourceError(path, line, m); };
    auto num = [&](const std::string& s) { return parseNumber(s, path, line); };
    // Sees only the parameters read so far, which is why a "param" line has to come before the
    // transitions that test it.
    auto param = [&](const std::string& name) -> const ControllerParam* {
        for (const ControllerParam& p : c.params)
            if (p.name == name) return &p;
        return nullptr;
    };
    auto state = [&](const std::string& name) {
        for (const ControllerState& s : c.states)
            if (s.name == name) return true;
        return false;
    };
    auto lines = tokenLines(text);
    // States first, so that transitions may name states written below them.
    for (auto& [n, w] : lines) {
        line = n;
        if (w[0] != "state") continue;
        if (w.size() < 3) fail("expected: state NAME CLIP [speed=S] [tag=T]");
        if (state(w[1])) fail("state " + w[1] + " given twice");
        ControllerState s{w[1], w[2], 1, ""};
        // Without a clip set the clip names go unchecked.
        if (clips && !clips->find(s.clip)) fail("no clip " + s.clip + " in " + clips->file);
        for (size_t i = 3; i < w.size(); ++i) {
            // rfind with position 0 tests for a prefix: it can match only at the start of the
            // word.
            if (w[i].rfind("speed=", 0) == 0)
                s.speed = num(w[i].substr(6));
            else if (w[i].rfind("tag=", 0) == 0)
                s.tag = w[i].substr(4);
            else
                fail("unknown state option " + w[i]);
        }
        c.states.push_back(s);
    }
    for (auto& [n, w] : lines) {
        line = n;
        if (w[0] == "state") continue;
        if (w[0] == "controller") {
            if (w.size() != 2) fail("expected: controller NAME");
            c.name = w[1];
        } else if (w[0] == "clips") {
            if (w.size() != 2) fail("expected: clips SET");
            c.clips = w[1];
        } else if (w[0] == "param") {
            if (w.size() < 3 || w.size() > 4) fail("expected: param NAME bool|int|float|trigger [DEFAULT]");
            if (param(w[1])) fail("parameter " + w[1] + " given twice");
            ControllerParam p{w[1], ParamType::Bool, 0};
            if (w[2] == "bool")
                p.type = ParamType::Bool;
            else if (w[2] == "int")
                p.type = ParamType::Int;
            else if (w[2] == "float")
                p.type = ParamType::Float;
            else if (w[2] == "trigger")
                p.type = ParamType::Trigger;
            else
                fail("parameter types are bool, int, float and trigger, not " + w[2]);
            if (w.size() == 4) {
                // A bool takes a word or a number: "true" is stored as 1, and a number is kept as
                // written and becomes true in the JSON when it is not zero.
                if (p.type == ParamType::Bool && (w[3] == "true" || w[3] == "false"))
                    p.value = w[3] == "true";
                else if (p.type == ParamType::Trigger)
                    fail("a trigger has no default");
                else
                    p.value = num(w[3]);
            }
            c.params.push_back(p);
        } else if (w.size() >= 3 && w[1] == "->") {
            Transition t;
            t.line = line;
            // The word "any" is taken before state names are looked up, so a state called "any"
            // could not be the source of a transition of its own.
            t.from = w[0] == "any" ? "*" : w[0];
            t.to = w[2];
            if (t.from != "*" && !state(t.from)) fail("no state " + t.from);
            if (!state(t.to)) fail("no state " + t.to);
            size_t i = 3;
            // Options stand between the target and "when"; the words after it are conditions.
            // "self" is accepted only from "any", the one case where the JSON carries it.
            for (; i < w.size() && w[i] != "when"; ++i) {
                if (w[i].rfind("exit=", 0) == 0)
                    t.exitTime = num(w[i].substr(5));
                else if (w[i].rfind("fade=", 0) == 0)
                    t.fade = num(w[i].substr(5));
                else if (w[i] == "self" && t.from == "*")
                    t.toSelf = true;
                else
                    fail("unknown transition option " + w[i]);
            }
            // Steps over "when" itself. Without that word i is already at the end and there are no
            // conditions.
            if (i < w.size()) ++i;
            for (; i < w.size(); ++i) {
                Condition k;
                std::string s = w[i];
                // Two-character operators come first, because ">" would also match inside ">=".
                // For "speed>=2" the match is ">=" at 5, which gives the parameter "speed" and the
                // value 2; trying ">" first would leave "=2" as the number. A condition is a
                // single word, so it has no blanks around the operator.
                static const char* ops[] = {"==", "!=", ">=", "<=", ">", "<"};
                size_t at = std::string::npos;
                std::string op;
                for (const char* o : ops) {
                    at = s.find(o);
                    if (at != std::string::npos) {
                        op = o;
                        break;
                    }
                }
                if (op.empty()) {
                    // No operator was found, so a leading "!" can only be a negation; "!=" has
                    // been caught above. "!grounded" becomes the parameter "grounded" with
                    // "unset".
                    bool negate = s[0] == '!';
                    k.param = negate ? s.substr(1) : s;
                    k.op = negate ? "unset" : "set";
                    const ControllerParam* p = param(k.param);
                    if (!p) fail("no parameter " + k.param);
                    // Bools and triggers are tested by name alone, ints and floats only by
                    // comparison, so the operator in the JSON always fits the parameter's type.
                    if (p->type != ParamType::Bool && p->type != ParamType::Trigger)
                        fail(k.param + " is " + typeName(p->type) + ": compare it with a number");
                    if (negate && p->type == ParamType::Trigger) fail("a trigger cannot be tested for unset");
                } else {
                    k.param = s.substr(0, at);
                    k.op = op;
                    k.value = num(s.substr(at + op.size()));
                    const ControllerParam* p = param(k.param);
                    if (!p) fail("no parameter " + k.param);
                    if (p->type != ParamType::Int && p->type != ParamType::Float)
                        fail(k.param + " is " + typeName(p->type) + ": test it without a comparison");
                }
                t.conditions.push_back(k);
            }
            // A negative exit time means none. With no condition either, nothing would decide when
            // the transition is taken.
            if (t.exitTime < 0 && t.conditions.empty())
                fail("a transition needs a condition or an exit time");
            c.transitions.push_back(t);
        } else {
            fail("unknown line: " + w[0]);
        }
    }
    if (c.states.empty()) throw SourceError(path, 0, "a controller needs a state");
    return c;
}

// Expects a controller with at least one state, as parseController ensures. Fields that have no
// meaning for an entry are left out rather than written with a filler.
std::string controllerJson(const Controller& c) {
    nlohmann::ordered_json j;
    j["name"] = c.name;
    j["clips"] = c.clips;
    j["defaultState"] = c.states.front().name;
    j["parameters"] = nlohmann::ordered_json::array();
    for (const ControllerParam& p : c.params) {
        nlohmann::ordered_json pj = {{"name", p.name}, {"type", typeName(p.type)}};
        // A trigger matches none of these tests and so gets no "default".
        if (p.type == ParamType::Bool) pj["default"] = p.value != 0;
        if (p.type == ParamType::Int) pj["default"] = int(p.value);
        if (p.type == ParamType::Float) pj["default"] = p.value;
        j["parameters"].push_back(pj);
    }
    j["states"] = nlohmann::ordered_json::array();
    for (const ControllerState& s : c.states) {
        nlohmann::ordered_json sj = {{"name", s.name}, {"clip", s.clip}, {"speed", s.speed}};
        if (!s.tag.empty()) sj["tag"] = s.tag;
        j["states"].push_back(sj);
    }
    j["transitions"] = nlohmann::ordered_json::array();
    for (const Transition& t : c.transitions) {
        nlohmann::ordered_json tj = {{"from", t.from}, {"to", t.to}, {"fade", t.fade}};
        // Left out when negative, so a reader must take a missing "exitTime" as no exit time.
        if (t.exitTime >= 0) tj["exitTime"] = t.exitTime;
        if (t.from == "*") tj["toSelf"] = t.toSelf;
        tj["conditions"] = nlohmann::ordered_json::array();
        for (const Condition& k : t.conditions) {
            nlohmann::ordered_json kj = {{"parameter", k.param}, {"op", k.op}};
            // "set" and "unset" compare with nothing, so they carry no value.
            if (k.op != "set" && k.op != "unset") kj["value"] = k.value;
            tj["conditions"].push_back(kj);
        }
        j["transitions"].push_back(tj);
    }
    return j.dump(1) + "\n";
}

}  // namespace assetc
