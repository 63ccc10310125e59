// SPDX-License-Identifier: MIT
// One chapter set of the chapter-set table ("sunmodel_c.xml").
#pragma once

#include <string>
#include <vector>

class SunModel {
public:
    virtual ~SunModel() = default;
    virtual int getId() const { return id; }
    virtual void setId(int value) { id = value; }
    virtual std::string getIcon() const { return icon; }
    virtual void setIcon(std::string value) { icon = std::move(value); }
    virtual int getVersion() const { return version; }
    virtual void setVersion(int value) { version = value; }

    // Fields: set id, list of chapter ids, icon, version.
    void setData(const std::vector<std::string>& fields);

    int id = 0;                   // also the key of the set's progress record
    std::vector<int> chapterIds;  // position = level index within the set
    std::string icon;             // under "res/choosemodel/"
    std::string folder;           // a made set's, ending in '/', instead (data/FolderLevels.h)
    int version = 0;              // saved progress counts only while it matches
};
