// SPDX-License-Identifier: MIT
#include "TableCheck.h"

#include "Picture.h"

#include <tinyxml.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <set>

namespace check {

namespace {

// checkReferences uses this list both ways: each id must have a theme, and a theme with another id
// is reported.
const int kThemeIds[3] = {1001, 1002, 1003};
// The game formats level paths into a buffer of this many bytes.
constexpr size_t kPathBuffer = 128;

// Accepts spaces, one optional sign, digits and spaces again, and nothing else. For " -12 " the
// number runs from `start` 1 to `end` 4, so atoi gets "-12"; "12a" stops at the letter and fails
// the last test. `value` is written only on success.
bool strictInt(const std::string& text, int& value) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    size_t start = i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    size_t digits = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    // No digit was passed, as in "" or a lone "+".
    if (i == digits) return false;
    size_t end = i;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i != text.size()) return false;
    value = std::atoi(text.substr(start, end - start).c_str());
    return true;
}

std::string itemWhere(const std::string& file, size_t index) { return file + ": item " + std::to_string(index + 1); }

bool readNumber(const std::string& where, const std::string& field, const std::string& text, int& value,
                Report& report) {
    if (strictInt(text, value)) return true;
    // The message shows what atoi makes of the same text, so "12a" is reported as read as 12 and
    // "abc" as 0.
    report.problem(where, field + " \"" + text + "\" is not a number (the game reads it as " +
                              std::to_string(std::atoi(text.c_str())) + ")");
    return false;
}

// Carries on after a bad entry so that one run reports them all. `ids` then still holds the good
// entries although the result is false, so callers must go by the result and not by whether `ids`
// has content.
bool readIdList(const std::string& where, const std::string& field, const std::string& text, std::vector<int>& ids,
                Report& report) {
    bool ok = true;
    for (const std::string& piece : splitList(text, ',')) {
        int id = 0;
        // "1,,2" gets here with its middle piece; "1,2," does not, because splitList drops an
        // empty last piece.
        if (piece.empty()) {
            report.problem(where, field + " has an empty entry (the game reads it as 0)");
            ok = false;
        } else if (!readNumber(where, field + " entry", piece, id, report)) {
            ok = false;
        } else {
            ids.push_back(id);
        }
    }
    // `ok` is tested too, so a list whose entries were all reported already does not get a second
    // problem.
    if (ids.empty() && ok) {
        report.problem(where, field + " lists nothing");
        ok = false;
    }
    return ok;
}

// Has to come first in the readers' conditions: they index `fields` straight after it and rely on
// || stopping when it reports too few. Extra fields are accepted.
bool hasFields(const std::string& where, const std::vector<std::string>& fields, size_t wanted, Report& report) {
    if (fields.size() >= wanted) return true;
    report.problem(where, "has " + std::to_string(fields.size()) + " fields, needs " + std::to_string(wanted));
    return false;
}

// Works for any record with an int `id`. Each repeat after the first is reported, so an id used
// three times gives two problems.
template <class T>
void checkUnique(const std::string& file, const std::vector<T>& records, Report& report) {
    std::set<int> seen;
    for (const T& r : records)
        if (!seen.insert(r.id).second)
            report.problem(file, "id " + std::to_string(r.id) + " appears twice (the game keeps the first)");
}

void readThemes(const std::string& root, ContentTables& t, Report& report) {
    const std::string file = "res/xml/modle_c.xml";
    TableItems table = readTable(root + "/" + file, "modle", report);
    for (size_t i = 0; i < table.items.size(); ++i) {
        const auto& f = table.items[i];
        // The item's place comes from `positions`, not from `i`, because readTable leaves out
        // items without fields and `i` would then fall behind the file.
        std::string where = itemWhere(file, table.positions[i]);
        ContentTables::Theme theme;
        // The first failing test ends the work on this item, and the item is dropped. Later checks
        // therefore don't see it: a theme dropped here is also reported as missing by
        // checkReferences if its id was one of kThemeIds.
        if (!hasFields(where, f, 3, report) || !readNumber(where, "theme id", f[0], theme.id, report) ||
            !readIdList(where, "set list", f[2], theme.sets, report))
            continue;
        t.themes.push_back(theme);
    }
}

void readSets(const std::string& root, ContentTables& t, Report& report) {
    const std::string file = "res/xml/sunmodel_c.xml";
    TableItems table = readTable(root + "/" + file, "sunmodel", report);
    for (size_t i = 0; i < table.items.size(); ++i) {
        const auto& f = table.items[i];
        std::string where = itemWhere(file, table.positions[i]);
        ContentTables::Set set;
        // A set dropped for a bad field, even just its version, is unknown to checkReferences, so
        // a theme naming it brings a second problem. Fix the field first and the other goes away.
        if (!hasFields(where, f, 4, report) || !readNumber(where, "set id", f[0], set.id, report) ||
            !readIdList(where, "chapter list", f[1], set.chapters, report) ||
            !readNumber(where, "version", f[3], set.version, report))
            continue;
        set.icon = f[2];
        t.sets.push_back(set);
    }
}

void readChapters(const std::string& root, ContentTables& t, Report& report) {
    const std::string file = "res/xml/chapter_c.xml";
    TableItems table = readTable(root + "/" + file, "chapter", report);
    for (size_t i = 0; i < table.items.size(); ++i) {
        const auto& f = table.items[i];
        std::string where = itemWhere(file, table.positions[i]);
        ContentTables::Chapter chapter;
        if (!hasFields(where, f, 2, report) || !readNumber(where, "chapter id", f[0], chapter.id, report)) continue;
        chapter.icon = f[1];
        // size() leaves out the closing zero byte, hence >= and not >. The fixed parts take 15 + 7
        // characters, so an icon of 105 makes 127 and fits, while 106 makes 128 and is reported.
        // The chapter is kept either way, so its id still counts for the sets.
        if (std::string("res/chapterimg/" + chapter.icon + "_00.jpg").size() >= kPathBuffer)
            report.problem(where, "icon \"" + chapter.icon + "\" makes a level path of 128 bytes or more");
        t.chapters.push_back(chapter);
    }
}

