// SPDX-License-Identifier: MIT
#include "ui/LanguageFile.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "state/SaveFile.h"

namespace language_file {

namespace {
// A code and its line end fit with room to spare; a huge or endless file costs no more.
constexpr size_t kMostBytes = 16;
// Looked up at each read(), so setFallback() has to come before applyAtStart() to affect the
// start.
UiLanguage s_fallback = UiLanguage::CHINESE;
}  // namespace

void setFallback(UiLanguage language) { s_fallback = language; }
UiLanguage fallback() { return s_fallback; }

UiLanguage read() {
    const std::string path = save_file::pathOf(kFileName);
    std::vector<uint8_t> bytes;
    UiLanguage language = s_fallback;
    // A file that gives no bytes is no damage: a player who never chose has none, and the fallback
    // applies without a note.
    if (save_file::readPrefix(path, kMostBytes, bytes) != save_file::ReadResult::Read) return language;
    // Trailing line ends and blanks are cut before the comparison, so "en\r\n" is read as "en".
    std::string code(bytes.begin(), bytes.end());
    while (!code.empty() && (code.back() == '\n' || code.back() == '\r' || code.back() == ' ')) code.pop_back();
    if (parseLanguageCode(code, language)) return language;
    save_file::Damage damage;
    damage.note("no language code (zh or en), the default used");
    damage.log(path);
    // Returned directly instead of through language, so the result does not depend on what a
    // failed parse left there.
    return s_fallback;
}

bool write(UiLanguage language) {
    // The line end makes it an ordinary text file; read() strips it again.
    const std::string code = std::string(languageCode(language)) + "\n";
    return save_file::replaceWith(save_file::pathOf(kFileName), std::vector<uint8_t>(code.begin(), code.end()));
}

void applyAtStart() {
    if (!isUiLanguageOverridden()) setUiLanguage(read());
}

UiLanguage toggle() {
    const UiLanguage next = uiLanguage() == UiLanguage::ENGLISH ? UiLanguage::CHINESE : UiLanguage::ENGLISH;
    // The switch comes before the save, so a failed write costs only the memory of it: the new
    // language still holds for this run.
    setUiLanguage(next);
    if (!write(next)) eng::warn("language: cannot remember '%s'", languageCode(next));
    return next;
}

}  // namespace language_file
