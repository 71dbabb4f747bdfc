/*
 * Turns a number into screen positions for its digits and leaves the drawing to the caller; a
 * combo popup's scale and spacing follow its timer, a level badge's layout its digit count.
 */
#include "play/rules/number_badges.h"

#include <algorithm>

ComboPopupFrame comboPopupFrame(const ComboPopup& popup, float x, float y, float labelWidth) {
    const std::vector<int> digits = decimalDigits(std::min(popup.number, kComboDisplayCap));
    const float len = static_cast<float>(digits.size());
    const int t = popup.timer;
    const bool spread = t > 3;
    ComboPopupFrame frame;
    frame.y = y;
    frame.scale = t == 2 ? 1.5f : t >= 4 ? 2.0f : 1.0f;
    for (std::size_t j = 0; j < digits.size(); ++j) {
        const float fj = static_cast<float>(j);
        // Spread digits stand 68 apart, starting 34 per digit left of x: 12 goes to x - 68 and x,
        // but to x and x + 34 when unspread.
        const float dx = spread ? 68 * fj - kComboDigitWidth * len : kComboDigitWidth * fj;
        frame.digits.push_back({digits[j], x + dx, y});
    }
    frame.labelX = x + (spread ? 55 : 21) * len + labelWidth / 2;
    return frame;
}

LevelBadge levelBadge(int level, float x, float y) {
    LevelBadge badge;
    const int shown = std::min(level, kLevelDisplayCap);
    if (shown <= 1) return badge;
    badge.shown = true;
    badge.badgeX = x + 27;
    badge.badgeY = y - 27;
    badge.plusY = y - 26;
    const std::vector<int> digits = decimalDigits(shown);
    // A second digit moves the plus sign and the first digit 2 to the left.
    if (digits.size() == 2) {
        badge.plusX = x + 19;
        badge.digits = {{digits[0], x + 26, y - 26}, {digits[1], x + 33, y - 26}};
    } else {
        badge.plusX = x + 21;
        badge.digits = {{digits[0], x + 28, y - 26}};
    }
    return badge;
}
