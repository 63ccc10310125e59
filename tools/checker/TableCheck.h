// SPDX-License-Identifier: MIT
#pragma once
// Reads the three content tables by the game's own rules and reports what the game would
// read wrongly or not find: unparsable files, shifted or missing fields, text where a
// number belongs, duplicate ids, and ids that point nowhere.
#include "Report.h"

#include <string>
#include <vector>

namespace check {

struct ContentTables {
    struct Theme {
        int id = 0;
        std::vector<int> sets;
    };
    struct Set {
        int id = 0;
        std::vector<int> chapters;
        std::string icon;
        int version = 0;
    };
    struct Chapter {
        int id = 0;
        std::string icon;
    };
    std::vector<Theme> themes;  // records that read completely, in file order
    std::vector<Set> sets;
    std::vector<Chapter> chapters;  // every complete chapter item, duplicates too (as the game lists them)
};

// The fields of every "item" of one table file, as the game collects them.
struct TableItems {
    bool parsed = false;
    std::vector<std::vector<std::string>> items;
    std::vector<size_t> positions;  // each item's place among all items of the file, from 0
};
TableItems readTable(const std::string& path, const std::string& group, Report& report);

// Splits a list field the way the game does: an empty last piece is dropped.
std::vector<std::string> splitList(const std::string& text, char separator);

// Checks the tables under root/res/xml/ and the set pictures they name.
ContentTables checkTables(const std::string& root, Report& report);

}  // namespace check
