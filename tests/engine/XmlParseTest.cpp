// SPDX-License-Identifier: MIT
#include "engine/base/XmlParse.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Declared ahead because nested calls it before its definition.
std::string repeated(const std::string& piece, int times);

// Puts all openings before all closings: nested(2) gives "<a><a></a></a>". An empty close leaves
// every element open, and a longer open adds attributes, comments or text at each level.
std::string nested(int depth, const std::string& open = "<a>", const std::string& close = "</a>") {
    return repeated(open, depth) + repeated(close, depth);
}

std::string repeated(const std::string& piece, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += piece;
    return s;
}

// The element depth of what TinyXML built (it keeps what it parsed before an error).
int treeDepth(const TiXmlNode& n) {
    int deepest = 0;
    // Only elements add a level. Comments, text and declarations are walked but count 0, and the
    // node passed in is not counted, so a document holding "<a><b/></a>" gives 2.
    for (const TiXmlNode* c = n.FirstChild(); c; c = c->NextSibling())
        deepest = std::max(deepest, treeDepth(*c) + (c->ToElement() ? 1 : 0));
    return deepest;
}

TEST(XmlParse, RefusesOnlyDocumentsNestedDeeperThanTheLimit) {
    struct Case {
        const char* name;
        std::string text;
        bool refused;
    };
    // The parse below starts with an unknown encoding, so this declaration is what makes the
    // parser read the text as UTF-8.
    const std::string utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    const Case cases[] = {
        {"at the limit", nested(eng::kMaxXmlDepth), false},
        {"one deeper", nested(eng::kMaxXmlDepth + 1), true},
        {"a hundred thousand deep", nested(100000), true},
        {"never closed", nested(100000, "<a>", ""), true},
        {"with attributes holding '>' and '/>'", nested(100000, "<a x='>' y=\"/>\">"), true},
        {"between comments that hold end tags", nested(100000, "<a><!-- </a> -->"), true},
        {"text that holds '/>'", nested(100000, "<a>/>"), true},
        // In UTF-8 the parser takes "\xF0<!-" as one character, so no comment starts there.
        {"a lead byte that swallows a comment's start", utf8 + nested(100000, "<a>\xF0<!--"), true},
        {"an entity that swallows a comment's start", nested(100000, "<a>&#x<!--x;"), true},
        {"an encoding written with an entity", "<?xml encoding=\"&#85;TF-8\"?>" + nested(100000, "<a>\xF0<!--"), true},
        {"elements only inside a comment", "<r><!--" + nested(100000) + "--></r>", false},
        {"elements only inside CDATA", "<r><![CDATA[" + nested(100000) + "]]></r>", false},
        {"many siblings", "<r>" + repeated("<a/><b></b>", 100000) + "</r>", false},
    };
    for (const Case& c : cases) {
        // The checks in the loop share the same lines, so the trace tells which row failed.
        SCOPED_TRACE(c.name);
        TiXmlDocument doc;
        std::string error;
        const bool ok = eng::parseXml(doc, c.text, TIXML_ENCODING_UNKNOWN, error);
        if (c.refused) {
            EXPECT_FALSE(ok);
            EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
            // A refusal must leave no partial tree behind, unlike an ordinary parse error, after
            // which TinyXML keeps what it had built.
            EXPECT_EQ(doc.FirstChild(), nullptr);
        } else {
            // The result itself is not checked here: an accepted row may fail for another reason,
            // as long as the message does not blame the nesting.
            EXPECT_EQ(error.find("nested deeper"), std::string::npos) << error;
        }
    }
}

// The measure may count more than the parser reaches, never less: random soups of the
// pieces that change how the parser walks a text, in both encodings.
TEST(XmlParse, TheNestingMeasureNeverFallsShortOfTheParser) {
    const char* pieces[] = {"<a>",
                            "</a>",
                            "<a/>",
                            "<b x=\"1\">",
                            "</b>",
                            "<!--",
                            "-->",
                            "<![CDATA[",
                            "]]>",
                            "<?xml ",
                            "encoding=\"UTF-8\"",
                            "encoding='latin1'",
                            "?>",
                            ">",
                            "\"",
                            "'",
                            "=",
                            " ",
                            "\xF0",
                            "\xEF",
                            "\xC3",
                            "\xEF\xBB\xBF",
                            "&",
                            "&#x41;",
                            "&#x<x;",
                            "&#<#;",
                            "<!DOCTYPE ",
                            "/",
                            "a",
                            "b=",
                            "<",
                            "\n",
                            "&amp;",
                            "<_",
                            "<\x80",
                            ";",
                            "#",
                            "<?xml?>"};
    // A fixed seed gives the same texts in each run, so a failure can be repeated.
    std::mt19937 rng(12);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        // Joins 0 to 39 pieces. The count is drawn once, when the loop starts, and 0 gives an
        // empty text.
        for (int n = int(rng() % 40); n > 0; --n) text += pieces[rng() % (sizeof pieces / sizeof *pieces)];
        for (TiXmlEncoding encoding : {TIXML_ENCODING_UNKNOWN, TIXML_ENCODING_UTF8}) {
            TiXmlDocument doc;
            std::string error;
            // The result is ignored on purpose: a failed parse can still leave a partial tree, and
            // the measure has to cover that too.
            eng::parseXml(doc, text, encoding, error);
            // The last argument is far above any depth that 39 pieces can reach.
            ASSERT_GE(eng::xmlNestingDepth(text, encoding, 1 << 30), treeDepth(doc)) << text;
        }
    }
}

TEST(XmlParse, TheTextEndsAtItsFirstNulAndErrorsSayWhere) {
    TiXmlDocument doc;
    std::string error;
    // The length is given because a plain literal would stop at the NUL: 8 characters, the NUL and
    // 4 more make 13.
    ASSERT_TRUE(eng::parseXml(doc, std::string("<r>1</r>\0<s/>", 13), TIXML_ENCODING_UTF8, error)) << error;
    EXPECT_STREQ(doc.RootElement()->Value(), "r");
    EXPECT_EQ(doc.RootElement()->NextSibling(), nullptr);

    EXPECT_FALSE(eng::parseXml(doc, "<r>\n<s></r>", TIXML_ENCODING_UTF8, error));
    // rfind from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(error.rfind("XML error: ", 0), 0u) << error;
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    EXPECT_FALSE(eng::parseXml(doc, "", TIXML_ENCODING_UTF8, error));
}

}  // namespace
