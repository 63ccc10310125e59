// SPDX-License-Identifier: MIT
#include "xml/loadxml/CLoadXml.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/LoadAll.h"
#include "data/XmlCache.h"
#include "game/state/SaveDirFixture.h"
#include "support/TestEnv.h"

namespace {

using Fields = std::vector<std::string>;

// The lines the run logs; none of them, nor anything else, may reach the standard output.
std::string logOf(const std::function<void()>& run) {
    // Log lines and standard output are caught apart: a line that strays to the output fails the
    // check here but is missing from the returned log. GoogleTest allows one capture of the
    // standard output at a time, so run must not start another.
    qbtest::LogCapture log;
    testing::internal::CaptureStdout();
    run();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    return log.text();
}

// Gives each test its own directory and loader. fieldsOf takes a document the whole way: written
// to a file, loaded, collected by loadAll into the static XmlCache::m_strData, then returned.
class CLoadXmlTest : public ::testing::Test {
protected:
    // The fields loadAll collects from the first element of the document.
    Fields fieldsOf(const std::string& xml, const char* name = nullptr) {
        dir.writeText("t.xml", xml);
        TiXmlElement* root = loader.load_xml("t.xml");
        EXPECT_NE(root, nullptr);
        // ASSERT_NE cannot be used in a function that returns a value, so the null root is noted
        // above and left here by hand, before it is dereferenced.
        if (!root) return {};
        if (name)
            loadAll(*root, name);
        else
            loadAll(*root);
        // Returned by value, so a test can hold several results although the next loadAll refills
        // the shared buffer.
        return XmlCache::m_strData;
    }

