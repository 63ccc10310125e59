// SPDX-License-Identifier: MIT
// The page's side of the browser host (WebMain.cpp calls these): the saves' storage, its
// flush after every save, and the level pictures fetched on demand.

// Saves: /data is the browser's IndexedDB storage. It is read back before main() runs, so
// the game starts with the saves the last visit left.
if (!ENVIRONMENT_IS_PTHREAD) {
  Module['preRun'] = [].concat(Module['preRun'] || [], function () {
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('qb-saves');
    FS.syncfs(true, function (err) {
      if (err) console.warn('quibbet: cannot read the saved game (' + err + ')');
      removeRunDependency('qb-saves');
    });
  });
  Module['onRuntimeInitialized'] = function () {
    Module['qbStarted'] = true;
    var message = document.getElementById('message');
    if (message && !Module['qbError']) message.textContent = '';
  };
}

// One store at a time: a save made while one is in flight is stored when it ends. Each file
// is stored whole, and the game writes a temporary file that it renames, so the storage
// never holds a cut save.
var qbFlush = { running: false, again: false, done: 0 };
Module['qbFlushSaves'] = function () {
  if (qbFlush.running) {
    qbFlush.again = true;
    return;
  }
  qbFlush.running = true;
  FS.syncfs(false, function (err) {
    qbFlush.running = false;
    if (err) console.warn('quibbet: the game was not saved (' + err + ')');
    if (qbFlush.again) {
      qbFlush.again = false;
      Module['qbFlushSaves']();
    } else {
      qbFlush.done++;
    }
  });
};
// For tests and the page: true while a save is still on its way to the storage.
Module['qbSavesPending'] = function () { return qbFlush.running || qbFlush.again; };
Module['qbSavesStored'] = function () { return qbFlush.done; };

// Level pictures: fetched when a level asks for one, kept in memory for the rest of the
// visit (and in the browser's HTTP cache). A synchronous request, since the game reads its
// files synchronously; on the same site it is a few tens of kilobytes a picture.
var qbFetch = { missing: {}, bytes: 0, files: 0 };
Module['qbFetchContent'] = function (name, path) {
  if (qbFetch.missing[name]) return false;
  var xhr = new XMLHttpRequest();
  try {
    xhr.open('GET', name.split('/').map(encodeURIComponent).join('/'), false);
    xhr.overrideMimeType('text/plain; charset=x-user-defined');  // the bytes as they are
    xhr.send(null);
  } catch (e) {
    qbFetch.missing[name] = true;
    return false;
  }
  if (xhr.status !== 200) {
    qbFetch.missing[name] = true;
    return false;
  }
  var text = xhr.responseText;
  var bytes = new Uint8Array(text.length);
  for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i) & 0xff;
  FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
  FS.writeFile(path, bytes);
  qbFetch.bytes += bytes.length;
  qbFetch.files++;
  return true;
};
Module['qbFetched'] = function () { return { files: qbFetch.files, bytes: qbFetch.bytes }; };
