#pragma once
// The five save files: one reader and one writer each, copying between the
// file and the globals. Readers compose the file's path on first use; a
// writer does nothing before its reader has run once.
//
// Each write replaces its file atomically (the old content or the new one
// survives a crash, never a torn file) and is done on a writer thread; writes
// of one file that pile up before the disk is free are coalesced. A reader
// first waits for a pending write of its file, so it always sees the newest
// content. A file of the wrong size is a failed read.

#include <functional>
#include <string>

// Directory the save files live in, ending in a separator (one is added if
// missing). Set once at start-up from the engine's writable path (or the
// driver's --data-dir).
void setSaveDirectory(const std::string& directory);
const std::string& saveDirectory();

// Where save-file diagnostics go (a failed disk write, a file of the wrong
// size); the app connects it to the engine's log. Called from the writer
// thread too. An empty function restores stderr.
void setSaveFileLog(std::function<void(const std::string& line)> sink);

bool zumpelHeartRead();
bool zumpelTimeRead();
bool zumpelSaveFileRead();
bool zumpelSaveTrophyRead();
bool zumpelSaveTrophyNewRead();

// True when the write is done, or queued while the last write of the same
// file succeeded. The first write of a file in a run, and every write after
// a failed one, waits for the disk and reports its real result.
bool zumpelHeartWrite();
bool zumpelTimeWrite();
bool zumpelSaveFileWrite();
bool zumpelSaveTrophyWrite();
bool zumpelSaveTrophyNewWrite();

// Marks trophy i as new, stamped with the current wall-clock second.
void zumpelTrophyNewCheck(int i);

// Blocks until every pending write is on disk (background, exit, dump).
void flushSaveFiles();