    SaveDir dir;
    CLoadXml loader;
};

TEST_F(CLoadXmlTest, LoadAllCollectsTheTextsOfNonEmptyChildElementsInOrder) {
    struct Case {
        const char* xml;
        Fields fields;
    };
    // Only the element's direct children count, and only those with text of their own: y holds
    // just another element, so neither it nor the 2 inside gives a field. Skipped children leave
    // no gap, so a.png moves up to index 1 when b is empty.
    const Case cases[] = {
        {"<item><a>7</a><b></b><c>a.png</c></item>", {"7", "a.png"}},
        {"<item><a>7</a><b/><c>a.png</c></item>", {"7", "a.png"}},
        {"<item>loose text<!-- note --><x>1</x><y><z>2</z></y><w>3</w></item>", {"1", "3"}},
        {"<item>only text</item>", {}},
        {"<item/>", {}},
        {"<item><same>1</same><same>2</same><other>3</other></item>", {"1", "2", "3"}},
    };
    for (const Case& c : cases) EXPECT_EQ(fieldsOf(c.xml), c.fields) << c.xml;
}

TEST_F(CLoadXmlTest, LoadAllWithANameBehavesLikeWithout) {
    // The parentheses around Fields keep the macro from splitting its arguments at the comma
    // inside the braces.
    EXPECT_EQ(fieldsOf("<item><a>1</a><b>2</b></item>", "b"), (Fields{"1", "2"}));
    EXPECT_EQ(fieldsOf("<item><a>1</a><b>2</b></item>", "nothing"), (Fields{"1", "2"}));
}

TEST_F(CLoadXmlTest, EveryLoadAllStartsFromAnEmptyBuffer) {
    // Run only for what it leaves behind: 1 and 2 stay in the shared buffer and would show up in
    // the next result if loadAll merely appended.
    fieldsOf("<item><a>1</a><b>2</b></item>");
    EXPECT_TRUE(fieldsOf("<item/>").empty());
}

TEST_F(CLoadXmlTest, LineEndsAreNormalisedBeforeParsing) {
    // A pair \r\n becomes one line end and a lone \r becomes one too. After c, the \n and the two
    // \r are three separate line ends, since \n followed by \r is no pair.
    std::string text = "a\r\nb\rc\n\r\rd\r";
    normaliseLineEnds(text);
    EXPECT_EQ(text, "a\nb\nc\n\n\nd\n");

    // The text of a has a line end inside it, so a difference between the three forms would reach
    // a collected field and not just the space between elements.
    const Fields lf = fieldsOf("<item>\n<a>x\ny</a>\n<b>2</b>\n</item>\n");
    const Fields crlf = fieldsOf("<item>\r\n<a>x\r\ny</a>\r\n<b>2</b>\r\n</item>\r\n");
    const Fields cr = fieldsOf("<item>\r<a>x\ry</a>\r<b>2</b>\r</item>\r");
    EXPECT_EQ(crlf, lf);
    EXPECT_EQ(cr, lf);
}

TEST_F(CLoadXmlTest, AFailedLoadLogsBothLinesAndALaterGoodLoadReturnsItsOwnRoot) {
    dir.writeText("good.xml", "<root><item><a>1</a></item></root>");
    // Cut off inside the second item, after one complete item that a parser may already have taken
    // in.
    dir.writeText("broken.xml", "<root><item><a>1</a></item><item><a>2</");
    dir.writeText("empty.xml", "");

    // The same loader serves all the rounds, so each good load directly follows a failed one and
    // would show its leftovers.
    for (const char* bad : {"missing.xml", "broken.xml", "empty.xml"}) {
        EXPECT_EQ(logOf([&] { EXPECT_EQ(loader.load_xml(bad), nullptr) << bad; }),
                  std::string("load ") + bad + " fail !!!!\n --- load xml : " + bad + "\n");

        TiXmlElement* root = nullptr;
        EXPECT_EQ(logOf([&] { root = loader.load_xml("good.xml"); }), " --- load xml : good.xml\n");
        ASSERT_NE(root, nullptr) << "after " << bad;
        EXPECT_STREQ(root->Value(), "root");
        // Only the good file's one item: nothing left of the broken document.
        int items = 0;
        for (TiXmlElement* i = root->FirstChildElement("item"); i; i = i->NextSiblingElement("item")) ++items;
        EXPECT_EQ(items, 1);
        EXPECT_EQ(root->NextSiblingElement(), nullptr);
    }
}

TEST_F(CLoadXmlTest, ATableNestedDeeperThanAnyRealOneFailsLikeABrokenFile) {
    // Every tag is closed, so the depth alone can make this load fail. A parser that calls itself
    // for each level would otherwise risk running out of stack.
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "<item>";
    for (int i = 0; i < 100000; ++i) deep += "</item>";
    dir.writeText("deep.xml", "<root>" + deep + "</root>");
    EXPECT_EQ(logOf([&] { EXPECT_EQ(loader.load_xml("deep.xml"), nullptr); }),
              "load deep.xml fail !!!!\n --- load xml : deep.xml\n");
}

TEST_F(CLoadXmlTest, ClearElementEmptiesTheDocument) {
    dir.writeText("good.xml", "<root><a>1</a></root>");
    testing::internal::CaptureStdout();
    ASSERT_NE(loader.load_xml("good.xml"), nullptr);
    testing::internal::GetCapturedStdout();
    loader.clear_element();
    // A getter over a fresh load still works: the document was only emptied.
    testing::internal::CaptureStdout();
    // Loads again because the root from before clear_element must not be used any more.
    EXPECT_EQ(loader.get_node_value_int(loader.load_xml("good.xml"), "a"), 1);
    testing::internal::GetCapturedStdout();
}

TEST_F(CLoadXmlTest, GettersReadChildTextsAndAttributesWithDefaults) {
    // The names n, f and s are used both for attributes and for children, with different values,
    // so a getter looking in the wrong place is noticed: n is 12 as an attribute and -4 as a
    // child. Numbers may have a blank before them and letters after them, as ' 12x' shows.
    dir.writeText("v.xml", "<r n=' 12x' f='2.5' s='hi'><n> -4</n><f>1.25</f><s>text</s><e></e></r>");
    testing::internal::CaptureStdout();
    TiXmlElement* r = loader.load_xml("v.xml");
    testing::internal::GetCapturedStdout();
    ASSERT_NE(r, nullptr);

    EXPECT_EQ(loader.get_node_value_int(r, "n"), -4);
    EXPECT_FLOAT_EQ(loader.get_node_value_float(r, "f"), 1.25f);
    EXPECT_EQ(loader.get_node_value_string(r, "s"), "text");
    EXPECT_EQ(loader.get_attribute_value_int(r, "n"), 12);
    EXPECT_FLOAT_EQ(loader.get_attribute_value_float(r, "f"), 2.5f);
    EXPECT_EQ(loader.get_attribute_value_string(r, "s"), "hi");

    // Missing child, child without text, missing attribute, null element or name.
    EXPECT_EQ(loader.get_node_value_int(r, "missing"), 0);
    EXPECT_EQ(loader.get_node_value_string(r, "e"), "");
    EXPECT_FLOAT_EQ(loader.get_node_value_float(r, "e"), 0.0f);
    EXPECT_EQ(loader.get_attribute_value_string(r, "missing"), "");
    EXPECT_EQ(loader.get_node_value_int(nullptr, "n"), 0);
    EXPECT_EQ(loader.get_node_value_string(r, nullptr), "");
    EXPECT_EQ(loader.get_attribute_value_int(nullptr, "n"), 0);
    EXPECT_FLOAT_EQ(loader.get_attribute_value_float(r, nullptr), 0.0f);
}

}  // namespace
