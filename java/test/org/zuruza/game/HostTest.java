// HostTest.java — a Java host driving the game's native library the way a
// phone's host does: it connects, starts the game on a headless engine,
// runs frames, and sends the lifecycle, sound, back-key and offer-wall
// events, checking after each what the game did and what it asked of the
// host. Exits 0 when every check holds, 1 at the first that does not.
//
//   java -cp ... org.zuruza.game.HostTest <library> <data directory>
package org.zuruza.game;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;
import java.util.List;
import java.util.regex.Pattern;
import java.util.stream.Stream;

public final class HostTest {
  private static final int kLogoFrameLimit = 900;
  private static final int kStateLogo = 0;
  private static final int kStateTitle = 2;
  private static final int kStateBattle = 8;
  private static final Pattern kPlayLogText = Pattern.compile("\\[-?\\d+\\].*");

  private static Host host;
  private static int checks = 0;

  private static void check(boolean holds, String what) {
    ++checks;
    if (holds) return;
    System.err.println("FAIL: " + what);
    System.err.println("host calls so far: " + tail(host.calls(), 20));
    System.exit(1);
  }

  private static void expect(String probe, int want, String when) {
    final int got = host.nativeProbe(probe);
    check(got == want, when + ": " + probe + " is " + got + ", expected " + want);
  }

  private static List<String> tail(List<String> list, int n) {
    return list.subList(Math.max(0, list.size() - n), list.size());
  }

  private static void frames(int n) {
    for (int i = 0; i < n; ++i) check(host.nativeRender() == 1, "a frame runs");
  }

  // A pause or music call before the logo screen has run changes nothing.
  private static void beforeTheLogo() {
    expect("state", kStateLogo, "at the start");
    expect("gameStarted", 0, "before the first frame");
    check(host.NativeGamePause() == 1, "pause answers 1");
    check(host.NativePauseMusic() == 1, "pause-music answers 1");
    for (String probe : new String[] {"suspended", "pausePending", "musicPaused", "directorPaused"}) {
      expect(probe, 0, "pause and pause-music before the logo");
    }
    check(host.count("Notice_Hide") == 0, "a pause before the logo does not hide the news banner");
    check(host.NativeGameResume() == 1, "resume answers 1");

    frames(1);
    expect("gameStarted", 1, "after the first logo frame");
    check(host.nativeProbe("drawnItems") > 0, "the logo frame draws");
    check(host.count("GetLanguageCode") >= 1, "the game asked the host for its language at start");
  }

  private static void untilTheTitle() {
    for (int i = 0; i < kLogoFrameLimit && host.nativeProbe("state") != kStateTitle; ++i) frames(1);
    expect("state", kStateTitle, "after the logos");
    check(host.count("OfferWall_Connect") == 1, "the offer wall is connected once the logos are over");
    frames(3);
    expect("musicPlaying", 1, "on the title");
  }

  // After the logo a pause suspends the game, its frames draw nothing, and
  // a resume brings it and its music back.
  private static void pauseAndResume() {
    host.NativeGamePause();
    expect("suspended", 1, "after a pause");
    expect("pausePending", 1, "after a pause");
    expect("musicPaused", 1, "after a pause");
    expect("musicPlaying", 0, "after a pause");
    expect("directorPaused", 1, "after a pause");
    check(host.count("Notice_Hide") == 1, "a pause hides the news banner");
    frames(1);
    expect("drawnItems", 0, "a frame while paused");
    expect("pausePending", 0, "the frame after a pause");
    host.NativeGameResume();
    expect("suspended", 0, "after resume");
    expect("musicPaused", 0, "after resume");
    expect("directorPaused", 0, "after resume");
    expect("musicPlaying", 1, "after resume");
    frames(1);
    check(host.nativeProbe("drawnItems") > 0, "frames draw again after resume");
    expect("state", kStateTitle, "pause and resume on the title");
  }

  private static void musicAndMute() {
    host.NativePauseMusic();
    host.NativePauseMusic();
    expect("musicPaused", 1, "after pause-music twice");
    expect("musicPlaying", 0, "after pause-music twice");
    host.NativeResumeMusic();
    expect("musicPaused", 0, "after pause-music twice and resume-music once");
    expect("musicPlaying", 1, "after pause-music twice and resume-music once");

    check(host.NativeSetSoundMuteOn() == 1, "mute on answers 1");
    expect("soundMute", 1, "after mute on");
    check(host.NativeSetSoundMuteOff() == 1, "mute off answers 1");
    expect("soundMute", 0, "after mute off");
  }

