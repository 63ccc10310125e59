// SPDX-License-Identifier: MIT
// The player's lasting state: the two prop counts ("props.dat"), the progress in each
// chapter set ("history.dat") and the best challenge result ("record.dat"); and the grants
// of the five rewards, whose daily limits World keeps.
//
// Threads: laodSaveFile and loadRecordFile run on the content load thread; everything else
// on the main thread, which reads the save list and the record only after
// XmlCache::joinThread().
#pragma once

#include <map>
#include <vector>

#include "kit/Signal.h"
#include "state/GameProps.h"
#include "state/SaveSunData.h"

class SunModel;
class XmlCache;

class DataManager {
public:
    // Safe against a first call from two threads at once.
    static DataManager* getInstance();
    // Starts the content load on its thread (XmlCache::loadAllData); once the tables are
    // in, the thread reads the saves and checks each progress record against them.
    static void startLoading(XmlCache& cache);
    DataManager();  // reads "props.dat"; tests build their own
    virtual ~DataManager() = default;

    // A new count is refused when both it and the current one are above 98 and it is not
    // lower: a count passes 99 only by one step from 98 or less, and can always go down.
    static bool isPropChangeRefused(int current, int next);
    int getTimeProps() const { return props.timeProps; }
    int getMaProps() const { return props.maProps; }
    void setTimeProps(int n);
    void setMaProps(int n);
    void addTimeProps(int a);
    void loadFile();
    bool writeFile();  // false when the counts were not saved

    // Keeps the first record of each set; drops stale ones (and rewrites the file) only
    // when the chapter-set table loaded, else keeps the file as it is.
    void laodSaveFile();  // against the chapter-set table of XmlCache's instance
    void laodSaveFile(const std::map<int, SunModel*>& sets, bool setsLoaded = true);
    void reSaveAllData();
    SaveSunData getSaveData(int id) const;  // (0, 0, 0) when the set has no record
    void wirteSaveFile(SaveSunData data);
    const std::vector<SaveSunData>& getSaveList() const { return saveList; }

    // As a first start has them: no set started (an empty "history.dat") and record 0.
    // Props and reward claims stay: they are not progress, and a claim must not reopen.
    void resetProgress();

    void loadRecordFile();
    int getRecord() const { return record; }
    void setRecord(int n);  // only a higher value is kept and written
    void writeRecordFile();

    // Each grant returns the kind granted (1 clock prop, 2 magnifiers) and sets amount to
    // the number of props of that kind really added (0 when a count at its cap refused
    // them); the odds come from srand48(now) then lrand48() % 100. -1 (amount untouched,
    // the counts as they were) when the new count could not be saved.
    // The online grant; World::onLineSucce counts it.
    int onLineFinish(int& amount);
    int shareFinish(int& amount);
    int loginFinish(int& amount);
    int adFinish();
    int adVideoFinish(int& amount);
    // The draw a grant at this second makes: 0..99.
    static int drawGrant();

    // Tells the screens that show the prop counts (propsChanged).
    void updatePropsUi();
    // Hides the pause dialog's placeholder while a battle runs (pauseLogoChanged(false));
    // the argument is not used.
    void hideLogo(bool visible);

    // Shared by every instance: the screens listen to the game's state, whichever object
    // holds it.
    static inline Signal<> propsChanged;
    static inline Signal<bool> pauseLogoChanged;  // the placeholder's visibility

private:
    // A clock prop when the draw is above threshold, else magnifiers more.
    int grant(int threshold, int magnifiers, int& amount);
    // Sets one of the counts (unless refused) and saves; false when a change was not saved.
    bool changeCount(int& count, int next);

    GameProps props;
    std::vector<SaveSunData> saveList;  // same records, same order as "history.dat"
    int record = 0;

    static DataManager* m_instance;
};
