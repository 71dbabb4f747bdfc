// The entry points the Java side calls: the library load hook and the
// call-backs, static natives of the host class. Call-backs may come on any
// Java thread, so each only posts its effect for the engine thread.

#include <jni.h>

#include "host/callbacks.h"
#include "host/jni/jni_host.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    host::setJavaVm(vm);
    return JNI_VERSION_1_4;
}

#define ZUMPEL_HOST_CALLBACK(name)                                                              \
    JNIEXPORT void JNICALL Java_com_vintrel_zumpelChina_jni_JniObject_##name(JNIEnv*, jclass) { \
        host::postHostCallback(host::Callback::name);                                           \
    }

ZUMPEL_HOST_CALLBACK(okHeartPurchase)
ZUMPEL_HOST_CALLBACK(okHeart)
ZUMPEL_HOST_CALLBACK(goldShop)
ZUMPEL_HOST_CALLBACK(itemShopGoldShop)
ZUMPEL_HOST_CALLBACK(upgradeShop)
ZUMPEL_HOST_CALLBACK(upgradeGoldShop)
ZUMPEL_HOST_CALLBACK(noHeartMain)
ZUMPEL_HOST_CALLBACK(okGameContinue)
ZUMPEL_HOST_CALLBACK(exitGame)

#undef ZUMPEL_HOST_CALLBACK

JNIEXPORT void JNICALL Java_com_vintrel_zumpelChina_jni_JniObject_saveGold(JNIEnv*, jclass, jint pack) {
    host::postHostCallback(host::Callback::saveGold, pack);
}

}  // extern "C"
