// Scripts of the scripted player: one command a line, `#` starts a comment.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct ScriptLine {
    std::string file;  ///< As given on the command line or in `include`.
    int line = 0;
    std::vector<std::string> words;  ///< The command, then its arguments.

    /// "file:line: " for messages.
    std::string where() const { return file + ":" + std::to_string(line) + ": "; }
};

/// Reads `path` ("-" is standard input). Throws std::runtime_error naming the file.
std::vector<ScriptLine> readScript(const std::string& path);

/// Splits a line at white space; "double quotes" keep spaces inside a word.
std::vector<std::string> splitWords(const std::string& line);
