// SPDX-License-Identifier: MIT
// The JNI helper without a Java VM, and its string conversions against a small fake JNI
// environment (only the string functions are filled in).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/platform/JniHelper.h"

using eng::JniHelper;

namespace {

// A jstring of the fake environment is a pointer to one of these.
struct FakeString {
    // Kept as char16_t, which has the width of jchar, so the fakes below can reinterpret the
    // buffer without converting it.
    std::u16string chars;
};

// Copies by length and not up to a terminator, so an embedded NUL survives: "a\0b" arrives with n
// = 3 and is stored as three units. The object is on the heap and belongs to the test, which frees
// it with FakeEnv::drop.
jstring JNICALL fakeNewString(JNIEnv*, const jchar* chars, jsize n) {
    auto* s = new FakeString{std::u16string(reinterpret_cast<const char16_t*>(chars), size_t(n))};
    return reinterpret_cast<jstring>(s);
}
jsize JNICALL fakeLength(JNIEnv*, jstring s) { return jsize(reinterpret_cast<FakeString*>(s)->chars.size()); }
// Lends the stored buffer itself, so the pointer is valid only while the FakeString lives and
// fakeRelease has nothing to free.
const jchar* JNICALL fakeChars(JNIEnv*, jstring s, jboolean*) {
    return reinterpret_cast<const jchar*>(reinterpret_cast<FakeString*>(s)->chars.c_str());
}
void JNICALL fakeRelease(JNIEnv*, jstring, const jchar*) {}
jboolean JNICALL fakeExceptionCheck(JNIEnv*) { return JNI_FALSE; }

class FakeEnv {
public:
    FakeEnv() {
        // Every function not assigned below stays null. If the helper comes to need another JNI
        // function, its fake has to be added here first.
        std::memset(&m_table, 0, sizeof m_table);
        m_table.NewString = fakeNewString;
        m_table.GetStringLength = fakeLength;
        m_table.GetStringChars = fakeChars;
        m_table.ReleaseStringChars = fakeRelease;
        m_table.ExceptionCheck = fakeExceptionCheck;
        // The C++ JNIEnv forwards its calls through this pointer. It leads into this same object,
        // so a FakeEnv has to stay where it was built.
        m_env.functions = &m_table;
    }
    JNIEnv* env() { return &m_env; }
    static std::u16string chars(jstring s) { return reinterpret_cast<FakeString*>(s)->chars; }
    static void drop(jstring s) { delete reinterpret_cast<FakeString*>(s); }

private:
    JNINativeInterface_ m_table;
    JNIEnv m_env;
};

}  // namespace

TEST(JniHelperTest, WithoutAVmEveryLookupAndCallFailsQuietly) {
    ASSERT_EQ(JniHelper::getJavaVM(), nullptr);
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    eng::JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, "org/quibbet/JniCall", "showAd", "()V"));
    EXPECT_EQ(info.env, nullptr);
    EXPECT_EQ(info.methodID, nullptr);
    EXPECT_FALSE(JniHelper::callStaticVoidMethod("org/quibbet/JniCall", "showAd"));
    EXPECT_FALSE(JniHelper::callStaticVoidMethodInt("org/quibbet/JniCall", "giveVideoReward", 1));
    // 42 is neither 0 nor -1, so a failed call that reset its out-parameter would show.
    int result = 42;
    EXPECT_FALSE(JniHelper::callStaticIntMethod("org/quibbet/JniCall", "getIsHaveHalf", result));
    EXPECT_EQ(result, 42);  // untouched
    EXPECT_EQ(JniHelper::newStringUTF(nullptr, "x"), nullptr);
    EXPECT_EQ(JniHelper::jstringToString(nullptr, nullptr), "");
}

TEST(JniHelperTest, StringsConvertBetweenUtf8AndUtf16BothWays) {
    FakeEnv fake;
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"", u""},
        {"share", u"share"},
        {"更多游戏", u"更多游戏"},
        {"12.50\xE2\x80\x98", u"12.50\u2018"},
        {"\xF0\x9F\x8E\x81 gift", u"\U0001F381 gift"},         // outside the BMP: a surrogate pair
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},  // Java's modified UTF-8 would mangle this
    };
    for (const Case& c : cases) {
        jstring s = JniHelper::newStringUTF(fake.env(), c.utf8);
        // Stops the test here, because chars and drop treat the handle as a real FakeString.
        ASSERT_NE(s, nullptr);
        // The UTF-16 is compared with a written-out value too: two conversions with matching
        // errors would pass the round trip alone.
        EXPECT_EQ(FakeEnv::chars(s), c.utf16);
        EXPECT_EQ(JniHelper::jstringToString(fake.env(), s), c.utf8);
        FakeEnv::drop(s);
    }
}

TEST(JniHelperTest, MalformedUtf8AndLoneSurrogatesBecomeReplacementCharacters) {
    FakeEnv fake;
    // The literal is split because a hex escape takes in every hex digit after it: "\xFFb" would
    // read as one escape.
    jstring s = JniHelper::newStringUTF(fake.env(),
                                        "a\xFF"
                                        "b\xE4\xBD");
    // A cut-off sequence gives one U+FFFD for each of its bytes, so E4 BD becomes two, while the
    // valid letters around them are kept.
    EXPECT_EQ(FakeEnv::chars(s), u"a\uFFFDb\uFFFD\uFFFD");
    FakeEnv::drop(s);

    // 0xD800 opens a surrogate pair, but 'x' cannot close it. The lone half becomes EF BF BD,
    // which is U+FFFD in UTF-8, and 'x' survives.
    const jchar lone[] = {0xD800, 'x'};
    jstring t = fakeNewString(fake.env(), lone, 2);
    EXPECT_EQ(JniHelper::jstringToString(fake.env(), t), "\xEF\xBF\xBDx");
    FakeEnv::drop(t);
}
