// Texts the screens share, and the award text parser.
#pragma once

#include <string>
#include <string_view>

class WordConfigUI {
public:
    static constexpr std::string_view FRAGMENT_NOT_ENOUGH = "碎片不足,请到游戏中获取!";
    static constexpr std::string_view BTN_CONTENT_BUY = "立即购买";
    static constexpr std::string_view BTN_CONTENT_BUY_2 = "购 买";

    /// Grants the diamonds ("1_N") and coins ("2_N") of a text such as
    /// "1_100,2_50" and returns one line per grant naming what was granted.
    /// Other keys are skipped. Throws std::invalid_argument on a count that is
    /// not a decimal number.
    static std::string GiveAward(const std::string& awardStr);
};
