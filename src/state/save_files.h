#pragma once
// The five save files: one reader and one writer each, copying between the
// file and the globals. Readers compose the file's path on first use; a
// writer does nothing before its reader has run once.
//
// Each write replaces its file atomically (the old content or the new one
// survives a crash, never a torn file) and is done on a writer thread; writes
// of one file that pile up before the disk is free are coalesced. A reader
// first waits for a pending write of its file, so it always sees the newest
// content. Every value read is brought into its valid range (save_ranges.h).
//
// A file that exists but cannot be read (tried three times, each failure
// logged) is a failed read: it is left as it is and not written for the rest
// of the run, which goes on from memory. One of the wrong size or kind (a
// directory, a FIFO) is a failed read too; it is first renamed to
// NAME.unreadable-SECOND so the fresh write that follows loses nothing. The
// first read in a directory removes temporaries of interrupted writes and
// completes an interrupted commit (SaveCommit). A file whose newest content
// could not be written is not read again: memory holds the newer state.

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

// While one is alive, the writes above are collected; its end sends them to
// disk as one commit, so a crash leaves every file before or every file
// after the change. Nested commits join the outermost one. Writes inside a
// commit return true.
class SaveCommit {
public:
    SaveCommit();
    ~SaveCommit();
    SaveCommit(const SaveCommit&) = delete;
    SaveCommit& operator=(const SaveCommit&) = delete;
};

// Marks trophy i as new, stamped with the current wall-clock second.
void zumpelTrophyNewCheck(int i);

// Blocks until every pending write is on disk (background, exit, dump).
void flushSaveFiles();

// Forgets what this process learnt about its save directories (journals
// recovered, files kept from being written, writes that failed), after
// waiting for every pending write: the next read starts as a new launch
// would. For a harness that launches many times in one process.
void forgetSaveState();

// Writes again, without waiting, whatever could not be written before (a
// disk that was full may have room now). Called where the game may stop
// for a while: background, pause, the end of a game, exit.
void retryFailedWrites();

// True once when saving starts to fail (a full or read-only disk, a file that
// could not be read and is kept from being written, a journal that could not
// be replayed), and again only after saving worked in between: the player is
// told that progress cannot be saved.
bool takeSaveFailureNotice();
