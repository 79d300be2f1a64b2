// Where a runner's animator controllers come from. Models name their
// controllers by role ("Players/AnimatorController/Player3Ski"); every role
// shares one rig and one clip set, so each such name resolves to the shared
// controller of its mode ("animation/player_ski.controller.json").
#pragma once

#include <memory>
#include <string>
#include <string_view>

class AnimatorController;

/// The asset a role's controller name stands for; empty when `name` is not one.
/// Names of the form "animation/..." pass through unchanged.
std::string runnerControllerAsset(std::string_view name);
/// The controller for `name`, or null (logged) when it cannot be resolved or loaded.
std::shared_ptr<const AnimatorController> loadRunnerController(std::string_view name);
