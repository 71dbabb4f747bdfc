#include "host/jni/jni_host.h"

#include <atomic>

#include "engine/log.h"

namespace host {

namespace {

std::atomic<JavaVM*> g_vm{nullptr};

// A thread that we attached must be detached before it ends, or the
// virtual machine waits for it forever when it shuts down.
struct AttachedThread {
    JavaVM* vm;
    ~AttachedThread() { vm->DetachCurrentThread(); }
};

}  // namespace

void setJavaVm(JavaVM* vm) { g_vm = vm; }

JNIEnv* currentJniEnv() {
    JavaVM* vm = g_vm.load();
    if (vm == nullptr) return nullptr;
    void* env = nullptr;
    const jint state = vm->GetEnv(&env, JNI_VERSION_1_4);
    if (state == JNI_OK) return static_cast<JNIEnv*>(env);
    if (state != JNI_EDETACHED || vm->AttachCurrentThread(&env, nullptr) != JNI_OK) {
        engine::log("host: no Java environment for this thread");
        return nullptr;
    }
    thread_local AttachedThread attached{vm};
    return static_cast<JNIEnv*>(env);
}

void JniHost::send(const std::string& name, int arg) {
    JNIEnv* env = currentJniEnv();
    if (env == nullptr) return;

    // A failed lookup leaves a pending exception that would make the next
    // JNI call undefined; a request the host class lacks is simply skipped.
    jclass hostClass = env->FindClass(kHostClass);
    if (hostClass == nullptr) {
        env->ExceptionClear();
        return;
    }
    jmethodID method = env->GetStaticMethodID(hostClass, name.c_str(), "(I)V");
    if (method == nullptr) {
        env->ExceptionClear();
    } else {
        env->CallStaticVoidMethod(hostClass, method, static_cast<jint>(arg));
        // An exception thrown by the host must not reach the engine loop.
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
            engine::log("host: request %s threw in the host; ignored", name.c_str());
        }
    }
    env->DeleteLocalRef(hostClass);
}

}  // namespace host
