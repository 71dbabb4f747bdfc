#pragma once
// The Android host: requests become calls of the static "(I)V" methods of
// the host class, made through the virtual machine stored at library load.

#include <jni.h>

#include <memory>

#include "state/requests.h"

namespace host {

inline constexpr const char kHostClass[] = "com/vintrel/zumpelChina/jni/JniObject";

// Keeps the virtual machine for every later request (library load).
void setJavaVm(JavaVM* vm);

// The environment of the calling thread, attaching the thread to the stored
// virtual machine if it is not yet attached (it is detached again when the
// thread ends). Null with no virtual machine or when attaching fails.
JNIEnv* currentJniEnv();

class JniHost : public Host {
public:
    void send(const std::string& name, int arg) override;
};

}  // namespace host
