// Lists held by stored road records.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

/// A stored list. Null means the data holds no such list (readers treat it as
/// empty). Lists are shared, like the records that hold them: a copy of the
/// handle names the same elements.
template <class T>
using DataList = std::shared_ptr<std::vector<T>>;

/// A new list holding `items`.
template <class T>
DataList<T> makeDataList(std::initializer_list<T> items = {}) {
    return std::make_shared<std::vector<T>>(items);
}

/// A new list of `count` default elements.
template <class T>
DataList<T> makeDataList(size_t count) {
    return std::make_shared<std::vector<T>>(count);
}
