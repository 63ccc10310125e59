// SPDX-License-Identifier: MIT
package org.quibbet;

/** The host activity's native start of the advert-plugin framework. */
public class QuibbetActivity {
    public native void initAgent();
    public native void nativeInitPlugins();
}
