#include "play/bot/bot_move.h"

namespace {

// One bit per code that a waiting customer still orders.
uint32_t wantedCodes(const GuestRules& guests) {
    uint32_t wanted = 0;
    for (int p = 0; p < guests.m_nGuestPlaceNum; ++p) {
        const guestRankTable& guest = guests.m_GuestTable[p];
        // Only pieces make lines, so no other order can be fed.
        if (guest.m_nStance == stance::kWaiting && guest.m_nOrderNum > 0 && isPiece(guest.m_nOrderKind))
            wanted |= 1u << guest.m_nOrderKind;
    }
    return wanted;
}

}  // namespace

BotMove BotMoveSearch::choose(const puzzleRankTable (&play)[kBoardCells], const GuestRules& guests) {
    if (const std::optional<int> bomb = findBomb(play))
        return {BotMove::Kind::kBomb, *bomb, DragDirection::kNone};
    update(play);
    const uint32_t wanted = wantedCodes(guests);
    int best = -1;
    bool bestFeeds = false;
    int bestMatched = 0;
    for (int i = 0; i < kExchangeCount; ++i) {
        const ExchangeOutcome& outcome = m_outcomes[i];
        if (!outcome.makesLine()) continue;
        const bool feeds = (outcome.codes & wanted) != 0;
        const int matched = outcome.matched();
        if (best < 0 || (feeds && !bestFeeds) || (feeds == bestFeeds && matched > bestMatched)) {
            best = i;
            bestFeeds = feeds;
            bestMatched = matched;
        }
    }
    if (best < 0) return {};
    const Exchange& exchange = allExchanges()[best];
    const DragDirection direction =
        exchange.neighbour == exchange.cell + 1 ? DragDirection::kRight : DragDirection::kDown;
    return {BotMove::Kind::kExchange, exchange.cell, direction};
}

void BotMoveSearch::update(const puzzleRankTable (&play)[kBoardCells]) {
    uint64_t changed = 0;
    for (int c = 0; c < kBoardCells; ++c) {
        if (!m_searched || play[c].m_nKind != m_kinds[c]) changed |= uint64_t{1} << c;
        m_kinds[c] = play[c].m_nKind;
    }
    if (changed == 0) return;
    ExchangeScan scan(play);
    // A line anywhere bears on every exchange; an outcome judged so read
    // every cell, so it is judged again at the next change.
    const bool all = !m_searched || scan.boardHasLine();
    for (int i = 0; i < kExchangeCount; ++i) {
        if (all || (m_outcomes[i].read & changed) != 0) m_outcomes[i] = scan.outcome(allExchanges()[i]);
    }
    m_searched = true;
}

BotMove chooseBotMove(const puzzleRankTable (&play)[kBoardCells], const GuestRules& guests) {
    return BotMoveSearch().choose(play, guests);
}
