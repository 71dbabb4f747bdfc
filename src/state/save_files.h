#pragma once
// The five save files: one reader and one writer each, copying between the
// file and the globals. Readers compose the file's path on first use; a
// writer does nothing before its reader has run once.

#include <string>

// Directory the save files live in, ending in a separator. Set once at
// start-up from the engine's writable path (or the driver's --data-dir).
void setSaveDirectory(const std::string& directory);
const std::string& saveDirectory();

bool zumpelHeartRead();
bool zumpelTimeRead();
bool zumpelSaveFileRead();
bool zumpelSaveTrophyRead();
bool zumpelSaveTrophyNewRead();

bool zumpelHeartWrite();
bool zumpelTimeWrite();
bool zumpelSaveFileWrite();
bool zumpelSaveTrophyWrite();
bool zumpelSaveTrophyNewWrite();

// Marks trophy i as new, stamped with the current wall-clock second.
void zumpelTrophyNewCheck(int i);

// Blocks until every pending write is on disk (background, exit, dump).
void flushSaveFiles();
