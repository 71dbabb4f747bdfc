#pragma once
// The customers at the counter above the board: their pictures, order
// balloons, served stamps and coin effects, on the customer rules.

#include <memory>
#include <optional>

#include "customers/rules/guest_rules.h"
#include "engine/layer.h"
#include "engine/sprite.h"
#include "ui/create_layer.h"
#include "ui/digit_row.h"

class zumpelGuestRankLayer : public engine::Layer, private GuestEvents {
public:
    static std::unique_ptr<zumpelGuestRankLayer> create() { return createLayer(&zumpelGuestRankLayer::init); }
    zumpelGuestRankLayer();
    ~zumpelGuestRankLayer() override;

    void setGuestInit();
    // Every customer picture back at the waiting point and hidden, and every
    // balloon, icon, digit, coin and stamp hidden.
    void setGuestImgInit();
    void guestTimer(float dt);
    void setGuestStance();
    void drawGuestSuccessNum();

    // What the board asks; it holds the rules themselves (rules()).
    int guestTypeNum(int code) const { return m_rules.guestTypeNum(code); }
    int guestXPosition(int place) const { return m_rules.guestXPosition(place); }
    int guestYPosition(int place) const { return m_rules.guestYPosition(place); }
    void processGuestOk(int code, int count) { m_rules.processGuestOk(code, count); }

    GuestRules& rules() { return m_rules; }

    // The order balloon of a place, and the rest of the pictures the rules draw.
    void drawOrderNum(int place) override;
    void drawOrderOk(int place, int frame) override;
    void drawCoin(int place) override;
    // The coin effect of a place: four frames, then hidden.
    void drawCoinEffAnimation(int place);
    void visibleFalseGoldEff(int place);

private:
    struct CoinFloatSprites {
        engine::Sprite* coin = nullptr;
        engine::Sprite* plus = nullptr;
        std::optional<DigitRow> digits;
    };

    void init();
    engine::Sprite* guestSprite(int kind, int pose, int place) const { return m_guests[kind][pose][place]; }
    // Where a place's balloon and coin are drawn: beneath the others' while walking in.
    static int orderZ(const guestRankTable& guest);

    // GuestEvents
    void showGuestPose(int place, int kind, int pose) override;
    void moveGuest(int place, int kind, int x, int y) override;
    void hideOrder(int pos) override;
    void hideCoin(int pos) override;
    void drawCoinEffect(int place, bool play) override;
    void drawCoinNum(int pos, const CoinFloatFrame& frame) override;
    void soundEffPlay(int effect) override;

    GuestRules m_rules;
    std::optional<DigitRow> m_successDigits;
    engine::Sprite* m_guests[kGuestKinds][kGuestPoses][kGuestRecords] = {};
    engine::Sprite* m_balloons[kGuestRecords] = {};
    engine::Sprite* m_orderIcons[kGuestRecords][7] = {};
    std::optional<DigitRow> m_orderDigits[kGuestRecords];
    engine::Sprite* m_stamps[kGuestRecords][3] = {};
    engine::Sprite* m_coinIcons[kGuestRecords] = {};
    engine::Sprite* m_coinEffects[kGuestRecords] = {};
    CoinFloatSprites m_coinFloats[kGuestRecords];
};
