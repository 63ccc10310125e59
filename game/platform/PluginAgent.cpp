// SPDX-License-Identifier: MIT
#include "platform/PluginAgent.h"

#include "BuildSettings.h"

namespace {

// Keeps the one installed PluginSdk and forwards the start-up calls to it, if there is one.
// Installing another destroys the one before, so a pointer from pluginSdk must not be kept across
// setPluginSdk.
std::unique_ptr<PluginSdk>& installed() {
    static std::unique_ptr<PluginSdk> sdk;
    return sdk;
}

}  // namespace

void setPluginSdk(std::unique_ptr<PluginSdk> sdk) { installed() = std::move(sdk); }

PluginSdk* pluginSdk() { return installed().get(); }

void initAgent() {
    if (PluginSdk* sdk = pluginSdk()) {
        sdk->startManager(build_settings::kPluginAppKey, build_settings::kPluginAppSecret,
                          build_settings::kPluginPrivateKey, build_settings::kPluginOAuthServer);
    }
}

void nativeInitPlugins() {
    if (PluginSdk* sdk = pluginSdk()) sdk->loadPlugins();
}
