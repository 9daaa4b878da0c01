// The page's side of the web backend (console/web_backend.cpp): the screen as 25 rows of
// coloured spans, the keyboard as a queue of DOS keys (and mouse clicks on cells, for a program
// that asks for them), and drive A: in the browser's
// IndexedDB (emscripten's IDBFS), read before the program starts and written back, in the
// background, whenever the program waits for a key after keys or clicks were read. Closing or
// reloading the tab hangs the program up there and then (the application keeps what was typed
// in APP95.SAV, the essay in essay.sav, as on a terminal's SIGHUP); what IndexedDB has not yet
// got of A: goes to localStorage (web_drive_stash.js). A diskette the page puts in a drive
// (insertDiskette) waits with the keys for the program to take it; the drives' status line,
// as the program describes them, is shown above the key bar.
Module.tovConsole = (() => {
  const kExtended = 0x110000;
  const kAltLetter = 0x120000;
  const driveA = '/drive-a';
  const keys = [];
  const clicks = [];        // [row, column], 1-based, once the program asks for the mouse
  const diskettes = [];     // { drive: 'A' or 'B', folder } put in since the program last looked
  let mouse = false;
  let resume = null;   // ends the program's wait: resume(hangingUp)
  let hungUp = false;
  let inputSinceSave = 0;
  let rows = [];
  let cursor = null;

  const functionKeys = { F1: 59, F2: 60, F3: 61, F4: 62, F5: 63, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68 };
  const cursorKeys = { Home: 71, ArrowUp: 72, PageUp: 73, ArrowLeft: 75, ArrowRight: 77, End: 79,
                       ArrowDown: 80, PageDown: 81, Insert: 82, Delete: 83 };
  const ctrlCursorKeys = { ArrowLeft: 115, ArrowRight: 116, End: 117, PageDown: 118, Home: 119,
                           PageUp: 132, ArrowUp: 141, ArrowDown: 145, Delete: 147 };
  const shiftCursorKeys = { ArrowLeft: 0xC0, ArrowRight: 0xC1, ArrowUp: 0xC2, ArrowDown: 0xC3,
                            Home: 0xC4, End: 0xC5 };
  const shiftCtrlCursorKeys = { ArrowLeft: 0xC6, ArrowRight: 0xC7, Home: 0xC8, End: 0xC9 };
  const plainKeys = { Enter: 13, Escape: 27, Backspace: 8, Tab: 9 };

  // A keyboard event as the number web_backend.cpp decodes, or null for a key the PC lacks.
  function dosKey(e) {
    const shift = e.shiftKey, ctrl = e.ctrlKey, alt = e.altKey;
    if (e.key in functionKeys) {
      const scan = functionKeys[e.key];
      return kExtended + (alt ? scan + 45 : ctrl ? scan + 35 : shift ? scan + 25 : scan);
    }
    if (e.key === 'F11' || e.key === 'F12') {
      const scan = e.key === 'F11' ? 133 : 134;
      return kExtended + (alt ? scan + 6 : ctrl ? scan + 4 : shift ? scan + 2 : scan);
    }
    if (e.key in cursorKeys) {
      if (shift && ctrl && e.key in shiftCtrlCursorKeys) return kExtended + shiftCtrlCursorKeys[e.key];
      if (ctrl && e.key in ctrlCursorKeys) return kExtended + ctrlCursorKeys[e.key];
      if (shift && e.key in shiftCursorKeys) return kExtended + shiftCursorKeys[e.key];
      return kExtended + cursorKeys[e.key];
    }
    if (e.key === 'Tab' && shift) return kExtended + 15;
    if (e.key === 'Backspace' && ctrl) return 127;
    if (e.key in plainKeys) return plainKeys[e.key];
    if (e.key.length !== 1) return null;
    if (alt && /[a-z]/i.test(e.key)) return kAltLetter + e.key.toUpperCase().charCodeAt(0);
    if (ctrl && /[a-z]/i.test(e.key)) return e.key.toUpperCase().charCodeAt(0) - 64;
    if (ctrl || alt) return null;
    return e.key.codePointAt(0);
  }

  function push(key) {
    keys.push(key);
    if (resume) resume(false);
  }

  function onKeyDown(e) {
    const key = dosKey(e);
    if (key === null) return;
    e.preventDefault();
    push(key);
  }

  // A press of the left button on a cell of the screen.
  function onMouseDown(e) {
    if (!mouse || e.button !== 0) return;
    const box = document.getElementById('screen').getBoundingClientRect();
    const row = Math.floor((e.clientY - box.top) / (box.height / 25)) + 1;
    const column = Math.floor((e.clientX - box.left) / (box.width / 80)) + 1;
    if (row < 1 || row > 25 || column < 1 || column > 80) return;
    e.preventDefault();
    clicks.push([row, column]);
    if (resume) resume(false);
  }

  function nextClick() {
    if (clicks.length === 0) return -1;
    ++inputSinceSave;
    const [row, column] = clicks.shift();
    return row * 256 + column;
  }

  // The on-screen key bar, for the keys the browser keeps for itself (F5, F11, Ctrl+F4 ...).
  function bindKeyBar() {
    for (const button of document.querySelectorAll('#key-bar button[data-key]')) {
      button.addEventListener('click', () => {
        const key = dosKey({ key: button.dataset.key, shiftKey: !!button.dataset.shift, ctrlKey: false, altKey: false });
        if (key !== null) push(key);
        button.blur();
      });
    }
  }

  function makeScreen() {
    const screen = document.getElementById('screen');
    screen.textContent = '';
    rows = [];
    for (let r = 0; r < 25; ++r) {
      const row = document.createElement('div');
      row.className = 'row';
      row.textContent = ' '.repeat(80);
      screen.appendChild(row);
      rows.push(row);
    }
    cursor = document.createElement('div');
    cursor.id = 'cursor';
    screen.appendChild(cursor);
  }

  // The screen as big as the window allows, 80 x 25 cells of 0.602 x 1.2 em (the advance of
  // DejaVu Sans Mono).
  const cellWidth = 0.602;
  function fitToWindow() {
    const keyBar = document.getElementById('key-bar');
    const height = window.innerHeight - (keyBar ? keyBar.offsetHeight : 0);
    const size = Math.min(window.innerWidth / (80 * cellWidth), height / (25 * 1.2));
    document.getElementById('screen').style.fontSize = Math.floor(size * 10) / 10 + 'px';
  }

  function colourClass(packed) {
    return 'f' + (packed & 15) + ' b' + ((packed >> 4) & 7) + (packed & 128 ? ' blink' : '');
  }

  // One row: a span per run of cells of one colour.
  function row(number, text, colours) {
    const element = rows[number - 1];
    const cells = Array.from(text);
    const spans = [];
    for (let start = 0; start < cells.length;) {
      let end = start + 1;
      while (end < cells.length && colours[end] === colours[start]) ++end;
      const span = document.createElement('span');
      span.className = colourClass(colours[start]);
      span.textContent = cells.slice(start, end).join('');
      spans.push(span);
      start = end;
    }
    element.replaceChildren(...spans);
  }

  function placeCursor(r, c) {
    cursor.style.top = (r - 1) * 1.2 + 'em';
    cursor.style.left = (c - 1) * cellWidth + 'em';
  }

  function nextKey() {
    if (keys.length === 0) return -1;
    ++inputSinceSave;
    return keys.shift();
  }

  // Drive A: written to the browser's storage in the background, one write at a time, so that
  // a key typed during a write is not kept waiting. A write asked for during another follows it
  // (asks meanwhile join that one); the promise says when what the drives hold now is stored.
  let written = Promise.resolve();
  let queued = false;
  let driveRead = true;   // false: the storage refused the read, and drive A: is the tab's memory
  function saveDrives() {
    if (!driveRead || queued) return written;
    queued = true;
    written = written.then(() => { queued = false; return writeDrives(); });
    return written;
  }

  function writeDrives() {
    showDriveState('saving');
    const files = Module.tovDriveStash.snapshot();
    return new Promise(resolve => FS.syncfs(false, error => {
      if (!error) Module.tovDriveStash.wrote(files);
      if (error || !queued) showDriveState(error ? 'failed' : 'saved');
      resolve();
    }));
  }

  const driveStates = { saving: 'A: saving\u2026', saved: 'A: saved in this browser',
                        failed: 'A: NOT saved: the browser refused its storage',
                        unread: 'A: NOT read: the browser refused its storage' };
  function showDriveState(state) {
    document.documentElement.dataset.drives = state;
    const shown = document.getElementById('drive-state');
    if (shown) shown.textContent = driveStates[state];
  }

  // A diskette put in a drive: the program takes it before its next key.
  function insertDiskette(drive, folder) {
    diskettes.push({ drive, folder });
    if (resume) resume(false);
  }

  function showDriveStatus(text) {
    const line = document.getElementById('status-line');
    if (line) line.textContent = text;
  }

  const inputWaiting = () => keys.length > 0 || clicks.length > 0 || diskettes.length > 0;

  // The program sleeps (web_backend.cpp) until wakeUp(1 if hung up, else 0). Keys typed before
  // a hang-up are still read.
  function wait(milliseconds, wakeUp) {
    if (inputSinceSave > 0 && !hungUp) {
      inputSinceSave = 0;
      saveDrives();
    }
    if (inputWaiting() || hungUp) return wakeUp(inputWaiting() ? 0 : 1);
    const timer = milliseconds >= 0 ? setTimeout(() => resume(false), milliseconds) : null;
    resume = hangingUp => {
      resume = null;
      clearTimeout(timer);
      wakeUp(hangingUp && !inputWaiting() ? 1 : 0);
    };
  }

  // The tab is closed or reloaded: the program hangs up at once, inside this event, and what
  // IndexedDB may not get in time is kept in localStorage. Nothing asynchronous ends inside
  // the event, so the writes to IndexedDB that each file's fsync makes are passed over meanwhile.
  function hangUp() {
    if (hungUp) return;
    hungUp = true;
    const syncfs = IDBFS.syncfs;
    IDBFS.syncfs = (mount, populate, done) => done(null);
    try {
      if (resume) resume(true);
    } finally {
      IDBFS.syncfs = syncfs;
    }
    Module.tovDriveStash.keep();
    saveDrives();
  }

  let audio = null;
  function beep() {
    try {
      audio = audio || new AudioContext();
      const tone = audio.createOscillator();
      tone.frequency.value = 800;
      tone.connect(audio.destination);
      tone.start();
      tone.stop(audio.currentTime + 0.1);
    } catch (e) { /* no sound in this tab */ }
  }

  // Drive A: from the browser's storage before main() runs.
  function mountDrives() {
    FS.mkdir(driveA);
    FS.mount(IDBFS, {}, driveA);
    addRunDependency('drive-a');
    FS.syncfs(true, error => {
      if (error) keepDriveInMemory();
      if (Module.tovDriveStash.putBack()) saveDrives();
      removeRunDependency('drive-a');
    });
  }

  // After a refused read drive A: in the tab is not what the storage holds, and writing it back
  // (a save's fsync does too) would remove the files saved there before: the drive is then the
  // tab's memory alone.
  function keepDriveInMemory() {
    driveRead = false;
    FS.unmount(driveA);
    FS.mount(MEMFS, {}, driveA);
    showDriveState('unread');
  }

  // The font before the first screen: a row drawn in a stand-in font has other widths.
  function loadFont() {
    addRunDependency('font');
    document.fonts.load('1em DOS', '\u2591\u2550A').then(() => {}, () => {}).then(() => removeRunDependency('font'));
  }

  Module.preRun = (Module.preRun || []).concat([mountDrives, loadFont]);
  function start() {
    makeScreen();
    bindKeyBar();
    fitToWindow();
    document.getElementById('screen').addEventListener('mousedown', onMouseDown);
  }
  if (document.readyState === 'loading') window.addEventListener('DOMContentLoaded', start); else start();
  window.addEventListener('resize', fitToWindow);
  window.addEventListener('keydown', onKeyDown);
  window.addEventListener('pagehide', hangUp);
  window.addEventListener('visibilitychange', () => { if (document.visibilityState === 'hidden' && !hungUp) saveDrives(); });
  // Back from the browser's page cache after a hang-up: the program starts again.
  window.addEventListener('pageshow', event => { if (event.persisted && hungUp) location.reload(); });

  return { row, cursor: placeCursor, nextKey, wait, beep, push, saveDrives,
           enableMouse: () => { mouse = true; }, nextClick,
           insertDiskette, nextDiskette: () => diskettes.shift() || null, driveStatus: showDriveStatus,
           waitingForKey: () => resume !== null, hungUp: () => hungUp };
})();
