/*
 * Measures how many edits lie between a wanted name and each candidate, keeps the closest, and
 * turns it into a hint when it is close enough. Both public functions share one cut-off, since
 * didYouMean() asks nearestName().
 */
#include "engine/data/nearest_name.h"

#include <algorithm>

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Edit distance in half steps: a case change costs 1, any other edit 2.
int distance(std::string_view a, std::string_view b) {
    // One row of the edit table, updated in place; diagonal holds the value of the row above, one
    // to the left, before it is overwritten.
    std::vector<int> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(2 * j);
    for (size_t i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(2 * i);
        for (size_t j = 1; j <= b.size(); ++j) {
            int substitute = a[i - 1] == b[j - 1] ? 0 : lower(a[i - 1]) == lower(b[j - 1]) ? 1 : 2;
            int next = std::min({row[j] + 2, row[j - 1] + 2, diagonal + substitute});
            diagonal = row[j];
            row[j] = next;
        }
    }
    return row[b.size()];
}

}  // namespace

std::string_view nearestName(std::string_view wanted, const std::vector<std::string_view>& candidates) {
    std::string_view best;
    int bestDistance = 0;
    for (std::string_view candidate : candidates) {
        int d = distance(wanted, candidate);
        if (best.empty() || d < bestDistance) {
            best = candidate;
            bestDistance = d;
        }
    }
    // A third of the longer name, and at least two edits, still reads as a typo.
    size_t longer = std::max(wanted.size(), best.size());
    // In half steps: a 12-letter name allows 8, four edits; a 5-letter one gives 3 and is raised
    // to 4, two edits.
    int limit = static_cast<int>(std::max<size_t>(4, 2 * longer / 3));
    if (best.empty() || bestDistance > limit) return {};
    return best;
}

std::string didYouMean(std::string_view wanted, const std::vector<std::string_view>& candidates) {
    std::string_view near = nearestName(wanted, candidates);
    if (near.empty()) return {};
    return " (did you mean " + std::string(near) + "?)";
}
