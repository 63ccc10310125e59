// SPDX-License-Identifier: MIT
// One level of the chapter table ("chapter_c.xml").
#pragma once

#include <string>
#include <vector>

class Chapter {
public:
    virtual ~Chapter() = default;
    virtual int getId() const { return id; }
    virtual void setId(int value) { id = value; }
    virtual std::string getIcon() const { return icon; }
    virtual void setIcon(std::string value) { icon = std::move(value); }

    // Fields: chapter id, icon.
    void setData(const std::vector<std::string>& fields);

    // The level's file of that ending ("_00.jpg", "_1.txt"): under "res/chapterimg/", or
    // under folder for a level made on the device. A packaged path is cut at 127 bytes, as
    // the game's buffer cuts it.
    std::string levelFile(const std::string& suffix) const;

    int id = 0;
    std::string icon;  // base name of the level's files under "res/chapterimg/"
    // A made level's own folder instead, ending in '/' (data/DataDirLevel.h, data/FolderLevels.h);
    // empty for a packaged one.
    std::string folder;
};
