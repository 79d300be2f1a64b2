// Reading the compilers' text sources: a whole file, and the words of a line.
#pragma once

#include <string>
#include <vector>

namespace assetc {

/// The whole of `path`; throws "PATH: cannot read it" when it cannot be opened.
std::string readSource(const std::string& path);
/// The words of one source line, a "#" and what follows it left out.
std::vector<std::string> lineWords(const std::string& line);

}  // namespace assetc
