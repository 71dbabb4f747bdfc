/*
 * Asks the Java virtual machine for its default locale and sets the game's text language and asset
 * folder from it. The lookup calls Locale.getDefault().toString() through JNI and yields an empty
 * string when a step fails, so the language is set either way.
 */
#include "host/jni/java_locale.h"

#include "engine/asset_path.h"
#include "engine/log.h"
#include "state/catalogue.h"

namespace host {

namespace {

// A failed lookup leaves an exception pending that would make the next JNI
// call undefined.
bool failed(JNIEnv* env, const void* result) {
    // A null result counts as a failure even when no exception is pending; clearing is harmless
    // then.
    if (result != nullptr && !env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

}  // namespace

std::string javaDefaultLocale(JNIEnv* env) {
    if (env == nullptr) return {};
    jclass localeClass = env->FindClass("java/util/Locale");
    if (failed(env, localeClass)) return {};
    std::string locale;
    jmethodID getDefault = env->GetStaticMethodID(localeClass, "getDefault", "()Ljava/util/Locale;");
    jmethodID toString = env->GetMethodID(localeClass, "toString", "()Ljava/lang/String;");
    if (!failed(env, getDefault) && !failed(env, toString)) {
        jobject defaultLocale = env->CallStaticObjectMethod(localeClass, getDefault);
        if (!failed(env, defaultLocale)) {
            auto text = static_cast<jstring>(env->CallObjectMethod(defaultLocale, toString));
            if (!failed(env, text)) {
                const char* chars = env->GetStringUTFChars(text, nullptr);
                if (!failed(env, chars)) {
                    // Copied into the string before the release, after which chars is no longer
                    // valid.
                    locale = chars;
                    env->ReleaseStringUTFChars(text, chars);
                }
                env->DeleteLocalRef(text);
            }
            env->DeleteLocalRef(defaultLocale);
        }
    }
    // Local references are dropped at the level that obtained them, on failure paths too.
    env->DeleteLocalRef(localeClass);
    return locale;
}

void useJavaDefaultLanguage(JNIEnv* env) {
    const std::string locale = javaDefaultLocale(env);
    if (locale.empty()) engine::log("host: the Java default locale could not be read; English");
    setCatalogueLanguage(languageFromLocale(locale.c_str(), nullptr, nullptr));
    // Must follow setCatalogueLanguage, because the folder is derived from the language just set.
    engine::setAssetLanguageFolder(languageFolder(catalogueLanguage()));
}

}  // namespace host
