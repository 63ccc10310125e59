// SPDX-License-Identifier: MIT
#include "PhotoDrop.h"
#include "PhotoMaker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "data/FolderLevels.h"
#include "game/battle/BattleTestSupport.h"
#include "kit/MainControl.h"

namespace {

namespace fs = std::filesystem;

// Takes a photo file all the way to an open battle: makeAndOpen gets the photo and a data folder,
// and the test then reads the layer on stage and the set's chapter list. The level maker's path
// must be set before the first drop, which SetUp does. Results land in two places, a temporary
// folder made for the test and the shared XmlCache, and TearDown clears both.
class PhotoDropTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        photo_maker::setMakerPath(QB_LEVEL_MAKER);
        std::string pattern = (fs::temp_directory_path() / "qb_drop_XXXXXX").string();
        // mkdtemp replaces the six X's inside the buffer it is given, so it needs a writable
        // string, and it returns null on failure.
        if (char* made = mkdtemp(pattern.data())) dataDir = made;
    }
    // The photo set lives in the process's tables: taken out again for the tests after.
    void TearDown() override {
        XmlCache* tables = XmlCache::instance();
        const int id = folder_levels::kMine.setId;
        // The id leaves every theme's list before the set is deleted, so no theme refers to a set
        // that is gone.
        for (auto& theme : tables->modelMap) {
            std::vector<int>& ids = theme.second->sunModelIds;
            ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
        }
        if (SunModel* set = tables->getDataById(id, tables->sunModelMap)) {
            // The chapter ids belong to the set, so they are used before it is deleted. The map
            // holds a plain pointer, and erasing the entry does not free the set; hence the
            // delete.
            for (int chapter : set->chapterIds) tables->chapterMap.erase(chapter);
            tables->sunModelMap.erase(id);
            delete set;
        }
        tables->madeChapters.clear();
        std::error_code ec;
        // The overload with an error code does not throw, so a failed removal cannot cut the rest
        // of the teardown short.
        fs::remove_all(dataDir, ec);
        photo_maker::setMakerPath("");
        BattleTest::TearDown();
    }
    // Looks at the stage anew on each call, and gives null when the current layer is not a battle.
    BattleLayer* running() const {
        return dynamic_cast<BattleLayer*>(MainControl::getInstance()->getCurScene()->getLayer());
    }
    static std::string photo(const char* name) {
        return std::string(QB_SOURCE_DIR) + "/tests/photolevel/photos/" + name;
    }

    std::string dataDir;
};

// Each dropped photo becomes the set's newest level and opens; one that gives no level
// leaves the game where it was.
TEST_F(PhotoDropTest, ADroppedPhotoOpensItsNewLevelAndABadOneChangesNothing) {
    ASSERT_TRUE(photo_drop::makeAndOpen(photo("street.jpg"), dataDir));
    BattleLayer* opened = running();
    ASSERT_NE(opened, nullptr);
    ASSERT_NE(opened->getSunModel(), nullptr);
    EXPECT_EQ(opened->getSunModel()->getId(), folder_levels::kMine.setId);
    EXPECT_EQ(opened->getIndex(), 0);

    // The second photo joins the same set: its level gets index 1 and the set then has two
    // chapters.
    ASSERT_TRUE(photo_drop::makeAndOpen(photo("portrait.jpg"), dataDir));
    opened = running();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->getIndex(), 1);
    EXPECT_EQ(opened->getSunModel()->chapterIds.size(), 2u);

    // The temporary stream closes at the end of this statement, so the text is on disk before
    // makeAndOpen reads the file.
    std::ofstream(dataDir + "/notes.txt") << "not a photo";
    EXPECT_FALSE(photo_drop::makeAndOpen(dataDir + "/notes.txt", dataDir));
    // Compares pointers: the very same layer must be on stage, not a reopened battle at the same
    // level.
    EXPECT_EQ(running(), opened);
    EXPECT_EQ(opened->getSunModel()->chapterIds.size(), 2u);
    // Two photos were taken in, so a third would have used this folder; a refused one must not
    // leave it behind.
    EXPECT_FALSE(fs::exists(dataDir + "/mine/photo_0003"));
}

}  // namespace
