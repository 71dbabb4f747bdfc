#include "app/launch_state.h"

#include "state/globals.h"
#include "state/save_files.h"

void launchGameState() {
    initZumpel();
    // Order matters: each writer needs the path that its reader composes.
    if (!zumpelHeartRead()) zumpelHeartWrite();
    if (!zumpelTimeRead()) zumpelTimeWrite();
    if (!zumpelSaveFileRead()) zumpelSaveFileWrite();
    if (!zumpelSaveTrophyRead()) zumpelSaveTrophyWrite();
    if (!zumpelSaveTrophyNewRead()) zumpelSaveTrophyNewWrite();
}
