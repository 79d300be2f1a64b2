// "Did you mean" hints for names in content.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The candidate nearest to `wanted` by edits (case changes count half), or
/// empty when none is near enough to be a likely typo.
std::string_view nearestName(std::string_view wanted, const std::vector<std::string_view>& candidates);

/// " (did you mean X?)", or empty when nothing is near.
std::string didYouMean(std::string_view wanted, const std::vector<std::string_view>& candidates);
