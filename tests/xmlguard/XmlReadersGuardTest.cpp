// SPDX-License-Identifier: MIT
// Each XML reader parses a file whose last character is a cut UTF-8 sequence, on the
// guarded heap: a reader that let the parser past the end of the text would crash here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "GuardedHeap.h"
#include "engine/core/FileUtils.h"
#include "engine/layout/CSLoader.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/SpriteFrameCache.h"
#include "support/TestEnv.h"
#include "xml/loadxml/CLoadXml.h"

namespace {

// Long enough that no string keeps it inside itself, and declared UTF-8 so that the
// parser steps over the bytes after a lead byte; 0xF0 promises three more.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

struct Case {
    const char* name;
    const char* file;
    std::string text;
    std::function<bool(const std::string& file)> read;  // true when the reader took the file
};

class XmlReadersGuard : public ::testing::TestWithParam<int> {
protected:
    static std::vector<Case> cases() {
        return {
            {"table", "t.xml", kDeclaration + "<root><item><a>7</a><b>x\xF0",
             [](const std::string& f) { return CLoadXml().load_xml(f) != nullptr; }},
            {"table attribute", "ta.xml", kDeclaration + "<root><item a=\"\xF0",
             [](const std::string& f) { return CLoadXml().load_xml(f) != nullptr; }},
            {"layout", "l.csb", kDeclaration + "<layout version=\"1\"><node name=\"\xF0",
             [](const std::string& f) { return eng::CSLoader::createNode(f) != nullptr; }},
            {"sprite sheet", "s.plist", kDeclaration + "<plist><dict><key>frames</key><dict><key>a\xF0",
             [](const std::string& f) { return eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(f); }},
            {"particles", "p.plist", kDeclaration + "<plist><dict><key>duration</key><real>1\xF0",
             [](const std::string& f) { return eng::ParticleSystem::create(f) != nullptr; }},
        };
    }
};

TEST_P(XmlReadersGuard, ACutMultiByteEndingIsRefusedWithoutReadingPastTheText) {
    const Case c = cases()[size_t(GetParam())];
    SCOPED_TRACE(c.name);
    const std::string dir = qbtest::scratchDir() + "xmlguard/";
    std::filesystem::create_directories(dir);
    std::ofstream(dir + c.file, std::ios::binary) << c.text;
    eng::FileUtils::getInstance()->setSearchPaths({dir});

    testing::internal::CaptureStdout();  // the table loader reports on the standard output
    bool taken = true;
    const long before = guarded_heap::blocksGuarded();
    {
        guarded_heap::Scope guard;
        taken = c.read(c.file);
    }
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(taken);
    EXPECT_GT(guarded_heap::blocksGuarded(), before);
}

const char* const kReaderNames[] = {"Table", "TableAttribute", "Layout", "SpriteSheet", "Particles"};
INSTANTIATE_TEST_SUITE_P(EveryReader, XmlReadersGuard, ::testing::Range(0, 5),
                         [](const ::testing::TestParamInfo<int>& info) { return kReaderNames[info.param]; });

}  // namespace
