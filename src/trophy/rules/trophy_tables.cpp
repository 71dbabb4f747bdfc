/*
 * Constant data for the trophies, indexed by trophy number 0 to 19 or by the picture kind 0 to 3
 * that m_nTrophyImgType gives for a trophy.
 */
#include "trophy/rules/trophy_tables.h"

const int m_nTrophyConditionResult[kTrophyCount] = {
    500, 5000, 100, 1000, 10000, 5000, 10000, 50000, 500, 5000, 16, 2, 1, 1, 50, 14, 27, 55, 66, 98};

// Each value indexes the image tables below, so it must stay under kTrophyImageKinds. Trophy 10
// has kind 2 and so uses trophy_03.png and trophy_gray_03.png.
const int m_nTrophyImgType[kTrophyCount] = {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3};

// (dx, dy) of the detail picture per picture type.
const int m_nTrophyExplainImgXY[2 * kTrophyImageKinds] = {0, 0, -2, 0, -5, 0, -8, -4};

const char* const m_cTrophyImgName[kTrophyImageKinds] = {"trophy/trophy_01.png", "trophy/trophy_02.png",
                                                         "trophy/trophy_03.png", "trophy/trophy_04.png"};

const char* const m_cTrophyImgGrayName[kTrophyImageKinds] = {
    "trophy/trophy_gray_01.png", "trophy/trophy_gray_02.png", "trophy/trophy_gray_03.png",
    "trophy/trophy_gray_04.png"};

// The same key finds a trophy's text in both the trophy_name and the trophy_explain section.
const char* const m_cTrophyNamePath[kTrophyCount] = {"n1",  "n2",  "n3",  "n4",  "n5",  "n6",  "n7",
                                                     "n8",  "n9",  "n10", "n11", "n12", "n13", "n14",
                                                     "n15", "n16", "n17", "n18", "n19", "n20"};
