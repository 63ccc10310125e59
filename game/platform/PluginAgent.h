// SPDX-License-Identifier: MIT
// The start of the advert-plugin framework, which the host activity asks for through two
// native methods. The framework is the host's: it installs a PluginSdk; without one (the
// desktop) both calls do nothing.
#pragma once

#include <memory>
#include <string>

class PluginSdk {
public:
    virtual ~PluginSdk() = default;
    // The four strings are credentials and an address: never logged or shown.
    virtual void startManager(const std::string& appKey, const std::string& appSecret, const std::string& privateKey,
                              const std::string& oauthLoginServer) = 0;
    virtual void loadPlugins() = 0;
};

void setPluginSdk(std::unique_ptr<PluginSdk> sdk);
PluginSdk* pluginSdk();  // null when none is installed

// The host activity's initAgent(): the central manager with the build's four settings.
void initAgent();
// The host activity's nativeInitPlugins(): load every plugin.
void nativeInitPlugins();
