/*
 * Puts a panel with a title and a rule line on the parent node and switches the three on and off
 * together. The rule text is composed once, at construction, while the title is fetched again at
 * each showing, so one set of nodes serves both the start and the end note.
 */
#include "play/practice_notice.h"

#include <string>

#include "play/rules/phase_machine.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/number_text.h"
#include "ui/add_nodes.h"
#include "ui/screen_texts.h"

namespace {

// Over the customers, clear of the ready, end and bonus banners.
constexpr float kCx = 240;
constexpr float kY = 562;
constexpr engine::Color3B kTitleColor{255, 214, 64};

std::string ruleText() {
    std::string text = ui::screenTexts().text("gamegoal", "practice_rule");
    const std::string placeholder = "{points}";
    // The number comes from the score constant, so the wording follows the limit; a text without
    // the placeholder is returned as it is.
    if (const auto at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), groupedNumber(kFirstRankingGameScore));
    return text;
}

}  // namespace

PracticeNotice::PracticeNotice(engine::Node& parent)
    : m_panel(ui::addHiddenSprite(parent, "game/newgame/notice_panel.png", kCx, kY)),
      m_title(ui::addLabel(parent, "", 26, kCx, kY + 18, kTitleColor)),
      m_rule(ui::addLabel(parent, ruleText(), 18, kCx, kY - 20)) {
    // Covers the two labels as well as the panel, so nothing shows before the first showStart or
    // showEnd.
    hide();
}

bool PracticeNotice::practiceRound() { return m_nSelectMission == kRankingMode && m_saveTutoRankOk == 0; }

void PracticeNotice::showStart() { show("practice_start"); }
void PracticeNotice::showEnd() { show("practice_end"); }

void PracticeNotice::show(const char* titleKey) {
    m_title->setString(ui::screenTexts().text("gamegoal", titleKey));
    setShown(true);
}

void PracticeNotice::hide() { setShown(false); }

void PracticeNotice::setShown(bool shown) {
    m_panel->setVisible(shown);
    m_title->setVisible(shown);
    m_rule->setVisible(shown);
}
