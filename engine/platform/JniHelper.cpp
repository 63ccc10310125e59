// SPDX-License-Identifier: MIT
#include "engine/platform/JniHelper.h"

#include <pthread.h>

#include <string>

#include "engine/base/Log.h"

namespace eng {

#ifdef QB_ENGINE_HAS_JNI

namespace {

// Lets native code on whatever thread call static Java methods, and converts strings between
// standard UTF-8 and Java's UTF-16. Storing the VM also captures a class loader, which later class
// lookups try first. Each call helper resolves class and method through getStaticMethodInfo, which
// gets the thread's environment from getEnv, then makes the call, turns a Java exception into a
// false result and drops the class reference. The VM must be stored before the rest can work;
// until then getEnv gives null and lookups fail.
JavaVM* g_vm = nullptr;
jobject g_classLoader = nullptr;  // global reference, from the thread that stored the VM
jmethodID g_loadClass = nullptr;
pthread_key_t g_envKey;
pthread_once_t g_keyOnce = PTHREAD_ONCE_INIT;

// Threads attached by getEnv detach when they end.
void detachThread(void*) {
    if (g_vm) g_vm->DetachCurrentThread();
}

// Pthreads runs detachThread at thread exit only where this key holds a non-null value, so threads
// that getEnv did not attach are left alone.
void makeKey() { pthread_key_create(&g_envKey, detachThread); }

// With an exception pending, most JNI calls are not allowed, so this follows each call that may
// throw and comes before the next one. True means the call failed.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Keeps the context class loader of the calling thread: threads attached later only see
// the system loader, which does not know the host's classes.
void keepClassLoader(JNIEnv* env) {
    jclass threadClass = env->FindClass("java/lang/Thread");
    if (clearException(env) || !threadClass) return;
    jmethodID current = env->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;");
    jmethodID getLoader = env->GetMethodID(threadClass, "getContextClassLoader", "()Ljava/lang/ClassLoader;");
    if (clearException(env) || !current || !getLoader) return;
    jobject thread = env->CallStaticObjectMethod(threadClass, current);
    if (clearException(env) || !thread) return;
    jobject loader = env->CallObjectMethod(thread, getLoader);
    if (clearException(env) || !loader) return;
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    if (clearException(env) || !loaderClass) return;
    g_loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    if (clearException(env) || !g_loadClass) return;
    // A local reference is valid only in its own thread and until the native call returns; the
    // global one lets other threads use the loader later.
    g_classLoader = env->NewGlobalRef(loader);
    env->DeleteLocalRef(loaderClass);
    env->DeleteLocalRef(loader);
    env->DeleteLocalRef(thread);
    env->DeleteLocalRef(threadClass);
}

jclass findClass(JNIEnv* env, const char* className) {
    if (g_classLoader && g_loadClass) {
        // loadClass wants dots where FindClass wants slashes: "java/lang/Thread" is passed as
        // "java.lang.Thread".
        std::string dotted(className);
        for (char& c : dotted)
            if (c == '/') c = '.';
        jstring name = env->NewStringUTF(dotted.c_str());
        jobject cls = name ? env->CallObjectMethod(g_classLoader, g_loadClass, name) : nullptr;
        if (name) env->DeleteLocalRef(name);
        // The exception check stands first so that it runs even when cls is null; a failed lookup
        // must leave nothing pending before FindClass is tried below.
        if (!clearException(env) && cls) return static_cast<jclass>(cls);
    }
    jclass cls = env->FindClass(className);
    if (clearException(env)) return nullptr;
    return cls;
}

// Expects a valid code point. U+20AC takes the three-byte branch and gives E2 82 AC.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Standard UTF-8 (not Java's modified form) to UTF-16; bad bytes become U+FFFD.
std::u16string utf8ToUtf16(const std::string& in) {
    std::u16string out;
    size_t i = 0;
    while (i < in.size()) {
        unsigned char c = static_cast<unsigned char>(in[i]);
        // The lead byte tells how many bytes follow: 0xE2 >> 4 is 14, so two. A stray continuation
        // byte (0x80 to 0xBF) or 0xF8 and above gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        uint32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        // The last byte of the sequence must lie inside the string, so one cut off at the end is
        // rejected before its missing bytes are read.
        bool ok = extra >= 0 && i + size_t(extra) < in.size();
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(in[i + size_t(k)]);
            if ((cc >> 6) != 2)
                ok = false;
            else
                cp = (cp << 6) | (cc & 0x3F);
        }
        static const uint32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
        // Refuses overlong forms (C0 80 decodes to 0, below the two-byte minimum 0x80), surrogates
        // and values past the Unicode range. Testing ok first keeps an extra of -1 from indexing
        // kMin.
        if (ok && (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (!ok) {
            out += char16_t(0xFFFD);
            // Only one byte is skipped, so a valid character right after a broken lead survives:
            // E2 41 becomes U+FFFD and then "A".
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600, whose upper ten bits 0x3D give D83D and lower ten bits 0x200
            // give DE00.
            cp -= 0x10000;
            out += char16_t(0xD800 + (cp >> 10));
            out += char16_t(0xDC00 + (cp & 0x3FF));
        } else {
            out += char16_t(cp);
        }
        i += size_t(extra) + 1;
    }
    return out;
}

std::string utf16ToUtf8(const jchar* s, jsize n) {
    std::string out;
    for (jsize i = 0; i < n; ++i) {
        uint32_t u = s[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            // The reverse of the split above: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            // The second unit is then skipped.
            u = 0x10000 + ((u - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            u = 0xFFFD;  // an unpaired surrogate
        }
        appendUtf8(out, u);
    }
    return out;
}

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    pthread_once(&g_keyOnce, makeKey);
    if (g_vm && g_classLoader) {
        // Done while g_vm is still the previous VM, since a global reference can only be deleted
        // through the VM it belongs to.
        if (JNIEnv* env = getEnv()) env->DeleteGlobalRef(g_classLoader);
    }
    g_classLoader = nullptr;
    g_loadClass = nullptr;
    g_vm = vm;
    // Runs after g_vm is set because getEnv reads it. With a null VM no loader is kept.
    if (JNIEnv* env = getEnv()) keepClassLoader(env);
}

JavaVM* JniHelper::getJavaVM() { return g_vm; }

JNIEnv* JniHelper::getEnv() {
    if (!g_vm) return nullptr;
    JNIEnv* env = nullptr;
    jint rc = g_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    // A thread that is already attached, such as one Java started, returns here without touching
    // the key, so its end is not tied to detachThread.
    if (rc == JNI_OK) return env;
    if (rc != JNI_EDETACHED) {
        eng::warn("JniHelper: cannot get the JNI environment (%d)", int(rc));
        return nullptr;
    }
    if (g_vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        eng::warn("JniHelper: cannot attach the thread to the JVM");
        return nullptr;
    }
    pthread_once(&g_keyOnce, makeKey);
    // The value only has to be non-null to make detachThread run when this thread ends.
    pthread_setspecific(g_envKey, env);
    return env;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    // Reset first, so that after a failure the caller finds no values left from an earlier lookup.
    info = JniMethodInfo();
    if (!className || !methodName || !signature) return false;
    JNIEnv* env = getEnv();
    if (!env) return false;
    jclass cls = findClass(env, className);
    if (!cls) {
        eng::warn("JniHelper: class %s not found", className);
        return false;
    }
    jmethodID method = env->GetStaticMethodID(cls, methodName, signature);
    if (clearException(env) || !method) {
        eng::warn("JniHelper: static method %s.%s%s not found", className, methodName, signature);
        env->DeleteLocalRef(cls);
        return false;
    }
    info.env = env;
    // On success the caller owns this local reference and has to delete it, as the call helpers
    // below do.
    info.classID = cls;
    info.methodID = method;
    return true;
}

jstring JniHelper::newStringUTF(JNIEnv* env, const std::string& utf8) {
    if (!env) return nullptr;
    // Goes through UTF-16 because JNI's NewStringUTF expects modified UTF-8, which encodes
    // characters above U+FFFF differently.
    std::u16string u16 = utf8ToUtf16(utf8);
    static_assert(sizeof(char16_t) == sizeof(jchar), "jchar is UTF-16");
    jstring s = env->NewString(reinterpret_cast<const jchar*>(u16.data()), jsize(u16.size()));
    if (clearException(env)) return nullptr;
    return s;
}

std::string JniHelper::jstringToString(JNIEnv* env, jstring s) {
    if (!env || !s) return std::string();
    jsize n = env->GetStringLength(s);
    const jchar* chars = env->GetStringChars(s, nullptr);
    if (!chars) {
        clearException(env);
        return std::string();
    }
    // Converted before the release, after which chars is no longer valid. The length is passed
    // along because these characters need not end in a zero.
    std::string out = utf16ToUtf8(chars, n);
    env->ReleaseStringChars(s, chars);
    return out;
}

bool JniHelper::callStaticVoidMethod(const char* className, const char* methodName) {
    JniMethodInfo info;
    if (!getStaticMethodInfo(info, className, methodName, "()V")) return false;
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    // Cleared here so that an exception thrown by the Java method does not stay pending for the
    // caller's next JNI call.
    bool failed = clearException(info.env);
    info.env->DeleteLocalRef(info.classID);
    return !failed;
}

bool JniHelper::callStaticVoidMethodInt(const char* className, const char* methodName, int arg) {
    JniMethodInfo info;
    if (!getStaticMethodInfo(info, className, methodName, "(I)V")) return false;
    info.env->CallStaticVoidMethod(info.classID, info.methodID, jint(arg));
    bool failed = clearException(info.env);
    info.env->DeleteLocalRef(info.classID);
    return !failed;
}

bool JniHelper::callStaticIntMethod(const char* className, const char* methodName, int& result) {
    JniMethodInfo info;
    if (!getStaticMethodInfo(info, className, methodName, "()I")) return false;
    jint value = info.env->CallStaticIntMethod(info.classID, info.methodID);
    bool failed = clearException(info.env);
    info.env->DeleteLocalRef(info.classID);
    // A value returned alongside an exception means nothing, so result keeps what the caller put
    // there.
    if (failed) return false;
    result = int(value);
    return true;
}

#else
// Built without JNI, the calls just report failure, and callStaticIntMethod leaves its result
// argument untouched.
bool JniHelper::callStaticVoidMethod(const char*, const char*) { return false; }
bool JniHelper::callStaticVoidMethodInt(const char*, const char*, int) { return false; }
bool JniHelper::callStaticIntMethod(const char*, const char*, int&) { return false; }
#endif

}  // namespace eng
