#pragma once
// The run's language on the Android side: the Java default locale
// (java.util.Locale.getDefault()), read once at library load.

#include <jni.h>

#include <string>

namespace host {

// Locale.getDefault().toString(), such as "zh_CN"; empty when a lookup or
// call fails (its exception is cleared).
std::string javaDefaultLocale(JNIEnv* env);

// Makes the catalogue and the asset lookup use the shipped language the
// Java default locale names, chosen as the desktop chooses from its locale
// variables; English when the locale cannot be read or is not shipped.
void useJavaDefaultLanguage(JNIEnv* env);

}  // namespace host
