// SPDX-License-Identifier: MIT
package org.quibbet;

import java.util.ArrayList;
import java.util.List;

/**
 * The host's bridge class, as the game sees it. The static methods stand in for the advert
 * services: they record what the game asked for. The native methods are the game's own
 * exports; the test* ones come from the test-only library and read the game's state.
 */
public final class JniCall {
    private JniCall() {}

    /** Names of the static methods the game called, in order. */
    public static final List<String> calls = new ArrayList<>();
    /** What getIsHaveHalf answers. */
    public static int halfBanner = 0;

    public static void showAd() { calls.add("showAd"); }
    public static void hideAd() { calls.add("hideAd"); }
    public static void showIns() { calls.add("showIns"); }
    public static void showHalfAd() { calls.add("showHalfAd"); }
    public static void hideHalfAd() { calls.add("hideHalfAd"); }
    public static void showVieo() { calls.add("showVieo"); }
    public static int getIsHaveHalf() { calls.add("getIsHaveHalf"); return halfBanner; }

    // The game's natives.
    public static native void giveVideoReward(int unused);
    public static native void clickBanner();
    public static native void clickIns();
    public static native void setLogoVisiable(int visible);

    // Test-only natives (tests/java/JniTestQueries.cpp).
    public static native void testUseDataDir(String dir, long clockSeconds);
    public static native void testPinClock(long clockSeconds);
    public static native boolean testIsVideoClaimable();
    public static native int testClaimVideo();
    public static native int testAdClaimsToday();
    public static native int testPropsTotal();
    public static native void testShowInss(int n);
    public static native void testShowAndHideAds();
    public static native boolean testHasHalfBanner();
    public static native void testInstallPluginRecorder();
    public static native String testPluginSteps();
}
