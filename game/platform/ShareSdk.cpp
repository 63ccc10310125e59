// SPDX-License-Identifier: MIT
#include "platform/ShareSdk.h"

#include "engine/base/Log.h"

namespace {

// Until a host installs its share layer, a share is a failure that says why.
class UnavailableShareSdk : public ShareSdk {
public:
    void registerApp(const std::string& /*appKey*/, const eng::ValueMap& /*platformConfig*/) override {}
    void showShareMenu(const eng::ValueMap& /*content*/, float /*x*/, float /*y*/,
                       ShareResultHandler handler) override {
        eng::log("share: not available");
        if (handler) handler(m_nextRequest++, SHARE_FAIL, 0, eng::ValueMap{{"error", "not available"}});
    }

private:
    int m_nextRequest = 1;
};

std::unique_ptr<ShareSdk>& installedSdk() {
    static std::unique_ptr<ShareSdk> sdk = std::make_unique<UnavailableShareSdk>();
    return sdk;
}

}  // namespace

ShareSdk* shareSdk() { return installedSdk().get(); }

void setShareSdk(std::unique_ptr<ShareSdk> sdk) {
    installedSdk() = sdk ? std::move(sdk) : std::make_unique<UnavailableShareSdk>();
}
