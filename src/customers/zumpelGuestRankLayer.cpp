/*
 * Draws the customers by switching ready-made sprites on and off. init builds every sprite and
 * starts a timer of 0.1 s; each tick runs the rules, which call back into the GuestEvents
 * overrides here, and these read the customer's record to find where to draw. Customer pictures
 * are indexed by place, but balloons, icons, digits, stamps, coins and coin effects by the
 * record's counter position, so the two numbers must not be mixed. The number of served customers
 * is redrawn after the rules have run.
 */
#include "customers/zumpelGuestRankLayer.h"

#include "customers/rules/guest_layout.h"
#include "engine/actions.h"
#include "engine/log.h"
#include "sound/sound.h"
#include "state/game_ids.h"
#include "state/globals.h"
#include "state/tables.h"
#include "ui/add_nodes.h"

namespace {

// Positions here are offsets from this point, the same 240 and 400 that the rules' own coordinates
// start from.
constexpr float kCx = 240;
constexpr float kCy = 400;
constexpr float kGuestScale = 1.5f;
constexpr float kEatingScale = 2.0f;
// Drawing layers: the customers beneath every balloon, and a walking
// customer's balloon and coin beneath those of the customers standing at
// the counter, which it passes on its way in.
constexpr int kGuestZ = -2;
constexpr int kWalkingOrderZ = -1;
constexpr int kStandingOrderZ = 0;
constexpr const char* kCoinEffectSheet = "effect/coin_effect.png";
// The sheet is read as two rows of two frames, each of this size.
constexpr float kCoinEffectFrameW = 304;
constexpr float kCoinEffectFrameH = 298;
constexpr float kCoinEffectFrameSeconds = 0.2f;
// In order of appearance: the second replaces the first, and the third joins the second.
constexpr const char* kStampImages[3] = {"game/newgame/new_game_014.png", "game/newgame/new_game_015.png",
                                         "game/newgame/new_game_030.png"};

}  // namespace

// Connected before init, so the rules can draw from the first tick. The rules are a member, so
// their pointer to this layer does not outlive it.
zumpelGuestRankLayer::zumpelGuestRankLayer() { m_rules.setEvents(this); }

zumpelGuestRankLayer::~zumpelGuestRankLayer() { engine::log("*** zumpelGuestRankLayer destory"); }

// Created once in drawing order; afterwards only moved, shown and hidden.
void zumpelGuestRankLayer::init() {
    // No sprite exists yet at this point, so the rules' reset must not call any of the drawing
    // functions below.
    m_rules.setGuestInit();
    ui::addSprite(*this, "game/guest_bg.png", kCx + 185, kCy + 74);
    ui::addSprite(*this, "game/guest_icon_n.png", kCx + 157, kCy + 75);
    ui::addSprite(*this, "game/guest_success_multi.png", kCx + 177, kCy + 75);
    // Three digits are enough, because guestSuccessDigits shows 999 from 991 up.
    m_successDigits.emplace(*this, "game/guest_success_num.png", 14, 24, 3);

    // Each place has its own sprite for every kind and pose, so a change of customer or pose is
    // just a change of visibility.
    for (int kind = 0; kind < kGuestKinds; ++kind) {
        for (int pose = 0; pose < kGuestPoses; ++pose) {
            for (int place = 0; place < kGuestRecords; ++place) {
                // The picture names form one flat list with kGuestPoses entries per kind: pose 1
                // of kind 2 is at 2 * kGuestPoses + 1.
                engine::Sprite* guest =
                    ui::addHiddenSprite(*this, m_szGuestPng[kind * kGuestPoses + pose], kCx + 400, kCy + 221);
                guest->setScale(kGuestScale);
                guest->setZOrder(kGuestZ);
                m_guests[kind][pose][place] = guest;
            }
        }
    }
    // Each sort of sprite is made for all positions before the next sort, so at equal z every
    // balloon lies beneath every icon, and every icon beneath the digits.
    for (engine::Sprite*& balloon : m_balloons)
        balloon = ui::addHiddenSprite(*this, "game/newgame/new_game_032.png");
    for (auto& icons : m_orderIcons) {
        for (int code = 0; code < 7; ++code)
            icons[code] = ui::addHiddenSprite(*this, m_szNewPuzzleName[code]);
    }
    for (auto& digits : m_orderDigits) digits.emplace(*this, "game/newgame/new_game_031.png", 20, 25, 2);
    // The stamp is the outer loop for the same reason: the third stamp is drawn over the second.
    for (int stamp = 0; stamp < 3; ++stamp) {
        for (auto& stamps : m_stamps) stamps[stamp] = ui::addHiddenSprite(*this, kStampImages[stamp]);
    }
    for (engine::Sprite*& coin : m_coinIcons) coin = ui::addHiddenSprite(*this, "result/result_009.png");
    for (engine::Sprite*& effect : m_coinEffects) {
        effect = addChild(engine::Sprite::create(kCoinEffectSheet,
                                                 engine::Rect{0, 0, kCoinEffectFrameW, kCoinEffectFrameH}));
        effect->setVisible(false);
    }
    for (CoinFloatSprites& coinFloat : m_coinFloats)
        coinFloat.coin = ui::addHiddenSprite(*this, "result/result_gold.png");
    for (CoinFloatSprites& coinFloat : m_coinFloats)
        coinFloat.plus = ui::addHiddenSprite(*this, "result/level_bonus_plus.png");
    for (CoinFloatSprites& coinFloat : m_coinFloats)
        coinFloat.digits.emplace(*this, "result/level_bonus_num.png", 20, 23, 2);

    // Started last, so that the first tick finds all the sprites in place. The rules count time in
    // ticks of this length.
    schedule("guestTimer", 0.1f, [this](float dt) { guestTimer(dt); });
}

