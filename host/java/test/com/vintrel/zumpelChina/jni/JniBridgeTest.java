package com.vintrel.zumpelChina.jni;

import java.io.IOException;
import java.nio.file.Files;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * Drives the game through the real bridge in a real JVM and checks both
 * sides. Modes: "full" (the complete host class), "partial" (a host class
 * lacking a request and throwing from another), "noclass" (no host class on
 * the class path at all), "script" (the game itself, run by a headless
 * script, with the asset pack named by -Dzumpel.assets).
 */
public final class JniBridgeTest {
    private static final String[] REQUESTS = {
        "doExitToast", "doSmsExit", "doMoreGame", "doHeartPurchase", "doGoldPurchase",
        "doNoGoldItem", "doNotBuyItem", "doNoHeart", "doNoHeartResult", "doNoItem",
        "doNoItem2", "doNoUpgradeGold", "doSubMissionNotOpen",
    };
    private static final Pattern SCALAR = Pattern.compile("\"(\\w+)\":(-?\\d+)");

    private static int checks;
    private static final List<String> failures = new ArrayList<>();

    private JniBridgeTest() {}

    private static void check(boolean ok, String what) {
        ++checks;
        if (!ok) failures.add(what);
    }

    private static void checkEqual(Object expected, Object actual, String what) {
        check(expected.equals(actual), what + ": expected " + expected + ", got " + actual);
    }

    /** The integer globals of the game (arrays and strings left out). */
    private static Map<String, Integer> state() {
        Map<String, Integer> out = new HashMap<>();
        Matcher m = SCALAR.matcher(ZumpelTestSupport.stateJson());
        while (m.find()) out.put(m.group(1), Integer.parseInt(m.group(2)));
        return out;
    }

    private record CallbackCase(String name, Runnable call, Map<String, Integer> changes) {}

    private static List<CallbackCase> callbackCases() {
        return List.of(
            new CallbackCase("okHeartPurchase", JniObject::okHeartPurchase,
                             Map.of("m_bGoldPurchaseOk", 1, "m_nGoldPurchaseNum", 6)),
            new CallbackCase("okHeart", JniObject::okHeart,
                             Map.of("m_bGoldPurchaseOk", 1, "m_nGoldPurchaseNum", 6)),
            new CallbackCase("saveGold(3)", () -> JniObject.saveGold(3),
                             Map.of("m_bGoldPurchaseOk", 1, "m_nGoldPurchaseNum", 3)),
            new CallbackCase("saveGold(5)", () -> JniObject.saveGold(5),
                             Map.of("m_bGoldPurchaseOk", 1, "m_nGoldPurchaseNum", 5)),
            new CallbackCase("goldShop", JniObject::goldShop,
                             Map.of("m_nGameVisibleFlag", 1, "m_nNowFlag", 5)),
            new CallbackCase("itemShopGoldShop", JniObject::itemShopGoldShop,
                             Map.of("m_bItemShopGoldShop", 1)),
            new CallbackCase("upgradeShop", JniObject::upgradeShop, Map.of("m_bShopUpgrade", 1)),
            new CallbackCase("upgradeGoldShop", JniObject::upgradeGoldShop, Map.of("m_bNoGoldUpgrade", 1)),
            new CallbackCase("noHeartMain", JniObject::noHeartMain, Map.of("m_bResultNoHeart", 1)),
            new CallbackCase("okGameContinue", JniObject::okGameContinue, Map.of("m_nBackKeyVisible", 2)));
    }

    private static void runOn(boolean secondThread, Runnable call) throws InterruptedException {
        if (!secondThread) {
            call.run();
            return;
        }
        Thread thread = new Thread(call, "host-callbacks");
        thread.start();
        thread.join();
    }

    private static void checkCallbackEffects(boolean secondThread) throws InterruptedException {
        String where = secondThread ? " (second thread)" : "";
        for (CallbackCase c : callbackCases()) {
            ZumpelTestSupport.init();
            Map<String, Integer> before = state();
            runOn(secondThread, c.call());
            checkEqual(before, state(), c.name() + where + " must wait for the next frame");

            ZumpelTestSupport.drainCallbacks();
            Map<String, Integer> after = state();
            Map<String, Integer> expected = new HashMap<>(before);
            expected.putAll(c.changes());
            if (c.name().equals("goldShop")) expected.put("m_nPreFlag", after.get("m_nGameFlag"));
            checkEqual(expected, after, c.name() + where + " effect");
        }

        ZumpelTestSupport.init();
        JniObject.takeReceived();
        Map<String, Integer> before = state();
        runOn(secondThread, JniObject::exitGame);
        checkEqual(0, ZumpelTestSupport.exitCount(), "exitGame" + where + " waits for the next frame");
        ZumpelTestSupport.drainCallbacks();
        checkEqual(List.of("doSmsExit 0"), JniObject.takeReceived(), "exitGame" + where + " sends doSmsExit");
        checkEqual(1, ZumpelTestSupport.exitCount(), "exitGame" + where + " ends the application");
        checkEqual(before, state(), "exitGame" + where + " stores nothing");
    }

