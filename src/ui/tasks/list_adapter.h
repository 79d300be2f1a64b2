// A list's change flag: a notice marks it dirty; it is always ready.
#pragma once

class ListAdapter {
public:
    bool isDirty = false;

    void OnNotify() { isDirty = true; }
    bool isInitFinish() const { return true; }
};
