// SPDX-License-Identifier: MIT
#include <string>
#include <vector>

#include "FuzzEnv.h"
#include "FuzzTargets.h"
#include "PhotoLevel.h"

namespace fuzz {

void photo(const uint8_t* data, size_t size) {
    const std::vector<unsigned char> bytes(data, data + size);
    const std::string fault = photolevel::photoFault(bytes, "photo");
    // Every refusal names the photo, so the player knows which one it was.
    check(fault.empty() || fault.find("'photo'") != std::string::npos, "a refusal that does not name the photo");
}

}  // namespace fuzz
