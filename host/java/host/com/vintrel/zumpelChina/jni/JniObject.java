package com.vintrel.zumpelChina.jni;

import java.util.ArrayList;
import java.util.List;

/** The host class as the game sees it: every request records what it got. */
public final class JniObject {
    private static final List<String> received = new ArrayList<>();

    private JniObject() {}

    private static synchronized void record(String request, int arg) {
        received.add(request + " " + arg);
    }

    /** The requests received since the last call, as "name arg". */
    public static synchronized List<String> takeReceived() {
        List<String> out = new ArrayList<>(received);
        received.clear();
        return out;
    }

    public static void doExitToast(int arg) { record("doExitToast", arg); }
    public static void doSmsExit(int arg) { record("doSmsExit", arg); }
    public static void doMoreGame(int arg) { record("doMoreGame", arg); }
    public static void doHeartPurchase(int arg) { record("doHeartPurchase", arg); }
    public static void doGoldPurchase(int arg) { record("doGoldPurchase", arg); }
    public static void doNoGoldItem(int arg) { record("doNoGoldItem", arg); }
    public static void doNotBuyItem(int arg) { record("doNotBuyItem", arg); }
    public static void doNoHeart(int arg) { record("doNoHeart", arg); }
    public static void doNoHeartResult(int arg) { record("doNoHeartResult", arg); }
    public static void doNoItem(int arg) { record("doNoItem", arg); }
    public static void doNoItem2(int arg) { record("doNoItem2", arg); }
    public static void doNoUpgradeGold(int arg) { record("doNoUpgradeGold", arg); }
    public static void doSubMissionNotOpen(int arg) { record("doSubMissionNotOpen", arg); }
    public static void doSaveFailed(int arg) { record("doSaveFailed", arg); }

    public static native void okHeartPurchase();
    public static native void okHeart();
    public static native void saveGold(int pack);
    public static native void goldShop();
    public static native void itemShopGoldShop();
    public static native void upgradeShop();
    public static native void upgradeGoldShop();
    public static native void noHeartMain();
    public static native void okGameContinue();
    public static native void exitGame();
}
