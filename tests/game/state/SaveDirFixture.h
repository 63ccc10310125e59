// SPDX-License-Identifier: MIT
// A fresh temporary directory that serves as the writable directory and the asset root
// for one test, with small helpers to write and read the raw bytes of files in it.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/core/FileUtils.h"
#include "kit/MainControl.h"
#include "support/TestEnv.h"

class SaveDir {
public:
    SaveDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quibbet-g2-XXXXXX").string();
        m_path = mkdtemp(pattern.data());
        m_oldWritable = eng::FileUtils::getInstance()->getWritablePath();
        m_oldSearch = eng::FileUtils::getInstance()->getSearchPaths();
        apply();
    }
    // Makes the folder the writable directory and the only search path (again).
    void apply() const {
        eng::FileUtils::getInstance()->setWritablePath(m_path + "/");
        eng::FileUtils::getInstance()->setSearchPaths({m_path + "/"});
    }
    ~SaveDir() {
        eng::FileUtils::getInstance()->setWritablePath(m_oldWritable);
        eng::FileUtils::getInstance()->setSearchPaths(m_oldSearch);
        eng::sys::unpinClock();
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    SaveDir(const SaveDir&) = delete;
    SaveDir& operator=(const SaveDir&) = delete;

    std::string file(const std::string& name) const { return m_path + "/" + name; }
    bool exists(const std::string& name) const { return std::filesystem::exists(file(name)); }

    void writeText(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(file(name)).parent_path());
        std::ofstream(file(name), std::ios::binary) << text;
    }
    void writeBytes(const std::string& name, const std::vector<uint8_t>& bytes) const {
        std::ofstream out(file(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void writeInts(const std::string& name, std::initializer_list<int32_t> values) const {
        writeBytes(name, le(values));
    }
    std::vector<uint8_t> readBytes(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> listFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path)) names.push_back(entry.path().filename());
        return names;
    }

    // The little-endian bytes of 32-bit values, written out by hand as the files hold them.
    static std::vector<uint8_t> le(std::initializer_list<int32_t> values) {
        std::vector<uint8_t> bytes;
        for (int32_t v : values) {
            const auto u = static_cast<uint32_t>(v);
            bytes.insert(bytes.end(), {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)});
        }
        return bytes;
    }

    // A one-second 8 kHz mono 8-bit WAV: enough for the audio engine to know its length.
    static std::vector<uint8_t> oneSecondWav() {
        const uint32_t rate = 8000, samples = 8000;
        std::vector<uint8_t> b;
        auto put = [&b](uint32_t v, int n) {
            for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
        };
        auto tag = [&b](const char* t) { b.insert(b.end(), t, t + 4); };
        tag("RIFF"), put(36 + samples, 4), tag("WAVE");
        tag("fmt "), put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate, 4), put(1, 2), put(8, 2);
        tag("data"), put(samples, 4);
        b.insert(b.end(), samples, 128);
        return b;
    }
    // A sound file under name, with its folders.
    void writeSound(const std::string& name) const {
        writeText(name, "");
        writeBytes(name, oneSecondWav());
    }

private:
    std::string m_path;
    std::string m_oldWritable;
    std::vector<std::string> m_oldSearch;
};

// For state that refreshes the running screen: a headless engine showing the splash, so
// the current scene is a live one, and a fresh SaveDir as files and content.
class StateSceneTest : public qbtest::SceneTest {
protected:
    void SetUp() override {
        qbtest::SceneTest::SetUp();
        MainControl::getInstance()->changeScene(SCENE_SPLASH);
        dir.apply();
    }

    SaveDir dir;
};
