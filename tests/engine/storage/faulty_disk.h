// Makes SQLite's disk fail on demand, the way a full, read-only or absent disk
// fails: while it lives, a file system layer is the default one, and every
// write through it returns the chosen error. It also asks `files::`' fault
// hook before each open, write, sync and delete, so one hook fails the save's
// own file operations and SQLite's alike.
//
// It also knows what a power cut would leave: of each database and log it
// opens, the bytes as they stood at the last sync (or at the first open, as
// the disk held them then), and whether the file was there at all. `cutPower`
// puts every such file back as it was at its last sync, so what was written
// and not synced is lost, as it is when the power goes.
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
    /// The power goes: from now on nothing written, synced or deleted counts, until
    /// `landCut`. The program may still close its databases (as the next launch
    /// would find them, their writes since the last sync are lost all the same).
    void cutPower();
    /// What the disk holds after the cut: every database and log opened through this
    /// layer is put back as it stood at its last sync (one never synced and not there
    /// when first opened is removed), and the shared-memory index beside each database
    /// goes. Call it with the databases closed, or just before the process dies.
    void landCut();
};
