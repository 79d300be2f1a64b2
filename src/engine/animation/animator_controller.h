// An animator controller: parameters, states playing clips, and transitions
// between them, as the content compiler writes them
// (animation/NAME.controller.json). Shared and immutable; each animator keeps
// its own parameter values and state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class ParameterType : uint8_t { Bool, Int, Float, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    float defaultValue = 0;  ///< Bools and triggers 0 or 1.
};

struct AnimatorCondition {
    enum class Op : uint8_t { Set, Unset, Equal, NotEqual, Greater, Less, GreaterEqual, LessEqual };
    int parameter = 0;  ///< Index into the controller's parameters.
    Op op = Op::Set;
    float value = 0;
};

struct AnimatorTransition {
    int from = -1;  ///< State index; -1 for any state.
    int to = 0;
    float exitTime = -1;  ///< Normalised time of `from` that must have passed; negative for none.
    float fade = 0.1f;    ///< Seconds.
    bool toSelf = false;  ///< Any state only: may restart the state it leads to.
    std::vector<AnimatorCondition> conditions;  ///< All must hold.
};

struct AnimatorStateDef {
    std::string name;
    std::string clip;
    std::string tag;  ///< Empty for none.
    float speed = 1;
};

class AnimatorController {
public:
    /// By asset name ("animation/player_normal.controller.json") from the content
    /// folder, cached while used. Throws std::runtime_error naming the file.
    static std::shared_ptr<const AnimatorController> load(std::string_view assetName);
    /// From JSON text; `source` names it in errors.
    static std::shared_ptr<AnimatorController> parse(const std::string& json, const std::string& source);

    std::string name;
    std::string clips;  ///< The clip set its states play ("runner").
    std::string asset;  ///< What it was loaded as; empty when parsed from text.
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransition> transitions;  ///< In priority order.
    int defaultState = 0;

    /// -1 when there is none of that name.
    int findState(std::string_view name) const;
    int findParameter(std::string_view name) const;
};