// Resets the rules; the pictures are put back separately by setGuestImgInit.
void zumpelGuestRankLayer::setGuestInit() { m_rules.setGuestInit(); }

void zumpelGuestRankLayer::setGuestImgInit() {
    for (auto& poses : m_guests) {
        for (auto& places : poses) {
            for (engine::Sprite* guest : places) {
                guest->setPosition(kCx + 400, kCy + 185);
                guest->setVisible(false);
            }
        }
    }
    // Goes over all the records, not just the places in use, since sprites were made for each of
    // them.
    for (int pos = 0; pos < kGuestRecords; ++pos) {
        hideOrder(pos);
        hideCoin(pos);
        m_coinEffects[pos]->setVisible(false);
        for (engine::Sprite* stamp : m_stamps[pos]) stamp->setVisible(false);
    }
}

void zumpelGuestRankLayer::guestTimer(float /*dt*/) {
    // Runs even when the game is over, because the rules still move the coin floats then. It comes
    // before the number, which so includes a customer counted on this tick.
    m_rules.guestTimer();
    if (m_nGamePlayFlag != phase::kOver) drawGuestSuccessNum();
}

void zumpelGuestRankLayer::setGuestStance() { m_rules.setGuestStance(); }

void zumpelGuestRankLayer::drawGuestSuccessNum() { m_successDigits->show(guestSuccessDigits(m_nGuestOkNum)); }

// Shows one pose and hides the others. A pose of -1 matches none of them and so takes the customer
// off the screen.
void zumpelGuestRankLayer::showGuestPose(int place, int kind, int pose) {
    // The kind is an array index, so one outside the table is ignored; the place is not checked.
    if (kind < 0 || kind >= kGuestKinds) return;
    engine::Sprite* standing = guestSprite(kind, kPoseStanding, place);
    for (int j = 0; j < kGuestPoses; ++j) guestSprite(kind, j, place)->setVisible(j == pose);
    if (pose == kPoseEating) {
        engine::Sprite* eating = guestSprite(kind, kPoseEating, place);
        eating->setScale(kEatingScale);
        // Measured from the standing sprite, not from the eating sprite's own position, so
        // repeated calls do not lift it higher each time.
        eating->setPosition(standing->position() + engine::Vec2{0, kEatingRise});
    }
}

// Moves the hidden poses too, so that a later change of pose happens on the spot. This also puts
// the eating sprite at standing height until showGuestPose raises it again.
void zumpelGuestRankLayer::moveGuest(int place, int kind, int x, int y) {
    if (kind < 0 || kind >= kGuestKinds) return;
    for (int pose = 0; pose < kGuestPoses; ++pose)
        guestSprite(kind, pose, place)->setPosition(static_cast<float>(x), static_cast<float>(y));
}

void zumpelGuestRankLayer::drawOrderNum(int place) {
    const guestRankTable& guest = m_rules.m_GuestTable[place];
    const int pos = guest.m_nPos;
    // Set on each call, because the same sprites must come forward once the customer stops
    // walking.
    const int z = orderZ(guest);
    m_balloons[pos]->setZOrder(z);
    for (engine::Sprite* icon : m_orderIcons[pos]) icon->setZOrder(z);
    for (int digit = 0; digit < m_orderDigits[pos]->size(); ++digit)
        m_orderDigits[pos]->sprite(digit)->setZOrder(z);
    const OrderBalloon balloon = orderBalloon(guest);
    m_orderDigits[pos]->show(balloon.digits, balloon.digitScale);
    m_balloons[pos]->setPosition(balloon.balloonX, balloon.balloonY);
    m_balloons[pos]->setVisible(true);
    // One icon at most is visible: an order code outside 0 to 6 hides them all.
    for (int code = 0; code < 7; ++code) {
        engine::Sprite* icon = m_orderIcons[pos][code];
        icon->setVisible(code == guest.m_nOrderKind);
        if (code == guest.m_nOrderKind) icon->setPosition(balloon.iconX, balloon.iconY);
    }
}

int zumpelGuestRankLayer::orderZ(const guestRankTable& guest) {
    return guest.m_nStance == stance::kWalkingIn ? kWalkingOrderZ : kStandingOrderZ;
}

