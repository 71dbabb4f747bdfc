// Natives of com.vintrel.zumpelChina.jni.ZumpelTestSupport, with which the
// JVM test drives the game through the bridge and looks at its state. Built
// into the test's own library, never into libzumpel.so.

#include <jni.h>

#include <atomic>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "app/headless_runner.h"
#include "app/options.h"
#include "host/callbacks.h"
#include "host/jni/jni_host.h"
#include "state/globals.h"
#include "state/globals_json.h"
#include "state/requests.h"

namespace {

std::atomic<int> g_exitCount{0};
std::string g_scriptOutput;

std::string toString(JNIEnv* env, jstring text) {
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (chars == nullptr) return {};
    std::string out(chars);
    env->ReleaseStringUTFChars(text, chars);
    return out;
}

}  // namespace

extern "C" {

// Fresh globals, an empty call-back queue and the JNI host.
JNIEXPORT void JNICALL Java_com_vintrel_zumpelChina_jni_ZumpelTestSupport_init(JNIEnv*, jclass) {
    host::drainHostCallbacks();
    initZumpel();
    g_exitCount = 0;
    host::setExitHandler([] { ++g_exitCount; });
    host::setHost(std::make_unique<host::JniHost>());
}

// What every frame does first.
JNIEXPORT void JNICALL Java_com_vintrel_zumpelChina_jni_ZumpelTestSupport_drainCallbacks(JNIEnv*, jclass) {
    host::drainHostCallbacks();
}

JNIEXPORT jstring JNICALL Java_com_vintrel_zumpelChina_jni_ZumpelTestSupport_stateJson(JNIEnv* env, jclass) {
    return env->NewStringUTF(globalsToJson().dump().c_str());
}

JNIEXPORT jint JNICALL Java_com_vintrel_zumpelChina_jni_ZumpelTestSupport_exitCount(JNIEnv*, jclass) {
    return g_exitCount.load();
}

JNIEXPORT void JNICALL Java_com_vintrel_zumpelChina_jni_ZumpelTestSupport_sendRequest(JNIEnv* env, jclass,
                                                                                      jstring name,
                                                                                      jint arg) {
    host::send(toString(env, name), arg);
}

// The same from a native thread that the virtual machine does not know yet.
JNIEXPORT void JNICALL Java_com_vintrel_zumpelChina_jni_ZumpelTestSupport_sendRequestFromNativeThread(
    JNIEnv* env, jclass, jstring name, jint arg) {
    const std::string request = toString(env, name);
    std::thread sender([&] { host::send(request, arg); });
    sender.join();
}

// Runs a headless script in this process: the real screens send their
// requests to the headless host and, through the mirror, to Java. Answers
// the run's exit code; lastScriptOutput() has what it printed.
JNIEXPORT jint JNICALL Java_com_vintrel_zumpelChina_jni_ZumpelTestSupport_runScript(JNIEnv* env, jclass,
                                                                                    jstring script,
                                                                                    jstring dataDirectory,
                                                                                    jstring assetDirectory) {
    app::HeadlessOptions options;
    options.dataDirectory = toString(env, dataDirectory);
    options.assetDirectory = toString(env, assetDirectory);
    options.clockStart = app::kDefaultClockStart;
    std::istringstream lines(toString(env, script));
    std::ostringstream out;
    std::ostringstream err;
    host::setRequestMirror(std::make_unique<host::JniHost>());
    const int result = app::runHeadless(options, lines, out, err);
    host::setRequestMirror(nullptr);
    g_scriptOutput = out.str() + err.str();
    return result;
}

JNIEXPORT jstring JNICALL Java_com_vintrel_zumpelChina_jni_ZumpelTestSupport_lastScriptOutput(JNIEnv* env,
                                                                                              jclass) {
    return env->NewStringUTF(g_scriptOutput.c_str());
}

}  // extern "C"
