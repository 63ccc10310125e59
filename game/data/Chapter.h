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

    int id = 0;
    std::string icon;  // base name of the level's files under "res/chapterimg/"
    // A made level's own folder instead, ending in '/' (data/FolderLevels.h); empty for a packaged one.
    std::string folder;
};
