// SPDX-License-Identifier: MIT
#include "platform/PluginAgent.h"

#include <gtest/gtest.h>

#include <vector>

#include "BuildSettings.h"

namespace {

// Checks which calls reach an installed plugin framework, and in what order. The recorder appends
// each call and its arguments to one log, so a single comparison covers the order of the calls,
// the order of the settings and the absence of extra calls.
class RecordingPluginSdk : public PluginSdk {
public:
    explicit RecordingPluginSdk(std::vector<std::string>& log) : m_log(log) {}
    void startManager(const std::string& key, const std::string& secret, const std::string& privateKey,
                      const std::string& server) override {
        m_log.insert(m_log.end(), {"start", key, secret, privateKey, server});
    }
    void loadPlugins() override { m_log.push_back("load"); }

private:
    // Owned by the test, because the recorder is handed over to setPluginSdk while the log is read
    // after it has been replaced.
    std::vector<std::string>& m_log;
};

TEST(PluginAgentTest, TheActivityStartsTheManagerWithTheFourSettingsInOrderThenLoadsThePlugins) {
    std::vector<std::string> log;
    setPluginSdk(std::make_unique<RecordingPluginSdk>(log));
    initAgent();
    nativeInitPlugins();
    // Uninstalls the recorder before the log it refers to goes out of scope.
    setPluginSdk(nullptr);
    EXPECT_EQ(
        log, (std::vector<std::string>{"start", build_settings::kPluginAppKey, build_settings::kPluginAppSecret,
                                       build_settings::kPluginPrivateKey, build_settings::kPluginOAuthServer, "load"}));
}

TEST(PluginAgentTest, WithoutAFrameworkBothCallsDoNothing) {
    setPluginSdk(nullptr);
    EXPECT_EQ(pluginSdk(), nullptr);
    initAgent();
    nativeInitPlugins();
}

}  // namespace
