// Problems found in content files, each with its file and line, so that the
// message names the remedy: "PausePanel_new.xml:12: no method OnClickResum on
// GamePausePanel (did you mean OnClickResume?)".
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct ContentProblem {
    std::string file;  ///< As content names it: "templates/Kit/Dialog.xml"; may be empty.
    int line = 0;      ///< 1-based; 0 when unknown.
    std::string message;

    /// "file:line: message".
    std::string text() const;
};

/// A list of problems. Loading goes on after a problem where it can, so that
/// one pass reports them all.
class ContentErrors {
public:
    void add(std::string file, int line, std::string message);
    void add(const ContentProblem& problem) { problems_.push_back(problem); }
    void append(const ContentErrors& other);
    bool empty() const { return problems_.empty(); }
    std::size_t size() const { return problems_.size(); }
    const std::vector<ContentProblem>& problems() const { return problems_; }
    /// One problem per line.
    std::string text() const;

private:
    std::vector<ContentProblem> problems_;
};

/// Thrown when game code loads content that has problems; `what()` lists them.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(ContentErrors errors);
    const ContentErrors& errors() const { return errors_; }

private:
    ContentErrors errors_;
};
