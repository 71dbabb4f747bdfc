package com.vintrel.zumpelChina.jni;

/** Drives the game from the JVM test and shows its state. */
public final class ZumpelTestSupport {
    // The shipped bridge first, then the test's natives, which use its state.
    static {
        System.loadLibrary("zumpel");
        System.loadLibrary("zumpel_jvm_test");
    }

    private ZumpelTestSupport() {}

    /** Fresh game state, an empty call-back queue, and the JNI host installed. */
    public static native void init();

    /** Runs the posted call-backs, as the start of a frame does. */
    public static native void drainCallbacks();

    /** Every global of the game as one flat JSON object. */
    public static native String stateJson();

    /** How often the game has asked to end the application since init(). */
    public static native int exitCount();

    public static native void sendRequest(String name, int arg);

    public static native void sendRequestFromNativeThread(String name, int arg);

    /**
     * Runs a headless script in this process (see the README for the
     * commands); the requests the screens send reach JniObject too.
     * Returns the run's exit code.
     */
    public static native int runScript(String script, String dataDirectory, String assetDirectory);

    /** What the last script printed: one dump per line, then any messages. */
    public static native String lastScriptOutput();
}