    /** A host thread firing call-backs while the engine thread runs frames. */
    private static void checkConcurrentCallbacks() throws InterruptedException {
        ZumpelTestSupport.init();
        final int packs = 3000;
        Thread hostThread = new Thread(() -> {
            for (int n = 1; n <= packs; ++n) {
                JniObject.saveGold(n);
                if (n % 500 == 0) JniObject.okGameContinue();
            }
        }, "host-store");
        hostThread.start();
        int last = 0;
        boolean ordered = true;
        while (hostThread.isAlive() || last != packs) {
            ZumpelTestSupport.drainCallbacks();
            int now = state().get("m_nGoldPurchaseNum");
            if (now < last) ordered = false;
            last = now;
        }
        hostThread.join();
        check(ordered, "purchases from another thread arrive in order");
        checkEqual(packs, last, "last purchase from another thread");
        checkEqual(2, state().get("m_nBackKeyVisible"), "back request from another thread");
    }

    private static void send(String name, int arg, boolean nativeThread, String what) {
        try {
            if (nativeThread) {
                ZumpelTestSupport.sendRequestFromNativeThread(name, arg);
            } else {
                ZumpelTestSupport.sendRequest(name, arg);
            }
        } catch (Throwable t) {
            check(false, what + ": request " + name + " threw " + t);
        }
    }

    private static void checkRequests() {
        ZumpelTestSupport.init();
        JniObject.takeReceived();
        for (int i = 0; i < REQUESTS.length; ++i) {
            send(REQUESTS[i], i, false, "request");
            checkEqual(List.of(REQUESTS[i] + " " + i), JniObject.takeReceived(), "request " + REQUESTS[i]);
        }
        send("doGoldPurchase", 4, true, "native thread");
        send("doNoHeart", -7, true, "native thread");
        checkEqual(List.of("doGoldPurchase 4", "doNoHeart -7"), JniObject.takeReceived(),
                   "requests from native threads");

        send("doNoSuchRequest", 1, false, "unknown request");
        send("doNoSuchRequest", 1, true, "unknown request");
        checkEqual(List.of(), JniObject.takeReceived(), "a request the class lacks is skipped");
        send("doExitToast", 0, false, "after an unknown request");
        checkEqual(List.of("doExitToast 0"), JniObject.takeReceived(), "requests still work after a failed lookup");
    }

    private static void checkPartialHostClass() throws InterruptedException {
        ZumpelTestSupport.init();
        JniObject.takeReceived();
        List<String> expected = new ArrayList<>();
        for (int i = 0; i < REQUESTS.length; ++i) {
            send(REQUESTS[i], i, false, "partial host");
            send(REQUESTS[i], i + 100, true, "partial host");
            if (!REQUESTS[i].equals("doMoreGame") && !REQUESTS[i].equals("doNoItem")) {
                expected.add(REQUESTS[i] + " " + i);
                expected.add(REQUESTS[i] + " " + (i + 100));
            }
        }
        checkEqual(expected, JniObject.takeReceived(), "the partial host gets every request it has");

        runOn(true, JniObject::okHeart);
        ZumpelTestSupport.drainCallbacks();
        checkEqual(6, state().get("m_nGoldPurchaseNum"), "call-backs of the partial host class");
    }

    private static void checkNoHostClass() {
        boolean absent;
        try {
            Class.forName("com.vintrel.zumpelChina.jni.JniObject");
            absent = false;
        } catch (ClassNotFoundException e) {
            absent = true;
        }
        check(absent, "the host class must be absent from the class path in this mode");

        ZumpelTestSupport.init();
        Map<String, Integer> before = state();
        for (String request : REQUESTS) {
            send(request, 1, false, "no host class");
            send(request, 1, true, "no host class");
        }
        checkEqual(before, state(), "requests without a host class change nothing");
        checkEqual(0, ZumpelTestSupport.exitCount(), "requests without a host class end nothing");
    }