  // The back key on the title asks the host for its exit window.
  private static void backKeyOnTheTitle() {
    check(host.NativeTouchCLR() == 1, "the back key answers 1");
    expect("backPressed", 1, "after the back key");
    frames(1);
    expect("backPressed", 0, "the frame after the back key");
    check(host.count("ShowExitWindow") == 1, "the back key on the title opens the host's exit window");
    check(host.calls().contains("ShowExitWindow(0)"), "the exit window is asked for with 0");
    expect("state", kStateTitle, "the back key on the title");
  }

  private static void playLogOfTheBattle() {
    check(host.nativeStartStage(0) == 1, "the first stage starts");
    expect("state", kStateBattle, "after starting the first stage");
    int uploads = 0;
    boolean stageStart = false;
    for (String call : host.calls()) {
      if (!call.startsWith("PlayLog_Upload(")) continue;
      ++uploads;
      final String[] parts = call.substring("PlayLog_Upload(".length(), call.length() - 1).split(",", 6);
      check(parts.length == 6 && parts[0].equals("0"), "a play-log entry starts with 0: " + call);
      check(kPlayLogText.matcher(parts[5]).matches(), "a play-log text has the [n]text form: " + call);
      if (parts[4].equals("StartStage") && parts[5].equals("[0]")) stageStart = true;
    }
    check(uploads >= 1, "the battle's start reaches the host's play log");
    check(stageStart, "the play log has the stage start as StartStage with [0]");

    expect("uploadMixedText", 1, "a play-log text with a stray byte");
    check(host.calls().contains("PlayLog_Upload(0,1,2,3,TextSample,[7]a\uFFFD\u20AC)"),
        "a stray byte reaches the host as U+FFFD, well-formed UTF-8 as it is");
  }

  // 0 points change nothing; 50 points are credited as 50 gold once and
  // sent back to the host.
  private static void offerWall() {
    host.setOfferPoints(0);
    final int gold = host.nativeProbe("gold");
    final int asked = host.count("OfferWall_GetPoint");
    frames(5);
    check(host.count("OfferWall_GetPoint") - asked == 5, "the battle asks the offer wall once a frame");
    expect("gold", gold, "with 0 offer-wall points");
    check(host.count("OfferWall_SendPoint") == 0, "0 points are not sent back");
    expect("alarmOpen", 0, "with 0 offer-wall points");

    host.setOfferPoints(50);
    frames(1);
    expect("gold", gold + 50, "the frame after 50 offer-wall points");
    check(host.calls().contains("OfferWall_SendPoint(50)"), "the 50 points are sent back");
    check(host.offerPoints() == 0, "the host deducted the points it was sent");
    expect("alarmOpen", 1, "the game tells the player of the gold");
    frames(10);
    expect("gold", gold + 50, "ten frames later");
    check(host.count("OfferWall_SendPoint") == 1, "the points are sent back once");
  }

  // A service called on a thread the VM has never seen attaches it.
  private static void serviceOnANewThread() {
    host.setLanguageCode(2);
    expect("languageFromNewThread", 2, "a host service on a native thread");
    host.setLanguageCode(1);
  }

  private static void exit(Path saveDir) {
    check(host.NativeGameExit() == 1, "exit answers 1");
    check(Files.exists(saveDir.resolve("V300.rec")), "leaving writes the research file");
    check(host.nativeRender() == 0, "no frame runs after the exit");
  }

  private static void removeTree(Path dir) throws IOException {
    try (Stream<Path> paths = Files.walk(dir)) {
      paths.sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
    }
  }

  public static void main(String[] args) throws IOException {
    if (args.length != 2) {
      System.err.println("usage: HostTest <library> <data directory>");
      System.exit(2);
    }
    System.load(new File(args[0]).getAbsolutePath());
    final Path saveDir = Files.createTempDirectory("zuruza-host-test");
    try {
      host = new Host();
      check(host.initNativeConnaction() == 1, "initNativeConnaction answers 1");
      check(host.nativeSetDirectories(args[1], saveDir.toString()) == 1, "the directories are taken");
      check(host.nativeInit(960, 640) == 1, "the game starts");

      beforeTheLogo();
      untilTheTitle();
      pauseAndResume();
      musicAndMute();
      backKeyOnTheTitle();
      playLogOfTheBattle();
      offerWall();
      serviceOnANewThread();
      exit(saveDir);
    } finally {
      removeTree(saveDir);
    }
    System.out.println("PASS: " + checks + " checks");
  }
}
