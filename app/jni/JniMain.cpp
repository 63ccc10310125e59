// SPDX-License-Identifier: MIT
// The shared library the Java host loads: JNI_OnLoad hands the VM to the engine, and the
// native methods of the host's classes forward to the game. Java package: org.quibbet.
//
// The host calls these on the engine's main thread: they change game state and scene nodes.
#include <jni.h>

#include "engine/platform/JniHelper.h"
#include "platform/JniCall.h"
#include "platform/PluginAgent.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    eng::JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_6;
}

// [SECTION] org.quibbet.JniCall: the advert bridge

JNIEXPORT void JNICALL Java_org_quibbet_JniCall_giveVideoReward(JNIEnv* /*env*/, jclass /*cls*/, jint unused) {
    giveVideoReward(unused);
}

JNIEXPORT void JNICALL Java_org_quibbet_JniCall_clickBanner(JNIEnv* /*env*/, jclass /*cls*/) { clickBanner(); }

JNIEXPORT void JNICALL Java_org_quibbet_JniCall_clickIns(JNIEnv* /*env*/, jclass /*cls*/) { clickIns(); }

JNIEXPORT void JNICALL Java_org_quibbet_JniCall_setLogoVisiable(JNIEnv* /*env*/, jclass /*cls*/, jint v) {
    setLogoVisiable(v);
}

// [SECTION] org.quibbet.QuibbetActivity: the advert-plugin framework's start

JNIEXPORT void JNICALL Java_org_quibbet_QuibbetActivity_initAgent(JNIEnv* /*env*/, jobject /*activity*/) {
    initAgent();
}

JNIEXPORT void JNICALL Java_org_quibbet_QuibbetActivity_nativeInitPlugins(JNIEnv* /*env*/, jobject /*activity*/) {
    nativeInitPlugins();
}

}  // extern "C"
