/*
 * Turns comma-separated number texts into lists and back, and draws distinct numbers in shuffled
 * order. The draws and the shuffle go through `clockRange`, which steps one static state, so a
 * draw made for one list shifts the results of later ones.
 */
#include "meta/tasks/task_system_utils.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/text.h"
#include "engine/core/time.h"

std::vector<int> TaskSystemUtils::stringToIntList(std::string_view str, int unreadable) {
    std::vector<int> numbers;
    for (std::string_view part : text::split(str, ','))
        numbers.push_back(text::parseInt(text::trim(part)).value_or(unreadable));
    return numbers;
}

std::string TaskSystemUtils::intListToString(const std::vector<int>& source) {
    std::vector<std::string> parts;
    for (int n : source) parts.push_back(std::to_string(n));
    return text::join(parts, ",");
}

namespace {
/// One step of a 64-bit mixing sequence: the whole state is one number.
uint64_t nextMixed(uint64_t& state) {
    // The state advances by an odd constant and wraps, so it passes through all 2^64 values before
    // one repeats; the lines below scramble only the copy in `z`.
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

int TaskSystemUtils::clockRange(int min, int max) {
    static uint64_t state = static_cast<uint64_t>(Time::calendarSeconds());
    if (max <= min) return min;
    // Widened before subtracting, as the distance between a negative and a positive bound can
    // overflow int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(nextMixed(state) % span));
}

std::vector<int> TaskSystemUtils::getRandomIntList(int num, int min, int max) {
    // Keeps the redraws finite: 5 numbers of [0, 3) become 3, and an empty range gives an empty
    // list.
    const int count = std::clamp(num, 0, std::max(0, max - min));
    std::vector<int> drawn;
    for (int i = 0; i < count; ++i)
        drawn.push_back(getRandomNum(drawn, clockRange(min, max), min, max, &clockRange));
    randomList(drawn);
    return drawn;
}

// Ends only while `rnd` can still give a number that `arrNum` lacks; the caller must see to that.
int TaskSystemUtils::getRandomNum(const std::vector<int>& arrNum, int tmp, int min, int max,
                                  RandomRange rnd) {
    while (std::find(arrNum.begin(), arrNum.end(), tmp) != arrNum.end()) tmp = rnd(min, max);
    return tmp;
}

// The bound `i + 1` is exclusive, so an entry may stay in place: three entries draw from [0, 3),
// then [0, 2).
void TaskSystemUtils::randomList(std::vector<int>& list) {
    // Fisher-Yates from the top, each swap partner drawn below it.
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(clockRange(0, i + 1))]);
}
