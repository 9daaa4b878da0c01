// The page's two diskette buttons. "Save a copy" downloads the application's files on drive A:
// as one .zip; "Open a diskette" takes a .zip of that kind or loose files and, after asking,
// makes them what A: holds, as if the applicant had put another diskette in the drive, or puts
// them in as a diskette of their own: another one for A:, that the diskette key (F12) changes
// to, or the one in drive B:. Those two are kept in the tab's memory only; the applicant's own
// diskette on A: stays as it was.
Module.tovDiskette = (() => {
  const driveA = '/drive-a';
  const otherDiskette = '/other-diskette';
  const driveB = '/drive-b';
  const capacity = 1457664;   // a 1.44 MB diskette's bytes for files
  const mostFiles = 224;      // the entries of its root folder
  const applicationFile = /^(APP95|UNIV95)\.[^.]{1,3}$|^ESSAY\.(ZRU|DIC)$/i;
  const dosChar = "[A-Z0-9!#$%&'()@^_`{}~-]";
  const dosName = new RegExp(`^${dosChar}{1,8}(\\.${dosChar}{1,3})?$`, 'i');

  function filesIn(folder) {
    return FS.readdir(folder).filter(name => name !== '.' && name !== '..' && FS.isFile(FS.stat(folder + '/' + name).mode));
  }
  const filesOnA = () => filesIn(driveA);

  // A message, or a question with its answers, in a dialog of the page; answers with the
  // number of the answer chosen (-1: none, Esc). Keys typed meanwhile stay away from the program.
  function ask(text, answers = ['OK']) {
    const dialog = document.createElement('dialog');
    dialog.id = 'diskette-dialog';
    const message = document.createElement('p');
    message.textContent = text;
    dialog.appendChild(message);
    dialog.addEventListener('keydown', event => event.stopPropagation());
    document.body.appendChild(dialog);
    return new Promise(resolve => {
      answers.forEach((answer, index) => {
        const button = document.createElement('button');
        button.textContent = answer;
        button.addEventListener('click', () => { dialog.close(); dialog.remove(); resolve(index); });
        dialog.appendChild(button);
      });
      dialog.addEventListener('cancel', () => { dialog.remove(); resolve(-1); });
      dialog.showModal();
    });
  }

  function saveCopy() {
    const names = filesOnA().filter(name => applicationFile.test(name)).sort();
    if (names.length === 0) return ask('Drive A: holds no application yet: save it in the program first (F10).');
    const files = names.map(name => {
      const path = driveA + '/' + name;
      return { name, bytes: FS.readFile(path), time: FS.stat(path).mtime };
    });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(Module.tovZip.write(files));
    link.download = 'diskette-a.zip';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  // The chosen files as diskette files: a .zip's entries or the loose files themselves.
  async function filesChosen(chosen) {
    const total = chosen.reduce((sum, file) => sum + file.size, 0);
    if (total > 4 * capacity) throw new Error('holds far more than a diskette');
    if (chosen.length === 1 && /\.zip$/i.test(chosen[0].name)) {
      const bytes = new Uint8Array(await chosen[0].arrayBuffer());
      return Module.tovZip.read(bytes, capacity);
    }
    return Promise.all(chosen.map(async file =>
      ({ name: file.name, bytes: new Uint8Array(await file.arrayBuffer()), time: new Date(file.lastModified) })));
  }

  // What is wrong with these as the files of a diskette, or null.
  function fault(files) {
    if (files.length === 0) return 'holds no files';
    if (files.length > mostFiles) return 'holds more files than a diskette';
    const seen = new Set();
    for (const file of files) {
      if (/[\/\\]/.test(file.name)) return `holds a folder (${file.name}): a diskette's own files only, please`;
      if (!dosName.test(file.name)) return `holds ${file.name}, which is no DOS file name (up to 8 letters, a dot and 3)`;
      if (seen.has(file.name.toUpperCase())) return `holds ${file.name} twice`;
      seen.add(file.name.toUpperCase());
    }
    if (files.reduce((sum, file) => sum + file.bytes.length, 0) > capacity) return 'holds more than a 1.44 MB diskette';
    return null;
  }

  // The files as all that `folder` holds.
  function fill(folder, files) {
    if (!FS.analyzePath(folder).exists) FS.mkdir(folder);
    for (const name of filesIn(folder)) FS.unlink(folder + '/' + name);
    for (const file of files) {
      const path = folder + '/' + file.name;
      FS.writeFile(path, file.bytes);
      const time = file.time.getTime();
      if (!Number.isNaN(time)) FS.utime(path, time, time);
    }
  }

  // Where an uploaded diskette can go: the drive it goes in, its folder, and what is said then.
  const places = {
    own: { drive: 'A', folder: driveA,
           done: names => `Drive A: now holds ${names}. In the application, F9 loads the answers saved on it.` },
    other: { drive: 'A', folder: otherDiskette,
             done: names => `The other diskette holds ${names}. The diskette key (F12) changes drive A: to it, ` +
                            'again to no diskette, and again back to your own diskette, which is left as it was. ' +
                            'The other diskette is kept until this page is closed or reloaded.' },
    b: { drive: 'B', folder: driveB,
         done: names => `Drive B: now holds ${names}, until this page is closed or reloaded.` },
  };

  async function insert(place, files) {
    fill(place.folder, files);
    if (place.folder === driveA) return Module.tovConsole.saveDrives();
    Module.tovConsole.insertDiskette(place.drive, place.folder);
  }

  // The applicant's choice of a place for the files named, or null.
  async function placeFor(names) {
    const held = filesOnA();
    const another = [['Another diskette for A: (F12)', places.other], ['Drive B:', places.b]];
    const choices = held.length > 0
      ? [['Replace them', places.own], ...another, ['Keep drive A: as it is', null]]
      : [['Drive A:', places.own], ...another, ['None of them', null]];
    const question = held.length > 0
      ? `Drive A: holds ${held.join(', ')}. Replace them with ${names}? Or keep them, and put ${names} in as ` +
        'another diskette: one the diskette key (F12) changes drive A: to, or the one in drive B:.'
      : `Where do ${names} go: on drive A:, on another diskette the diskette key (F12) changes drive A: to, ` +
        'or in drive B:?';
    const chosen = await ask(question, choices.map(choice => choice[0]));
    return chosen < 0 ? null : choices[chosen][1];
  }

  function programBusy() {
    if (Module.tovConsole.hungUp()) return 'The program has ended: reload the page first.';
    if (!Module.tovConsole.waitingForKey()) return 'The program is busy: try again in a moment.';
    return null;
  }

  async function openDiskette(chosen) {
    const what = chosen.length === 1 ? chosen[0].name : `these ${chosen.length} files`;
    let files;
    try {
      files = await filesChosen(chosen);
      const wrong = fault(files);
      if (wrong) throw new Error(wrong);
    } catch (error) {
      return ask(`Drive A: is left as it was: ${what} ${error.message}.`);
    }
    const names = files.map(file => file.name).join(', ');
    const place = await placeFor(names);
    if (!place) return;
    const busy = programBusy();
    if (busy) return ask(busy + ' Drive A: is left as it was.');
    await insert(place, files);
    return ask(place.done(names));
  }

  function start() {
    const save = document.getElementById('save-copy');
    const open = document.getElementById('open-diskette');
    const input = document.getElementById('diskette-file');
    if (!save || !open || !input) return;
    save.addEventListener('click', () => { save.blur(); saveCopy(); });
    open.addEventListener('click', () => {
      open.blur();
      const busy = programBusy();
      if (busy) ask(busy); else input.click();
    });
    input.addEventListener('change', () => {
      const chosen = Array.from(input.files);
      input.value = '';
      if (chosen.length > 0) openDiskette(chosen);
    });
  }

  if (document.readyState === 'loading') window.addEventListener('DOMContentLoaded', start); else start();
  return { saveCopy, openDiskette };
})();