// Takes a counter position, while drawOrderNum takes a place and looks the position up.
void zumpelGuestRankLayer::hideOrder(int pos) {
    m_balloons[pos]->setVisible(false);
    for (engine::Sprite* icon : m_orderIcons[pos]) icon->setVisible(false);
    m_orderDigits[pos]->hide();
}

void zumpelGuestRankLayer::drawCoin(int place) {
    const guestRankTable& guest = m_rules.m_GuestTable[place];
    engine::Sprite* coin = m_coinIcons[guest.m_nPos];
    coin->setZOrder(orderZ(guest));
    // For a customer stopped at position 2 the walk coordinate is 135 - 440 = -305, so x is 240 -
    // 305 + 222 = 157.
    coin->setPosition(kCx + static_cast<float>(m_rules.walkX(place)) + 222, kCy + 309);
    coin->setVisible(true);
}

void zumpelGuestRankLayer::hideCoin(int pos) { m_coinIcons[pos]->setVisible(false); }

void zumpelGuestRankLayer::drawOrderOk(int place, int frame) {
    engine::Sprite* const* stamps = m_stamps[m_rules.m_GuestTable[place].m_nPos];
    const float x = kCx + static_cast<float>(m_rules.walkX(place)) + 220;
    // Each frame changes just what differs from the one before, so the frames must come in order,
    // starting at 0.
    switch (frame) {
        case 0:
            stamps[0]->setPosition(x, kCy + 318);
            stamps[0]->setVisible(true);
            // Undoes the 0.5 left by the previous customer's stamp. The third stamp is placed here
            // too, but stays hidden until frame 2.
            stamps[1]->setScale(1);
            stamps[2]->setPosition(x, kCy + 275);
            break;
        case 1:
            stamps[0]->setVisible(false);
            stamps[1]->setPosition(x, kCy + 318);
            stamps[1]->setVisible(true);
            break;
        case 2:
            // The second stamp goes from full size to 0.5, then 0.7 and back to 0.5, a small
            // bounce.
            stamps[1]->setScale(0.5f);
            stamps[2]->setVisible(true);
            break;
        case 3:
            stamps[1]->setScale(0.7f);
            break;
        case 4:
            stamps[1]->setScale(0.5f);
            break;
        case kStampHidden:
            for (int i = 0; i < 3; ++i) stamps[i]->setVisible(false);
            break;
        // Other numbers leave the stamps as they are; it takes kStampHidden to clear them.
        default:
            break;
    }
}

// With play false the effect is moved but not started.
void zumpelGuestRankLayer::drawCoinEffect(int place, bool play) {
    engine::Sprite* effect = m_coinEffects[m_rules.m_GuestTable[place].m_nPos];
    effect->setPosition(kCx + static_cast<float>(m_rules.walkX(place)) + 222, kCy + 309);
    if (play) drawCoinEffAnimation(place);
}

void zumpelGuestRankLayer::drawCoinEffAnimation(int place) {
    engine::Sprite* effect = m_coinEffects[m_rules.m_GuestTable[place].m_nPos];
    std::vector<engine::SpriteFrame> frames;
    // Top row first, then the second row; four frames at 0.2 s last 0.8 s.
    for (const auto& [x, y] : {std::pair{0.0f, 0.0f},
                               {kCoinEffectFrameW, 0.0f},
                               {0.0f, kCoinEffectFrameH},
                               {kCoinEffectFrameW, kCoinEffectFrameH}})
        frames.push_back({kCoinEffectSheet, engine::Rect{x, y, kCoinEffectFrameW, kCoinEffectFrameH}});
    // Stops an earlier run, whose final callback would otherwise hide the new one halfway.
    effect->stopAllActions();
    effect->setVisible(true);
    effect->runAction(engine::sequence(engine::animate(std::move(frames), kCoinEffectFrameSeconds),
                                       engine::callFunc([this, place] { visibleFalseGoldEff(place); })));
}

// Looks the position up when the animation ends, so it depends on the place keeping its position
// when a new customer takes it.
void zumpelGuestRankLayer::visibleFalseGoldEff(int place) {
    m_coinEffects[m_rules.m_GuestTable[place].m_nPos]->setVisible(false);
}

void zumpelGuestRankLayer::drawCoinNum(int pos, const CoinFloatFrame& frame) {
    CoinFloatSprites& sprites = m_coinFloats[pos];
    sprites.coin->setVisible(frame.shown);
    sprites.plus->setVisible(frame.shown);
    // A hiding frame ends here, before any position or opacity is read from it.
    if (!frame.shown) {
        sprites.digits->hide();
        return;
    }
    // The opacity must lie within 0 to 255, since the cast would wrap 256 to 0.
    const auto opacity = static_cast<std::uint8_t>(frame.opacity);
    sprites.coin->setPosition(frame.coinX, frame.y);
    sprites.plus->setPosition(frame.plusX, frame.y);
    sprites.coin->setOpacity(opacity);
    sprites.plus->setOpacity(opacity);
    sprites.digits->show(frame.digits, 1, opacity);
}

// The leading :: picks the free function; without it this method would call itself without end.
void zumpelGuestRankLayer::soundEffPlay(int effect) { ::soundEffPlay(effect); }
