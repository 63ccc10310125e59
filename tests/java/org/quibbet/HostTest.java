// SPDX-License-Identifier: MIT
package org.quibbet;

import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.List;

/**
 * Loads the game's library as a phone host would and drives both directions of the bridge.
 * Arguments: the game library and the test-only library. The data go to a fresh temporary
 * directory.
 * Exits non-zero on the first failed check.
 */
public final class HostTest {
    private static int failures = 0;

    private static void check(boolean ok, String what) {
        System.out.println((ok ? "ok   " : "FAIL ") + what);
        if (!ok) failures++;
    }

    private static int[] moneyFile(Path dir) throws Exception {
        byte[] bytes = Files.readAllBytes(dir.resolve("testGetMoney.dat"));
        ByteBuffer buffer = ByteBuffer.wrap(bytes).order(ByteOrder.LITTLE_ENDIAN);
        int[] values = new int[bytes.length / 4];
        for (int i = 0; i < values.length; i++) values[i] = buffer.getInt();
        return values;
    }

    public static void main(String[] args) throws Exception {
        System.load(Paths.get(args[0]).toAbsolutePath().toString());
        System.load(Paths.get(args[1]).toAbsolutePath().toString());
        Path dir = Files.createTempDirectory("quibbet-host");

        final long noon = 20440L * 86400 + 43200;
        final int today = 20440;
        JniCall.testUseDataDir(dir.toString() + "/", noon);

        // A watched video makes the video reward claimable.
        JniCall.giveVideoReward(0);
        check(JniCall.testIsVideoClaimable(), "giveVideoReward makes the video reward claimable");
        for (int i = 0; i < 5; i++) check(JniCall.testClaimVideo() > 0, "video claim " + (i + 1) + " is granted");
        check(!JniCall.testIsVideoClaimable(), "a claim clears the claimable flag");
        JniCall.giveVideoReward(7);
        check(!JniCall.testIsVideoClaimable(), "after five video claims a video is no longer claimable");

        // Advert clicks: banner and interstitial share one daily limit of five.
        int propsBefore = JniCall.testPropsTotal();
        for (int i = 0; i < 4; i++) JniCall.clickBanner();
        JniCall.clickIns();
        int propsAfterFive = JniCall.testPropsTotal();
        JniCall.clickBanner();
        check(JniCall.testAdClaimsToday() == 5, "six advert clicks count five claims");
        check(propsAfterFive > propsBefore, "the advert claims granted props");
        check(JniCall.testPropsTotal() == propsAfterFive, "the sixth advert click grants nothing");
        int[] money = moneyFile(dir);
        check(money.length == 8 && money[4] == today && money[5] == 5, "testGetMoney.dat holds the advert record");
        check(money[6] == today && money[7] == 5, "testGetMoney.dat holds the video record");

        // The placeholder request does nothing while no battle runs (and must not crash).
        JniCall.setLogoVisiable(1);
        JniCall.setLogoVisiable(0);
        check(JniCall.testAdClaimsToday() == 5 && !JniCall.testIsVideoClaimable(),
              "setLogoVisiable outside a battle leaves the rewards alone");

        // Outgoing calls reach the host's static methods.
        JniCall.calls.clear();
        JniCall.testShowInss(1);
        JniCall.testShowInss(0);
        check(JniCall.calls.equals(List.of("showIns", "showIns")), "showInss(1) and showInss(0) reach showIns: " + JniCall.calls);
        // An interstitial one time in three, decided alike within one second.
        int shown = 0;
        boolean alike = true;
        for (long second = noon; second < noon + 30; second++) {
            JniCall.testPinClock(second);
            JniCall.calls.clear();
            JniCall.testShowInss(3);
            int first = JniCall.calls.size();
            JniCall.testShowInss(3);
            alike &= JniCall.calls.size() == 2 * first;
            shown += first;
        }
        check(alike, "two showInss(3) within one second both show or neither does");
        check(shown > 0 && shown < 30, "showInss(3) shows some interstitials and not all: " + shown + " of 30");
        JniCall.testPinClock(noon);

        JniCall.calls.clear();
        JniCall.testShowAndHideAds();
        check(JniCall.calls.equals(List.of("showAd", "hideAd", "showHalfAd", "hideHalfAd", "showVieo")),
              "the banner, half banner and video requests arrive in order: " + JniCall.calls);
        JniCall.halfBanner = 0;
        check(!JniCall.testHasHalfBanner(), "no half-screen banner when the host answers 0");
        JniCall.halfBanner = 1;
        check(JniCall.testHasHalfBanner(), "a half-screen banner when the host answers 1");

        // The activity's plugin start: harmless without a framework, in order with one.
        QuibbetActivity activity = new QuibbetActivity();
        activity.initAgent();
        activity.nativeInitPlugins();
        JniCall.testInstallPluginRecorder();
        activity.initAgent();
        activity.nativeInitPlugins();
        check(JniCall.testPluginSteps().equals("start;load;"),
              "initAgent starts the plugin manager and nativeInitPlugins loads the plugins: " + JniCall.testPluginSteps());

        try (var files = Files.list(dir)) {
            for (Path p : (Iterable<Path>) files::iterator) Files.delete(p);
        }
        Files.delete(dir);
        System.out.println(failures == 0 ? "all host checks passed" : failures + " host check(s) failed");
        System.exit(failures == 0 ? 0 : 1);
    }
}
