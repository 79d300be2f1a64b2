// `GameHelper::writeFile`, apart because it needs the table machinery.
#pragma once

#include <string>
#include <vector>

#include "engine/data/type.h"
#include "foundation/tables/file_util.h"
#include "meta/game_helper.h"

template <class T>
void GameHelper::writeFile(const T& c, const std::string& path, int count) {
    std::vector<T> rows(static_cast<size_t>(std::max(count, 0)), c);
    FileUtil::writeConfigToFile(path, rows, false);
}
