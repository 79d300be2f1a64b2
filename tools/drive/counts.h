// What a player owns and what the save holds, read for robustness checks:
// the first count below zero, for the monkey, and the ledgers that the kill
// rounds of tools/endurance.sh compare with the goods (`homes.*`, `online.*`,
// `signin.*`, `saved.KEY`, `keys.PREFIX`).
#pragma once

#include <string>

namespace drive_counts {

/// "NAME=VALUE" of the first count below zero, or empty when none is: every
/// item held, every whole number in the save (plain or scrambled, named as it
/// was written) and the run's counters among the game values.
std::string firstNegative();

}  // namespace drive_counts
