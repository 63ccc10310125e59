// SPDX-License-Identifier: MIT
#include "WebQuery.h"

#include <algorithm>
#include <map>

#include "DesktopOptions.h"

namespace {

// Turns the page's query string and viewport size into command-line style arguments. A query is
// cut at '&' and '=' while still encoded and its pieces are decoded afterwards, so an encoded
// separator stays inside its key or value. Decoded keys are then matched against fixed names. The
// window argument is plain arithmetic and shares no state with the query code.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// application/x-www-form-urlencoded: '+' is a space, %XX a byte; a broken escape stays as
// it is (the option parser then refuses the value).
std::string decode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            // %2B gives 2 * 16 + 11 = 43, a literal '+'. It goes straight to the output, so it is
            // not read again as a space.
            out += char(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool isOn(const std::string& value) { return value.empty() || value == "1" || value == "true" || value == "yes"; }

}  // namespace

std::vector<std::string> webQueryArgs(const std::string& query) {
    static const std::map<std::string, std::string> kFlags = {
        {"start", "--start"}, {"lang", "--lang"}, {"clock", "--clock"}};
    // Being ordered by key, the map also sets the order of the arguments: "start=1&clock=5" yields
    // --clock=5 before --start=1.
    std::map<std::string, std::string> given;
    const size_t from = !query.empty() && query[0] == '?' ? 1 : 0;
    for (size_t start = from; start < query.size();) {
        const size_t end = std::min(query.find('&', start), query.size());
        const std::string pair = query.substr(start, end - start);
        const size_t eq = pair.find('=');
        // Without '=' eq is npos and the whole pair is the key; otherwise only the first '='
        // splits, so "a=b=c" has the value "b=c".
        const std::string key = decode(pair.substr(0, eq));
        if (!key.empty()) given[key] = eq == std::string::npos ? "" : decode(pair.substr(eq + 1));
        start = end + 1;
    }
    std::vector<std::string> args;
    for (const auto& [key, value] : given) {
        if (auto flag = kFlags.find(key); flag != kFlags.end()) args.push_back(flag->second + "=" + value);
        if ((key == "autoplay" || key == "relaxed") && isOn(value)) args.push_back("--" + key);
    }
    return args;
}

std::string webWindowArg(int w, int h) {
    double fw = std::max(w, 1), fh = std::max(h, 1);
    // Too large: scale down whole; too small: scale up whole; then cut the aspect to 4:1.
    const double down = std::min(1.0, double(kMaxWindowSide) / std::max(fw, fh));
    fw *= down;
    fh *= down;
    // Scaling up can push the long side past the maximum again: 8192x100 becomes about 19661x240,
    // and the aspect cut below brings it to 960x240.
    const double up = std::max(1.0, double(kMinWindowSide) / std::min(fw, fh));
    fw *= up;
    fh *= up;
    fw = std::min(fw, fh * kMaxWindowAspect);
    fh = std::min(fh, fw * kMaxWindowAspect);
    auto side = [](double v) { return std::clamp(int(v + 0.5), kMinWindowSide, kMaxWindowSide); };
    return "--window=" + std::to_string(side(fw)) + "x" + std::to_string(side(fh));
}
