// SPDX-License-Identifier: MIT
#include "ContentTree.h"
#include "Picture.h"
#include "TableCheck.h"

#include <gtest/gtest.h>

#include <functional>

namespace check::test {
namespace {

// A small tree: three themes with one set each, three chapters, and the set pictures.
struct Tables {
    // The three tables form a chain: a theme's <s> names sets in sunmodel, and a set's <c> names
    // chapters. Theme 1003 leads to set 3, which leads to chapters 3 and 1. The literals join with
    // no whitespace between records, so a search text may run from one record into the next.
    std::string modle =
        "<r><modle>"
        "<item><id>1001</id><n>food</n><s>1</s></item>"
        "<item><id>1002</id><n>land</n><s>2</s></item>"
        "<item><id>1003</id><n>pets</n><s>3</s></item>"
        "</modle></r>";
    // All three sets share a.png, the one set picture that checkTree() writes.
    std::string sunmodel =
        "<r><sunmodel>"
        "<item><id>1</id><c>1,2</c><i>a.png</i><v>1</v></item>"
        "<item><id>2</id><c>3</c><i>a.png</i><v>1</v></item>"
        "<item><id>3</id><c>3,1</c><i>a.png</i><v>1</v></item>"
        "</sunmodel></r>";
    std::string chapter =
        "<r><chapter>"
        "<item><id>1</id><i>x1</i></item>"
        "<item><id>2</id><i>x2</i></item>"
        "<item><id>3</id><i>x3</i></item>"
        "</chapter></r>";
};

// Writes the three tables and a set picture into a new tree, then runs checkTables() on its root.
// Pass out when the parsed tables matter as well as the report.
Report checkTree(const Tables& t, ContentTables* out = nullptr) {
    ContentTree tree;
    tree.write("res/xml/modle_c.xml", t.modle);
    tree.write("res/xml/sunmodel_c.xml", t.sunmodel);
    tree.write("res/xml/chapter_c.xml", t.chapter);
    std::string png;
    readFile(ContentTree::sourceRoot() + "/res/choosemodel/set_food_01.png", png);
    tree.write("res/choosemodel/a.png", png);
    Report report;
    ContentTables tables = checkTables(tree.root(), report);
    if (out) *out = tables;
    return report;
}

// Changes the first match only, so from must be long enough to pick out the intended record. A
// missing text fails the test, but ASSERT leaves just this function and the caller runs on.
void replace(std::string& s, const std::string& from, const std::string& to) {
    size_t at = s.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    s.replace(at, from.size(), to);
}

TEST(TableCheck, SoundTablesReadAsTheGameReadsThem) {
    ContentTables t;
    Report r = checkTree(Tables(), &t);
    EXPECT_TRUE(r.ok()) << (r.problems().empty() ? "" : r.problems()[0]);
    // Must stop the test on a wrong count, because sets[2] is read next.
    ASSERT_EQ(t.sets.size(), 3u);
    // The chapters keep the order of the list, 3 before 1, and are not sorted.
    EXPECT_EQ(t.sets[2].chapters, (std::vector<int>{3, 1}));
    EXPECT_EQ(t.chapters[1].icon, "x2");
}

TEST(TableCheck, WindowsLineEndsReadTheSame) {
    Tables t;
    // The step of 8 is the two inserted characters plus the six of "<item>". In the chapter table
    // the first tag moves from 12 to 14 and the search goes on at 20; a step under 3 would find
    // the same tag again forever.
    for (std::string* s : {&t.modle, &t.sunmodel, &t.chapter})
        for (size_t at = 0; (at = s->find("<item>", at)) != std::string::npos; at += 8) s->insert(at, "\r\n");
    ContentTables read;
    EXPECT_TRUE(checkTree(t, &read).ok());
    EXPECT_EQ(read.chapters.size(), 3u);
}

TEST(TableCheck, ListSplittingFollowsTheGame) {
    // A trailing separator adds no entry, while two in a row give an empty one.
    EXPECT_EQ(splitList("3,4,", ','), (std::vector<std::string>{"3", "4"}));
    EXPECT_EQ(splitList("3,,4", ','), (std::vector<std::string>{"3", "", "4"}));
}

struct TableCase {
    const char* what;
    std::function<void(Tables&)> change;
    const char* expected;
};

TEST(TableCheck, FaultsAreNamed) {
    // Each change breaks the sound tables in one place. Cutting 12 characters off the chapter
    // table, for example, removes "</r>" and all but the "</" of "</chapter>".
    const TableCase cases[] = {
        {"not well-formed", [](Tables& t) { t.chapter.resize(t.chapter.size() - 12); },
         "chapter_c.xml: does not parse"},
        {"a set names an unknown chapter", [](Tables& t) { replace(t.sunmodel, "<c>3</c>", "<c>3,9</c>"); },
         "set 2: names chapter 9, which chapter_c.xml lacks"},
        {"a theme names an unknown set", [](Tables& t) { replace(t.modle, "<s>3</s>", "<s>7</s>"); },
         "theme 1003 names set 7, which sunmodel_c.xml lacks"},
        {"a theme is missing", [](Tables& t) { replace(t.modle, "<id>1003</id>", "<id>1004</id>"); },
         "theme 1003 is missing"},
        {"an empty icon shifts the version into its place",
         [](Tables& t) {
             replace(t.sunmodel, "<i>a.png</i><v>1</v></item><item><id>2", "<i></i><v>1</v></item><item><id>2");
         },
         "element <i> is empty"},
        {"an empty list entry", [](Tables& t) { replace(t.sunmodel, "<c>1,2</c>", "<c>1,,2</c>"); },
         "chapter list has an empty entry (the game reads it as 0)"},
        {"text where a number belongs", [](Tables& t) { replace(t.chapter, "<id>2</id>", "<id>two</id>"); },
         "chapter id \"two\" is not a number"},
        {"two chapters with one id", [](Tables& t) { replace(t.chapter, "<id>3</id>", "<id>2</id>"); },
         "id 2 appears twice"},
        {"a missing set picture",
         [](Tables& t) {
             // The text reaches into the record of set 3, so it matches set 2; "<i>a.png</i>"
             // alone would match set 1 first.
             replace(t.sunmodel, "<i>a.png</i><v>1</v></item><item><id>3", "<i>b.png</i><v>1</v></item><item><id>3");
         },
         "res/choosemodel/b.png: set picture missing"},
        {"records under another group name",
         [](Tables& t) { t.chapter = "<r><chapters><item><id>1</id><i>x</i></item></chapters></r>"; },
         "chapter_c.xml: holds no <chapter><item> records"},
    };
    for (const TableCase& c : cases) {
        // Fresh tables for each case keep one fault from leaking into the next.
        Tables t;
        c.change(t);
        Report r = checkTree(t);
        // Other problems reported beside the expected one do not fail the case.
        EXPECT_TRUE(r.mentions(c.expected)) << c.what << ":\n"
                                            << (r.problems().empty() ? "(no problem found)" : r.problems()[0]);
    }
}

}  // namespace
}  // namespace check::test
