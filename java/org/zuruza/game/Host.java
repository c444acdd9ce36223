// Host.java — a host application for the game's native library, as small as
// a test needs: it implements the host services the game calls on it, logs
// every call, answers the offer wall with the points it was told to, and
// drives the game through the library's native entry points.
package org.zuruza.game;

import java.util.ArrayList;
import java.util.List;

public class Host {
  // --- Native entry points of the library -------------------------------

  public native int initNativeConnaction();
  public native int NativeGamePause();
  public native int NativeGameResume();
  public native int NativeGameExit();
  public native int NativePauseMusic();
  public native int NativeResumeMusic();
  public native int NativeSetSoundMuteOn();
  public native int NativeSetSoundMuteOff();
  public native int NativeTouchCLR();
  public native int NativeShowNewsBanner();
  public native int NativeHideNewsBanner();

  // Where the packaged files are and where the game may write; before nativeInit.
  public native int nativeSetDirectories(String dataDir, String writableDir);
  // The surface of w x h pixels is ready: the game starts on a headless engine.
  public native int nativeInit(int width, int height);
  // One frame; returns how many frames ran.
  public native int nativeRender();

  // Test aids: the battle of one stage, and one value of the game by name.
  public native int nativeStartStage(int stage);
  public native int nativeProbe(String name);

  // --- What the host answers --------------------------------------------

  private final List<String> calls = new ArrayList<>();
  private int languageCode = 1;
  private long clock1970 = 1714552200000L;   // 2024-05-01T08:30 UTC, moved on by hand
  private int offerPoints = 0;

  public synchronized void setLanguageCode(int code) { languageCode = code; }
  public synchronized void setOfferPoints(int points) { offerPoints = points; }
  public synchronized int offerPoints() { return offerPoints; }
  public synchronized void advanceClock(long millis) { clock1970 += millis; }

  // Every host call so far, as "Name(arguments)".
  public synchronized List<String> calls() { return new ArrayList<>(calls); }
  public synchronized void clearCalls() { calls.clear(); }

  public synchronized int count(String name) {
    int n = 0;
    for (String call : calls) {
      if (call.startsWith(name + "(")) ++n;
    }
    return n;
  }

  private synchronized void log(String call) { calls.add(call); }

  // --- Host services, called by the game by name and signature -----------

  public int GetLanguageCode() {
    log("GetLanguageCode()");
    synchronized (this) { return languageCode; }
  }

  public long GetCurrentTime1970() {
    log("GetCurrentTime1970()");
    synchronized (this) { return clock1970; }
  }

  public void GetAgreementTerm() { log("GetAgreementTerm()"); }
  public void ShowExitWindow(int flag) { log("ShowExitWindow(" + flag + ")"); }
  public void ShowRate(int flag) { log("ShowRate(" + flag + ")"); }

  public void Interstitial_Load(int flag) { log("Interstitial_Load(" + flag + ")"); }
  public void Interstitial_Show(int flag) { log("Interstitial_Show(" + flag + ")"); }
  public void Interstitial_Hide(int flag) { log("Interstitial_Hide(" + flag + ")"); }
  public int Interstitial_GetState(int flag) {
    log("Interstitial_GetState(" + flag + ")");
    return 0;
  }

  public void Banner_Show(int flag) { log("Banner_Show(" + flag + ")"); }
  public void Banner_Hide(int flag) { log("Banner_Hide(" + flag + ")"); }
  public int Banner_GetState(int flag) {
    log("Banner_GetState(" + flag + ")");
    return 0;
  }

  public void Notice_Show(int flag) { log("Notice_Show(" + flag + ")"); }
  public void Notice_Hide(int flag) { log("Notice_Hide(" + flag + ")"); }

  public void MODULE_HUB_ShowIcon(int flag) { log("MODULE_HUB_ShowIcon(" + flag + ")"); }
  public void MODULE_HUB_HideIcon(int flag) { log("MODULE_HUB_HideIcon(" + flag + ")"); }
  public int MODULE_HUB_IsShowMain(int flag) {
    log("MODULE_HUB_IsShowMain(" + flag + ")");
    return 0;
  }

  public void OfferWall_Connect(int flag) { log("OfferWall_Connect(" + flag + ")"); }
  public void OfferWall_Show(int flag) { log("OfferWall_Show(" + flag + ")"); }

  // The points earned and not yet collected.
  public int OfferWall_GetPoint(int flag) {
    log("OfferWall_GetPoint(" + flag + ")");
    synchronized (this) { return offerPoints; }
  }

  // The game has credited these points: they are deducted.
  public void OfferWall_SendPoint(int points) {
    log("OfferWall_SendPoint(" + points + ")");
    synchronized (this) { offerPoints = Math.max(0, offerPoints - Math.max(0, points)); }
  }

  public int PlayLog_Upload(int v0, int v1, int v2, int v3, String label, String text) {
    log("PlayLog_Upload(" + v0 + "," + v1 + "," + v2 + "," + v3 + "," + label + "," + text + ")");
    return 0;
  }
}
