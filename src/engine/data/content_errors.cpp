/*
 * Turns content problems into text and gathers them in the order they were added; a ContentError
 * carries both the list and its joined text.
 */
#include "engine/data/content_errors.h"

#include <fmt/format.h>

std::string ContentProblem::text() const {
    if (file.empty()) return message;
    if (line <= 0) return fmt::format("{}: {}", file, message);
    return fmt::format("{}:{}: {}", file, line, message);
}

void ContentErrors::add(std::string file, int line, std::string message) {
    problems_.push_back({std::move(file), line, std::move(message)});
}

void ContentErrors::append(const ContentErrors& other) {
    problems_.insert(problems_.end(), other.problems_.begin(), other.problems_.end());
}

std::string ContentErrors::text() const {
    std::string out;
    for (const ContentProblem& p : problems_) {
        if (!out.empty()) out += '\n';
        out += p.text();
    }
    return out;
}

// The base is built before the member, so errors.text() runs while the list is still whole.
ContentError::ContentError(ContentErrors errors)
    : std::runtime_error(errors.text()), errors_(std::move(errors)) {}
