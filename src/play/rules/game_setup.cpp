#include "play/rules/game_setup.h"

#include "state/game_ids.h"
#include "state/globals.h"

void resetGameGlobals() {
    m_nNowScore = 0;
    // A pause asked in the game that was left (QUIT in its pause box) must
    // not pause this one.
    m_bContinue = false;
    m_bDoubleOn = false;
    m_bLevelUp = false;
    m_bMissionClear = false;
    m_bResultNoHeart = false;
    m_nTimeGageStart = false;
    m_nTrophyCondition[trophy::kScore10000] = 0;
    m_nTrophyCondition[trophy::kScore50000] = 0;
    m_nTrophyCondition[trophy::kGroupsInAGame] = 0;
    m_nGuestOkNum = 0;
    m_nResultNowScore = 0;
    m_nGainMoney = 0;
    m_nResultBonusScore = 0;
    for (int& served : m_nGuestOk) served = 0;
}