    /** Runs a script on fresh save files; returns its dump lines. */
    private static List<String> runScript(String script, String what) throws IOException {
        String data = Files.createTempDirectory("zumpel-jvm").toString();
        int result = ZumpelTestSupport.runScript(script, data, System.getProperty("zumpel.assets", ""));
        String output = ZumpelTestSupport.lastScriptOutput();
        checkEqual(0, result, what + " exit code (output: " + output + ")");
        List<String> dumps = new ArrayList<>();
        for (String line : output.split("\n")) {
            if (line.startsWith("{")) dumps.add(line);
        }
        return dumps;
    }

    private static Map<String, Integer> scalars(String dump) {
        Map<String, Integer> out = new HashMap<>();
        Matcher m = SCALAR.matcher(dump);
        while (m.find()) out.put(m.group(1), Integer.parseInt(m.group(2)));
        return out;
    }

    private static void checkScripts() throws IOException, InterruptedException {
        // The root layer's back key: a hint first, then the exit.
        ZumpelTestSupport.init();
        JniObject.takeReceived();
        List<String> dumps = runScript("wait 1\nkey back\nframes 2\ndump\nkey back\nwait 1\ndump\n", "back key");
        checkEqual(List.of("doExitToast 0", "doSmsExit 0"), JniObject.takeReceived(), "back key requests in Java");
        checkEqual(2, dumps.size(), "the exit ends the script with a last dump");
        if (dumps.size() == 2) {
            check(dumps.get(0).contains("\"requests\":[{\"arg\":0,\"name\":\"doExitToast\"}]"),
                  "the headless host recorded the hint too: " + dumps.get(0));
            check(dumps.get(1).contains("doSmsExit"), "the last dump has the exit request: " + dumps.get(1));
        }

        // Call-backs from a Java thread reach the game's first frame.
        ZumpelTestSupport.init();
        runOn(true, () -> {
            JniObject.saveGold(3);
            JniObject.okGameContinue();
        });
        dumps = runScript("frames 1\ndump\n", "purchase");
        if (dumps.size() == 1) {
            Map<String, Integer> state = scalars(dumps.get(0));
            checkEqual(1800, state.get("m_nMoney"), "saveGold through the bridge: pack 3 credited");
            checkEqual(0, state.get("m_bGoldPurchaseOk"), "saveGold through the bridge: nothing left pending");
            checkEqual(3, state.get("m_nGoldPurchaseNum"), "saveGold through the bridge: pack");
            checkEqual(2, state.get("m_nBackKeyVisible"), "okGameContinue through the bridge");
        } else {
            check(false, "one dump expected, got " + dumps);
        }

        // The catalogue follows the Java default locale, read at library load:
        // the first-run tutorial shows the name title in that language.
        ZumpelTestSupport.init();
        dumps = runScript("wait 6.5\ntap 240 400\nwait 0.5\ndump nodes\n", "language");
        String title = "zh".equals(Locale.getDefault().getLanguage()) ? "\"text\":\"\u65b0\u624b\"" : "\"text\":\"Newbie\"";
        check(dumps.size() == 1 && dumps.get(0).contains(title),
              "the catalogue of the default locale " + Locale.getDefault() + ": " + dumps);

        // The host's exit call-back ends the game from its first frame.
        ZumpelTestSupport.init();
        JniObject.takeReceived();
        runOn(true, JniObject::exitGame);
        dumps = runScript("wait 5\ndump\n", "exit call-back");
        checkEqual(List.of("doSmsExit 0"), JniObject.takeReceived(), "exitGame sends doSmsExit to Java");
        checkEqual(1, dumps.size(), "exitGame ends the run before the script's dump");
    }

    public static void main(String[] args) throws InterruptedException, IOException {
        String mode = args.length > 0 ? args[0] : "full";
        switch (mode) {
            case "full" -> {
                checkRequests();
                checkCallbackEffects(false);
                checkCallbackEffects(true);
                checkConcurrentCallbacks();
            }
            case "partial" -> checkPartialHostClass();
            case "noclass" -> checkNoHostClass();
            case "script" -> checkScripts();
            default -> {
                System.err.println("unknown mode " + mode);
                System.exit(2);
            }
        }
        for (String failure : failures) System.err.println("FAIL " + failure);
        System.out.println(mode + ": " + (checks - failures.size()) + " of " + checks + " checks passed");
        // On success main returns normally: the JVM then waits for every
        // thread still attached, so a native thread left attached hangs here.
        if (!failures.isEmpty()) System.exit(1);
    }
}
