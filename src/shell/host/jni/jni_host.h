// jni_host.h — the host services of host.h answered by a Java host object.
//
// The library's load entry hands over the Java VM, and the host's
// initNativeConnaction hands over the host object. Every service then takes
// the calling thread's JNI environment from the VM (attaching a thread the
// VM does not know, and detaching it again when the thread ends), looks the
// method up on the host object's class by name and signature, and calls it.
// Before the host object is known, or when its class lacks a method, a
// service answers as a host with nothing to show (one log line a method).
#pragma once

#include <jni.h>

// The JNI version the game asks of the VM.
constexpr jint kJniVersion = JNI_VERSION_1_4;

void JniHost_SetVM(JavaVM* vm);
// Keeps global references to the host object and its class, in place of
// any earlier ones. False when the references could not be made.
bool JniHost_Connect(JNIEnv* env, jobject host);
// Drops the references (the library is unloaded).
void JniHost_Disconnect(JNIEnv* env);
bool JniHost_IsConnected();

// The calling thread's environment, attaching the thread when needed;
// nullptr without a VM or when the VM refuses.
JNIEnv* JniHost_Env();
