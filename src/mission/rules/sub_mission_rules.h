#pragma once
// The sub-missions of a chapter: which are open and how their goals read.
// Sub-mission 0 is always open; sub-mission n opens once n - 1 of the same
// chapter has succeeded.

#include "state/game_ids.h"

// m_nSelectMission as the sub-mission screen shows it: within 0..3.
int shownChapter();

bool isSubMissionSucceeded(int chapter, int subMission);
bool isSubMissionOpen(int chapter, int subMission);
// Every sub-mission of the chapter has succeeded. It opens the next chapter
// and, in the item shop, the chapter's two locks.
bool isChapterComplete(int chapter);
// Chapter 0 is always open; chapter k once chapter k - 1 is complete.
bool isChapterOpen(int chapter);

// A row of the sub-mission screen: m_nSelectSubMission = the row, then the
// item shop is requested when the row is open. False when it is not open
// (doSubMissionNotOpen).
bool chooseSubMission(int chapter, int subMission);

// Chapter 3's last goal text is the longest and is drawn smaller.
int goalTextFontSize(int chapter, int subMission);
