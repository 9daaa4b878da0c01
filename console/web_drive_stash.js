// What drive A: holds that IndexedDB may not: writing to IndexedDB takes time, and what is
// still being written when the tab closes or reloads is lost. localStorage writes at once, so
// when the page goes away the files changed since the last complete write to IndexedDB are
// kept there, and put back on A: (and written to IndexedDB) when the page starts again.
Module.tovDriveStash = (() => {
  const driveA = '/drive-a';
  const key = 'tov-drive-a-unsynced:' + location.pathname;
  let written = {};   // name -> last-written time of what IndexedDB holds

  // The files of A: with their last-written times.
  function snapshot() {
    const files = {};
    for (const name of FS.readdir(driveA)) {
      const path = driveA + '/' + name;
      const status = name === '.' || name === '..' ? null : FS.stat(path);
      if (status && FS.isFile(status.mode)) files[name] = status.mtime.getTime();
    }
    return files;
  }

  function base64(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }

  function bytesOf(text) {
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  // Every change since `written`: a file as its time and contents, a removed file as null.
  function changes() {
    const now = snapshot();
    const changed = {};
    for (const name in now)
      if (written[name] !== now[name]) changed[name] = { time: now[name], data: base64(FS.readFile(driveA + '/' + name)) };
    for (const name in written) if (!Object.hasOwn(now, name)) changed[name] = null;
    return changed;
  }

  // The page is going away: the changes IndexedDB may miss go to localStorage (false: none, or
  // no room for them).
  function keep() {
    try {
      const changed = changes();
      if (Object.keys(changed).length === 0) return false;
      localStorage.setItem(key, JSON.stringify(changed));
      return true;
    } catch (e) {
      return false;   // A: not mounted yet, or localStorage full or refused
    }
  }

  // One kept file back on A: (null: the file removed). A record this page did not write, or a
  // name that is no file of A:, is passed over: it must not keep the program from starting.
  function putBackFile(name, file) {
    if (name === '' || name.includes('/') || name === '.' || name === '..') return;
    const path = driveA + '/' + name;
    if (file === null) {
      if (Object.hasOwn(written, name)) FS.unlink(path);
      return;
    }
    if (typeof file !== 'object' || typeof file.data !== 'string' || !Number.isFinite(file.time)) return;
    let bytes;
    try { bytes = bytesOf(file.data); } catch (e) { return; }
    FS.writeFile(path, bytes);
    FS.utime(path, file.time, file.time);
  }

  // At start, after A: was read from IndexedDB: the kept changes back on A:; true when
  // there were some (IndexedDB is to be written then).
  function putBack() {
    written = snapshot();
    const kept = localStorage.getItem(key);
    if (kept === null) return false;
    localStorage.removeItem(key);
    let changed = null;
    try { changed = JSON.parse(kept); } catch (e) { return false; }
    if (changed === null || typeof changed !== 'object') return false;
    for (const name of Object.keys(changed)) putBackFile(name, changed[name]);
    return true;
  }

  return { snapshot, keep, putBack, wrote: files => { written = files; } };
})();
