// The entry points the Java side calls: the library load hook and the
// call-backs, static natives of the host class. Call-backs may come on any
// Java thread, so each only posts its effect for the engine thread.

#include <jni.h>

#include "host/callbacks.h"
#include "host/jni/java_locale.h"
#include "host/jni/jni_host.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    host::setJavaVm(vm);
    // The Android side has no locale variables: the language follows Java's.
    host::useJavaDefaultLanguage(host::currentJniEnv());
    return JNI_VERSION_1_4;
}

// One export per call-back of the list: Java_..._JniObject_<name>, with the
// pack number after the two standard parameters where the call-back has one.
#define ZUMPEL_JNI_PARAMETERS_kNoArgument
#define ZUMPEL_JNI_PARAMETERS_kPack , jint pack
#define ZUMPEL_JNI_ARGUMENT_kNoArgument 0
#define ZUMPEL_JNI_ARGUMENT_kPack pack
#define ZUMPEL_JNI_EXPORT(name, argument)                                             \
    JNIEXPORT void JNICALL Java_com_vintrel_zumpelChina_jni_JniObject_##name(         \
        JNIEnv*, jclass ZUMPEL_JNI_PARAMETERS_##argument) {                           \
        host::postHostCallback(host::Callback::name, ZUMPEL_JNI_ARGUMENT_##argument); \
    }

ZUMPEL_HOST_CALLBACKS(ZUMPEL_JNI_EXPORT)

}  // extern "C"
