// Animator controllers: states, parameters and transitions in a compact text form, compiled to JSON.
#pragma once

#include <string>
#include <vector>

namespace assetc {

struct ClipSet;

enum class ParamType { Bool, Int, Float, Trigger };

struct ControllerParam {
    std::string name;
    ParamType type = ParamType::Bool;
    float value = 0;  ///< Default; bools and triggers 0 or 1.
};

struct ControllerState {
    std::string name;
    std::string clip;
    float speed = 1;
    std::string tag;
};

struct Condition {
    std::string param;
    std::string op;  ///< "set" for bools and triggers, "unset", or one of == != > < >= <=.
    float value = 0;
};

struct Transition {
    std::string from;  ///< A state, or "*" for any state.
    std::string to;
    float exitTime = -1;                ///< Normalised time of `from` that must pass first; -1 for none.
    float fade = 0.1f;                  ///< Cross-fade, seconds.
    bool toSelf = false;                ///< Any-state only: may restart the state it leads to.
    std::vector<Condition> conditions;  ///< All must hold.
    int line = 0;
};

struct Controller {
    std::string name;
    std::string clips;  ///< Clip set the states play.
    std::vector<ControllerParam> params;
    std::vector<ControllerState> states;  ///< The first is the default state.
    std::vector<Transition> transitions;  ///< In priority order.
};

/// Reads a .ctrl file; clip names are checked against `clips` when it is given.
Controller parseController(const std::string& text, const std::string& path, const ClipSet* clips);
std::string controllerJson(const Controller& c);
/// The clip set a controller text names on its "clips" line; empty for none.
std::string controllerClipSet(const std::string& text);

}  // namespace assetc
