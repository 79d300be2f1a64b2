/*
 * Loads a file whole, in binary mode so that no line ending is translated, and cuts a line into
 * whitespace-separated words; a line holding just a comment gives an empty list.
 */
#include "source_text.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace assetc {

std::string readSource(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot read it");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> lineWords(const std::string& line) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::vector<std::string> out;
    for (std::string word; words >> word;) out.push_back(word);
    return out;
}

}  // namespace assetc
