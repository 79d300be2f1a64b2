// Makes SQLite's disk fail on demand, the way a full, read-only or absent disk
// fails: while it lives, a file system layer is the default one, and every
// write through it returns the chosen error. It also asks `files::`' fault
// hook before each open, write, sync and delete, so one hook fails the save's
// own file operations and SQLite's alike.
#pragma once

/// Full: writes fail. ReadOnly: writes fail, and a file opened for writing
/// is opened read-only when it exists and not at all when it does not.
/// Unreadable: nothing opens.
enum class DiskFault { None, Full, ReadOnly, Unreadable };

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
