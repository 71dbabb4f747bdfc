/*
 * Constant data for the sub-mission screen, indexed by chapter, so the position of an entry
 * decides where it is shown. The goal pictures are one flat list indexed by chapter *
 * kSubMissionCount + sub-mission.
 */
#include "mission/rules/sub_mission_tables.h"

// "missionsub5" belongs to no chapter.
const char* const m_szMissionTextProject[kModeCount] = {"missionsub1", "missionsub2", "missionsub3",
                                                        "missionsub4", "missionsub5"};

const char* const m_cSubMissionBar[kChapterCount] = {
    "mission/newmission/new_menu_107.png",
    "mission/newmission/new_menu_113.png",
    "mission/newmission/new_menu_119.png",
    "mission/newmission/new_menu_125.png",
};

const char* const m_cSubMissionName[kChapterCount] = {
    "mission/newmission/new_menu_102.png",
    "mission/newmission/new_menu_103.png",
    "mission/newmission/new_menu_104.png",
    "mission/newmission/new_menu_105.png",
};

// Five entries per chapter in row order, but two to a source line, so a chapter can begin in the
// middle of a line: chapter 1 starts at index 5, new_menu_114. The file numbers skip 113, 119 and
// 125, which are bar pictures.
const char* const m_cSubMissionJogun[kChapterCount * kSubMissionCount] = {
    "mission/newmission/new_menu_108.png", "mission/newmission/new_menu_109.png",
    "mission/newmission/new_menu_110.png", "mission/newmission/new_menu_111.png",
    "mission/newmission/new_menu_112.png", "mission/newmission/new_menu_114.png",
    "mission/newmission/new_menu_115.png", "mission/newmission/new_menu_116.png",
    "mission/newmission/new_menu_117.png", "mission/newmission/new_menu_118.png",
    "mission/newmission/new_menu_120.png", "mission/newmission/new_menu_121.png",
    "mission/newmission/new_menu_122.png", "mission/newmission/new_menu_123.png",
    "mission/newmission/new_menu_124.png", "mission/newmission/new_menu_126.png",
    "mission/newmission/new_menu_127.png", "mission/newmission/new_menu_128.png",
    "mission/newmission/new_menu_129.png", "mission/newmission/new_menu_130.png",
};

// Offsets from x 240 for the name picture: chapter 0 is drawn at 240 - 47 = 193.
const int m_nSubMissionNameX[kChapterCount] = {-47, -66, -69, -53};
