#include "platform/ShareSdk.h"

#include "platform/DesktopShareSdk.h"

namespace {

std::unique_ptr<ShareSdk>& installedSdk() {
    static std::unique_ptr<ShareSdk> sdk = std::make_unique<DesktopShareSdk>();
    return sdk;
}

}  // namespace

ShareSdk* shareSdk() { return installedSdk().get(); }

void setShareSdk(std::unique_ptr<ShareSdk> sdk) { installedSdk() = std::move(sdk); }
