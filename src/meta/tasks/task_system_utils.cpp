#include "meta/tasks/task_system_utils.h"

#include <algorithm>
#include <utility>

#include "engine/core/random.h"
#include "engine/core/text.h"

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

std::vector<int> TaskSystemUtils::getRandomIntList(int num, int min, int max) {
    const int count = std::clamp(num, 0, std::max(0, max - min));
    std::vector<int> drawn;
    for (int i = 0; i < count; ++i)
        drawn.push_back(getRandomNum(drawn, Random::range(min, max), min, max, &Random::range));
    randomList(drawn);
    return drawn;
}

int TaskSystemUtils::getRandomNum(const std::vector<int>& arrNum, int tmp, int min, int max,
                                  RandomRange rnd) {
    while (std::find(arrNum.begin(), arrNum.end(), tmp) != arrNum.end()) tmp = rnd(min, max);
    return tmp;
}

void TaskSystemUtils::randomList(std::vector<int>& list) {
    // Fisher-Yates from the top, each swap partner drawn below it.
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(Random::range(0, i + 1))]);
}
