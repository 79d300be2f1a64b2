// Number lists of the task tables: "3,4,-1" texts, and draws of distinct
// numbers from a generator of their own, seeded once from the clock.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class TaskSystemUtils {
public:
    /// A draw in [min, max), as `Random::range` makes one.
    using RandomRange = int (*)(int min, int max);

    /// "3,4,-1"; a part that does not read becomes `unreadable`.
    static std::vector<int> stringToIntList(std::string_view str, int unreadable = 0);
    static std::string intListToString(const std::vector<int>& source);
    /// `num` distinct numbers of [min, max) in a shuffled order; at most as
    /// many as the range holds (a wider ask would never end). They come from
    /// `clockRange`, so they move none of the game's own draws.
    static std::vector<int> getRandomIntList(int num, int min, int max);
    /// `tmp`, or while `arrNum` holds it a new draw of `rnd` in [min, max).
    static int getRandomNum(const std::vector<int>& arrNum, int tmp, int min, int max, RandomRange rnd);
    /// A draw in [min, max) from the lists' generator, seeded from the local
    /// calendar at its first use; equal bounds give `min`.
    static int clockRange(int min, int max);
    /// Shuffles `list` in place, with `clockRange`.
    static void randomList(std::vector<int>& list);
};
