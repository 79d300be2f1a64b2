// The utility library's log, used by most game code: any number of values
// become one line, " [value] " each, arrays and lists expanded element by
// element, with the local time appended as "[时间: mm:ss.ffff]".
//
//     SorvikLog::Log("score", 5, std::vector<int>{1, 2});
//     // " [score]  [5]  [Array: [1] , [2] ] [时间: 07:31.0420]"
//
// Open from the start; `Close` silences it as a whole. Information and
// warning lines reach the console only while it shows debug output (tests,
// --developer), so normal play shows errors alone.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/core.h>

// The line is built in one static buffer with no lock, so calls must not overlap: a second call
// started while a line is being built would clear it.
class SorvikLog {
public:
    enum class Kind : unsigned char { Info, Warning, Error };

    template <class... V>
    static void Log(const V&... values) {
        PrintLog(Kind::Info, values...);
    }
    template <class... V>
    static void Warning(const V&... values) {
        PrintLog(Kind::Warning, values...);
    }
    template <class... V>
    static void Error(const V&... values) {
        PrintLog(Kind::Error, values...);
    }

    static void Open() { isOpen = true; }
    static void Close() { isOpen = false; }
    static bool IsOpen() { return isOpen; }

    template <class... V>
    static void PrintLog(Kind kind, const V&... values) {
        // A closed log returns before any formatting is done, though the caller has already
        // evaluated the arguments. A call with no values writes nothing.
        if (!isOpen || sizeof...(V) == 0) return;
        // The line starts empty whatever the previous call left in the buffer.
        strBuild.clear();
        (AddItem(values, 1), ...);
        // The kind plays no part until here; the text is built the same way for all three.
        finish(kind);
    }

    /// Appends " [" + the value's form + "] "; `depth` grows for nested elements.
    template <class V>
    static void AddItem(const V& value, int depth) {
        // Each item brings its own leading and trailing space, so 1 and 2 become " [1]  [2] " with
        // two spaces between them.
        strBuild += " [";
        appendForm(value, depth);
        strBuild += "] ";
    }

    // Inline statics are defined by the header itself, and every source file that includes it
    // shares the same switches.
    static inline bool isOpen = true;
    static inline bool hasTime = true;

private:
    // These traits choose the head of a container: vectors and `std::array` print as "Array:",
    // lists, deques and spans as "List:".
    template <class T>
    struct IsArray : std::false_type {};
    template <class T, class A>
    struct IsArray<std::vector<T, A>> : std::true_type {};
    template <class T, std::size_t N>
    struct IsArray<std::array<T, N>> : std::true_type {};
    template <class T>
    struct IsList : std::false_type {};
    template <class T, class A>
    struct IsList<std::list<T, A>> : std::true_type {};
    template <class T, class A>
    struct IsList<std::deque<T, A>> : std::true_type {};
    template <class T, std::size_t N>
    struct IsList<std::span<T, N>> : std::true_type {};

    template <class C>
    static void appendElements(std::string_view head, const C& items, int depth) {
        // An empty container leaves just the head, "Array:". The elements 1 and 2 add " [1] ", a
        // comma and " [2] ".
        strBuild += head;
        bool first = true;
        for (const auto& item : items) {
            if (!first) strBuild += ",";
            first = false;
            AddItem(item, depth + 1);
        }
    }

    template <class V>
    static void appendForm(const V& value, int depth) {
        using T = std::remove_cvref_t<V>;
        // The first matching test wins, so the order matters: text forms come before arrays and
        // pointers, which would otherwise split them up or follow them to a single character.
        if constexpr (std::is_same_v<T, std::nullptr_t>) {
            strBuild += "Null";
        } else if constexpr (std::is_same_v<T, bool>) {
            // fmt would print these in lower case.
            strBuild += value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
            // Tested ahead of the `std::string_view` case, because making a view from a null
            // pointer is undefined.
            strBuild += value ? value : "Null";
        } else if constexpr (std::is_array_v<T> && std::is_same_v<std::remove_extent_t<T>, char>) {
            // String literals arrive here as char arrays; appending stops at the first terminator.
            strBuild += value;
        } else if constexpr (std::is_array_v<T>) {
            appendElements("Array:", value, depth);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            strBuild += std::string_view(value);
        } else if constexpr (IsArray<T>::value) {
            appendElements("Array:", value, depth);
        } else if constexpr (IsList<T>::value) {
            appendElements("List:", value, depth);
        } else if constexpr (std::is_pointer_v<T>) {
            // A pointer prints what it points to, not its address, and pointers to pointers are
            // followed down to the value.
            if (!value)
                strBuild += "Null";
            else
                appendForm(*value, depth);
        } else if constexpr (requires {
                                 value.get();
                                 bool(value);
                             }) {
            // Smart pointers are recognised by having `get` and a bool test, not by their type.
            if (!value)
                strBuild += "Null";
            else
                appendForm(*value.get(), depth);
        } else if constexpr (requires {
                                 value.has_value();
                                 *value;
                             }) {
            // Optionals are recognised by shape too, and print the value they hold.
            if (!value.has_value())
                strBuild += "Null";
            else
                appendForm(*value, depth);
        } else {
            // Whatever is left needs an fmt formatter, or the call does not compile.
            strBuild += fmt::format("{}", value);
        }
    }

    static void finish(Kind kind);

    static inline std::string strBuild;
};
