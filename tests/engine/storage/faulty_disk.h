// Makes SQLite's disk fail on demand, the way a full or read-only disk fails:
// while it lives, a file system layer is the default one, and every write
// through it returns the chosen error.
#pragma once

enum class DiskFault { None, Full, ReadOnly };

class FaultyDisk {
public:
    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    void set(DiskFault fault);
    /// A disk that fills up: writes succeed until `bytes` more have been
    /// written, then fail as Full. `set(None)` ends it.
    void fillAfter(long long bytes);
};