void checkReferences(const std::string& root, const ContentTables& t, Report& report) {
    std::map<int, const ContentTables::Set*> sets;
    for (const auto& s : t.sets) sets.emplace(s.id, &s);
    std::set<int> chapters, usedSets;
    for (const auto& c : t.chapters) chapters.insert(c.id);
    for (int id : kThemeIds) {
        bool found = false;
        for (const auto& th : t.themes) found = found || th.id == id;
        if (!found) report.problem("res/xml/modle_c.xml", "theme " + std::to_string(id) + " is missing");
    }
    for (const auto& th : t.themes) {
        bool known = false;
        for (int id : kThemeIds) known = known || th.id == id;
        if (!known)
            report.problem("res/xml/modle_c.xml", "theme id " + std::to_string(th.id) + " is not 1001, 1002 or 1003");
        for (int s : th.sets) {
            // Noted before the lookup and for themes with an unknown id too, so "belongs to no
            // theme" below means that no theme record at all names the set.
            usedSets.insert(s);
            if (!sets.count(s))
                report.problem("res/xml/modle_c.xml", "theme " + std::to_string(th.id) + " names set " +
                                                          std::to_string(s) + ", which sunmodel_c.xml lacks");
        }
    }
    for (const auto& s : t.sets) {
        std::string where = "res/xml/sunmodel_c.xml: set " + std::to_string(s.id);
        if (!usedSets.count(s.id)) report.problem(where, "belongs to no theme");
        for (int c : s.chapters)
            if (!chapters.count(c))
                report.problem(where, "names chapter " + std::to_string(c) + ", which chapter_c.xml lacks");
        std::string icon = "res/choosemodel/" + s.icon, error;
        Picture picture;
        // Decodes the whole picture, not just its header, so damaged image data is found as well;
        // the pixels are then thrown away.
        if (!loadPicture(root + "/" + icon, picture, error)) report.problem(icon, "set picture " + error);
    }
}

}  // namespace

// "1,2," gives "1" and "2", ",1" gives "" and "1", and empty text gives no pieces at all.
std::vector<std::string> splitList(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // After a trailing separator `start` equals the size; find then returns npos and the inner
    // test leaves out the empty piece.
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            if (start < text.size()) pieces.push_back(text.substr(start));
            break;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

TableItems readTable(const std::string& path, const std::string& group, Report& report) {
    TableItems out;
    // Problems name the file from its last "res/" on, which matches the names the other checks
    // use; a path without it is shown whole.
    std::string where = path.substr(path.rfind("res/") == std::string::npos ? 0 : path.rfind("res/"));
    std::string bytes;
    if (!readFile(path, bytes)) {
        report.problem(where, "missing");
        return out;
    }
    // Line ends are normalised before parsing, as the game's loader does.
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            text += '\n';
            // Skips the second half of a "\r\n" pair so it becomes one line end; a lone '\r'
            // becomes one too, which keeps the parser's row numbers right.
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            text += bytes[i];
        }
    }
    TiXmlDocument doc;
    doc.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    if (doc.Error() || !doc.RootElement()) {
        report.problem(where, std::string("does not parse: ") + doc.ErrorDesc() + " (line " +
                                  std::to_string(doc.ErrorRow()) + ")");
        return out;
    }
    out.parsed = true;
    // Runs on across all groups and also counts items that are skipped below, since `continue`
    // still reaches the ++index in the loop head. That keeps reported item numbers equal to places
    // in the file.
    size_t index = 0;
    for (const TiXmlElement* g = doc.RootElement()->FirstChildElement(group.c_str()); g;
         g = g->NextSiblingElement(group.c_str()))
        for (const TiXmlElement* item = g->FirstChildElement("item"); item;
             item = item->NextSiblingElement("item"), ++index) {
            std::vector<std::string> fields;
            for (const TiXmlElement* f = item->FirstChildElement(); f; f = f->NextSiblingElement()) {
                // GetText() is null for an element without leading text. Nothing is pushed for it,
                // so in an item of three elements with the second empty, fields[1] holds the third
                // one's text.
                if (f->GetText())
                    fields.push_back(f->GetText());
                else
                    report.problem(itemWhere(where, index), std::string("element <") + f->Value() +
                                                                "> is empty (the game drops it and shifts the "
                                                                "later fields)");
            }
            if (fields.empty()) {
                report.problem(itemWhere(where, index), "has no fields (the game skips it)");
                continue;
            }
            out.items.push_back(fields);
            // Must be pushed together with `items`: the readers use one index for both.
            out.positions.push_back(index);
        }
    if (index == 0) report.problem(where, "holds no <" + group + "><item> records");
    return out;
}

// All three tables are read before checkReferences, which looks up ids across them. A table that
// fails to load leaves its list empty, so ids pointing into it are reported as well.
ContentTables checkTables(const std::string& root, Report& report) {
    ContentTables t;
    readThemes(root, t, report);
    readSets(root, t, report);
    readChapters(root, t, report);
    checkUnique("res/xml/modle_c.xml", t.themes, report);
    checkUnique("res/xml/sunmodel_c.xml", t.sets, report);
    checkUnique("res/xml/chapter_c.xml", t.chapters, report);
    checkReferences(root, t, report);
    return t;
}

}  // namespace check
