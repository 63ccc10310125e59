// SPDX-License-Identifier: MIT
// Calls into the Java host through JNI. When the library runs inside a JVM (JNI_OnLoad
// stored the VM), static methods are looked up by class, name and signature; otherwise
// every lookup fails quietly and the call is skipped. A build without a JDK (the browser's)
// has only the convenience calls, which always skip.
#pragma once

// The JDK's headers decide: the build puts them on the path when it has a JDK.
#if __has_include(<jni.h>)
#include <jni.h>
#define QB_ENGINE_HAS_JNI 1
#endif

#include <string>

namespace eng {

#ifdef QB_ENGINE_HAS_JNI

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;  // local reference; release with env->DeleteLocalRef
    jmethodID methodID = nullptr;
};
#endif

class JniHelper {
public:
#ifdef QB_ENGINE_HAS_JNI
    static void setJavaVM(JavaVM* vm);  // also keeps the class loader of the calling thread
    static JavaVM* getJavaVM();
    static JNIEnv* getEnv();  // attaches the calling thread when needed; null without a VM
    // className with slashes ("org/quibbet/JniCall"). False when there is no VM, class or
    // method (a pending Java exception is cleared).
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
    static jstring newStringUTF(JNIEnv* env, const std::string& utf8);  // proper UTF-16 conversion
    static std::string jstringToString(JNIEnv* env, jstring s);
#endif
    // Convenience for the common void/int calls without arguments.
    static bool callStaticVoidMethod(const char* className, const char* methodName);
    static bool callStaticVoidMethodInt(const char* className, const char* methodName, int arg);
    static bool callStaticIntMethod(const char* className, const char* methodName, int& result);
};

}  // namespace eng
