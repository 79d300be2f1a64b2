// Formats for text that comes from tables: "{0}", "{1:D2}", "{0:N1}",
// "{0:000}", "{0,6}". A bad format never throws: an unreadable placeholder or
// one past the last argument is kept as written, a spec that does not suit
// its argument gives the argument's plain text, and either is logged once per
// pattern.
//
//   text::format("{0:D2}:{1:D2}", 4, 59)     -> "04:59"
//   text::format("重量:{0:N2}kg", 1234.5)     -> "重量:1,234.50kg"
//
// Placeholders are {index[,width][:spec]}; "{{" and "}}" are literal braces.
// A negative width aligns left. Specs:
//   D<n>  integer with at least n digits          X<n>  hexadecimal
//   N<n>  thousands separators, n decimals (2)    F<n>  fixed, n decimals (2)
//   0 # . ,  a picture: "000" pads to three digits, "0.0#" keeps one or two
//            decimals, a ',' between digits groups thousands
// Letters may be lower case. Reals are rounded to nearest; D accepts a real
// only when it is whole.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace text {

/// One argument of `format`. Holds a view of text arguments: valid only for
/// the call.
class FormatArg {
public:
    enum class Kind : unsigned char { Integer, Real, Float, Bool, Text };

    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) FormatArg(T value)
        : kind_(Kind::Integer), integer_(static_cast<int64_t>(value)) {}
    FormatArg(double value) : kind_(Kind::Real), real_(value) {}
    FormatArg(float value) : kind_(Kind::Float), real_(value) {}
    FormatArg(bool value) : kind_(Kind::Bool), integer_(value) {}
    FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
    FormatArg(const char* value) : kind_(Kind::Text), text_(value ? value : "") {}
    FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}

    Kind kind() const { return kind_; }
    int64_t integer() const { return integer_; }
    double real() const { return real_; }
    std::string_view text() const { return text_; }

private:
    Kind kind_;
    int64_t integer_ = 0;
    double real_ = 0;
    std::string_view text_;
};

std::string format(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string format(std::string_view pattern, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return format(pattern, std::span<const FormatArg>());
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return format(pattern, std::span<const FormatArg>(list));
    }
}

}  // namespace text
