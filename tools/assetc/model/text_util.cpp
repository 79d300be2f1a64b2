/*
 * Reads whole files into memory, cuts text into lines, words, fields and numbers, and writes
 * results back through a temporary file. readLines builds on readFile, so both fail with the same
 * SourceError when a file cannot be opened. The functions share no state and can be called in any
 * order.
 */
#include "text_util.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "source_error.h"

namespace assetc {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SourceError(path, 0, "cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> readLines(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream in(readFile(path));
    std::string line;
    while (std::getline(in, line)) {
        size_t hash = line.find('#');
        // Only the text is cut, the line itself stays in the list, so lines[i] is still line i + 1
        // of the file when an error is reported.
        if (hash != std::string::npos) line.resize(hash);
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

std::vector<std::string> split(const std::string& text, char separator) {
    // Starts with one empty field, so empty text gives one field and "a,,b" split at ',' gives
    // "a", "" and "b".
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == separator)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

float parseNumber(const std::string& text, const std::string& file, int line) {
    float v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    // The number must use up the text: from_chars reads 1.5 from "1.5x" but leaves p on the 'x',
    // which is refused.
    if (ec != std::errc() || p != end || text.empty())
        throw SourceError(file, line, "not a number: '" + text + "'");
    return v;
}

std::string stemOf(const std::string& path) {
    std::string name = std::filesystem::path(path).filename().string();
    size_t dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

void writeFileAtomically(const std::string& path, const std::string& bytes) {
    std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        if (!out) throw SourceError(path, 0, "cannot be written");
    }
    std::filesystem::rename(temp, target);
}

}  // namespace assetc
