// Small text helpers shared by the compiler's readers. Parsing ignores the locale.
#pragma once

#include <string>
#include <vector>

namespace assetc {

/// Lines of a file with '#' comments removed; throws SourceError when it cannot be read.
std::vector<std::string> readLines(const std::string& path);
std::string readFile(const std::string& path);
/// Whitespace-separated words.
std::vector<std::string> words(const std::string& line);
std::vector<std::string> split(const std::string& text, char separator);
/// A whole-text decimal number; throws SourceError naming file and line otherwise.
float parseNumber(const std::string& text, const std::string& file, int line);
/// File name without folder and extension(s): "a/b/otter.model.xml" -> "otter".
std::string stemOf(const std::string& path);
/// Writes beside the target, then renames, so a failed build never leaves half a file.
void writeFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace assetc
