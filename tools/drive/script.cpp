/*
 * Turns script text, from a file or standard input, into lists of words that carry their source
 * and line number. Blank and comment-only lines are dropped but still counted, so the numbers
 * match the text.
 */
#include "script.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, inWord = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            // A quote starts a word by itself, so a pair with nothing inside gives an empty word,
            // and a"b c"d is the one word ab cd.
            inWord = true;
        } else if (!quoted && c == '#') {
            break;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(std::move(word));
    return words;
}

std::vector<ScriptLine> readScript(const std::string& path) {
    std::ifstream file;
    std::istream* in = &std::cin;
    if (path != "-") {
        file.open(path);
        if (!file) throw std::runtime_error(path + ": cannot read the script");
        in = &file;
    }
    std::vector<ScriptLine> lines;
    std::string text;
    for (int number = 1; std::getline(*in, text); ++number) {
        auto words = splitWords(text);
        if (!words.empty()) lines.push_back({path, number, std::move(words)});
    }
    return lines;
}
