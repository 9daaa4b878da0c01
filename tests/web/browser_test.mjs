// The site of `make web` in headless Chromium, driven over the DevTools protocol, one browser
// profile for the whole run so that drive A: (IndexedDB) carries over as on a diskette:
//   the start page, the application picked there: the intro, page 1 (its screenshot kept),
//   typing, the country pick list, F6, F10, a reload that brings the answers back, F7 back to
//   the start page; the essay picked there: typed, saved with F10 and with a click on its Save
//   button, found after a reload, on the same drive A: as the application's answers; a second
//   data set folder named in the URL, and folders that are missing, broken or not of this site
//   said on the page; the browser's storage refusing a write, then a read.
// It prints what it measures (first screen after the navigation, a key to the screen) and
// passes or fails on behaviour alone.
// Usage: node --experimental-websocket browser_test.mjs SITE-DIR OUTPUT-DIR
// Exit status 77: no Chromium here.
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { driver, leaveIntro, openPage, runInChromium } from './chromium.mjs';

const [site, output] = process.argv.slice(2);

// Data set folders that are not what they claim, served beside the site: a listed file missing,
// no INFO file, a listed name that climbs out of its folder.
const sampleInfo = () => readFileSync(join(site, 'diskette', 'INFO'));
const brokenFolders = {
  '/broken/files.txt': () => 'INFO\r\nGONE.ZRU\r\n', '/broken/INFO': sampleInfo,
  '/noinfo/files.txt': () => 'NOTES.TXT\n', '/noinfo/NOTES.TXT': () => 'not a program diskette\n',
  '/climbing/files.txt': () => 'INFO\n../index.html\n', '/climbing/INFO': sampleInfo,
};

// Put into every document before its own scripts: the time of the first animation frame that
// shows text on the program's screen, and for each key typed the time from its keydown to the
// change of the screen's rows, and whether that change came before the next frame.
const pageProbe = `(() => {
  window.tovProbe = { firstScreen: null, keys: [] };
  const screenText = () => { const s = document.getElementById('screen'); return s && !s.hidden ? s.textContent.trim() : ''; };
  const watch = () => { if (screenText()) tovProbe.firstScreen = performance.now(); else requestAnimationFrame(watch); };
  requestAnimationFrame(watch);
  let pending = null;   // the last key's watch, given up when the next key comes first
  addEventListener('keydown', event => {
    const screen = document.getElementById('screen');
    if (!screen || screen.hidden) return;
    if (pending) pending.disconnect();
    const down = performance.now();
    let framed = false;
    requestAnimationFrame(() => { framed = true; });
    const changes = pending = new MutationObserver(() => {
      changes.disconnect();
      pending = null;
      tovProbe.keys.push({ key: event.key, milliseconds: performance.now() - down, beforeNextFrame: !framed });
    });
    changes.observe(screen, { subtree: true, childList: true, characterData: true, attributes: true });
  }, true);
})();`;

// The page's time of its first frame with text on the screen (the frame may follow the text).
const firstScreenShown = async tab =>
  (await tab.eventually('the first screen\'s frame', () => tab.probe(), probe => probe.firstScreen !== null)).firstScreen;

async function screenshot(tab, name) {
  mkdirSync(output, { recursive: true });
  const shot = await tab.send('Page.captureScreenshot', { format: 'png' });
  writeFileSync(join(output, name), Buffer.from(shot.data, 'base64'));
}

async function application(tab) {
  await tab.open('index.html');
  await tab.pageSays('the start page', 'start-page', 'Keys the browser keeps for itself');
  await screenshot(tab, 'start-page.png');
  await tab.pick('application');
  await tab.shows('the intro', 'ZRU UNIVERSITY');
  const firstScreen = await firstScreenShown(tab);
  await leaveIntro(tab);
  await screenshot(tab, 'page-1.png');

  for (const [prompt, characters] of [
    ['TYPE YOUR SOCIAL SECURITY NUMBER', '123-45-6789'], ['TYPE YOUR LAST (FAMILY) NAME', 'GARCIA'],
    ['TYPE YOUR FIRST (GIVEN) NAME', 'ELENA'], ['TYPE YOUR MIDDLE NAME', 'MARIE'], ['TYPE ANY OTHER NAME', ''],
    ['MONTH OF BIRTH, 1 TO 12', '13'], ['DAY OF BIRTH', '17'], ['YEAR OF BIRTH', '77'], ['MARK ONE BOX', ''],
    ['MARK ONE BOX', 'X'], ['CITY OR TOWN OF BIRTH', 'FRESNO'], ['STATE OR COUNTRY OF BIRTH', 'CALIFORNIA'],
    ['THE NAME YOU WISH TO BE CALLED', 'LENA'], ['NUMBER AND STREET OF YOUR HOME', '1420 OLIVE AVENUE']])
    await tab.answer(prompt, characters);

  // The country field opens its pick list: U jumps to the first country with U, Down to US.
  await tab.shows('the list\'s instruction', 'CHOOSE WITH THE ARROW KEYS AND PRESS ENTER');
  await tab.type('U');
  await tab.shows('the jump to U', 'UA  UKRAINE');
  await tab.press('Down');
  await tab.press('Enter');
  await tab.hides('the list closed', 'UA  UKRAINE');
  await tab.shows('the code in its field', 'COUNTRY CODE [US]');

  // F6: the check pass stops at the wrong month on page 1; corrected, it goes on to the first
  // unanswered field of page 2, where Esc stops it.
  await tab.press('F6');
  await tab.shows('the check stops at the month', 'THE MONTH MUST BE 1 TO 12');
  await tab.shows('page 1 under check', 'CORRECT THE ANSWER AND PRESS ENTER');
  await tab.type('4');
  await tab.press('Enter');
  await tab.shows('the check stops at the city', 'THIS QUESTION MUST BE ANSWERED');
  await tab.press('Escape');
  await tab.hides('the check stopped', 'CORRECT THE ANSWER AND PRESS ENTER');

  await tab.press('F10');
  await tab.shows('the save question', 'SAVE YOUR APPLICATION ON THE DISKETTE?');
  await tab.forgetDrivesSaved();
  await tab.type('y');
  await tab.hides('the save question answered', 'SAVE YOUR APPLICATION ON THE DISKETTE?');
  await tab.drivesSaved();
  const { keys } = await tab.probe();

  await tab.reload();
  await tab.shows('a screen after the reload', 'ZRU UNIVERSITY', 20);
  await leaveIntro(tab);
  await tab.shows('the surname after the reload', 'LAST NAME [GARCIA');
  await tab.shows('the corrected month after the reload', 'MONTH [4 ]');

  // Nothing typed since the start: F7 ends the program at once, and the start page is back.
  await tab.press('F7');
  await tab.pageSays('the start page after the program', 'start-page', 'The essay');
  if (await tab.evaluate('location.search') !== '') throw new Error('the start page keeps the program in its address');
  return { firstScreen, keys };
}

async function essay(tab) {
  await tab.pick('essay');
  await tab.shows('the instructions', 'The essay is a required part of your application.');
  const firstScreen = await firstScreenShown(tab);
  await tab.press('Enter');
  await tab.shows('page 2 of the instructions', '3.  Transfer students');
  await tab.press('Enter');
  await tab.shows('the buttons', 'F10 Save');
  await tab.type('Dear committee,');
  await tab.press('Enter');
  await tab.type('my essay.');
  await tab.shows('the typing', 'my essay.');
  // essay.zru on drive A: once save() is done and the drives are written to the storage.
  const essaySavedBy = async save => {
    await tab.forgetDrivesSaved();
    await save();
    await tab.drivesSaved();
    return tab.evaluate("FS.readFile('/drive-a/essay.zru', { encoding: 'utf8' })");
  };
  const saved = await essaySavedBy(() => tab.press('F10'));
  if (saved !== 'Dear committee,\r\nmy essay.\r\n') throw new Error(`essay.zru holds ${JSON.stringify(saved)}`);
  const drive = await tab.evaluate("FS.readdir('/drive-a')");
  if (!drive.includes('APP95.ZRU')) throw new Error(`the application's answers are not on the essay's drive A: ${drive}`);

  // The mouse: a click on the Save button saves too.
  await tab.type(' More');
  await tab.shows('the change', 'my essay. More');
  const clicked = await essaySavedBy(() => tab.click('F10 Save'));
  if (clicked !== 'Dear committee,\r\nmy essay. More\r\n') throw new Error(`after the click essay.zru holds ${JSON.stringify(clicked)}`);

  await tab.reload();
  await tab.shows('the instructions after the reload', 'The essay is a required part of your application.', 20);
  await tab.press('Enter');
  await tab.press('Enter');
  await tab.shows('the essay after the reload', 'my essay. More');
  await tab.press('F7');
  await tab.pageSays('the start page after the essay', 'start-page', 'The application');
  return { firstScreen };
}

// The second sample by its folder, then folders refused with a message and the way back.
async function dataSetFolders(tab) {
  await tab.open('index.html?data=qsu/');
  await tab.pick('application');
  await tab.shows('the second data set\'s page', 'QUAIL STATE UNIVERSITY  APPLICATION 1995');
  await tab.press('F7');
  await tab.pageSays('its start page', 'start-page', 'The application');
  const link = await tab.evaluate("document.querySelector('#start-page a[data-program=essay]').search");
  if (!link.includes('data=qsu')) throw new Error(`the start page's links lose the data set folder: ${link}`);

  for (const [data, said] of [
    ['nowhere/', 'there is no data set in the folder nowhere/'],
    ['broken/', 'broken/GONE.ZRU, listed in its files.txt, is not on the site'],
    ['noinfo', 'The data set folder has no INFO file'],
    ['climbing/', 'lists "../index.html", which is not a file of the folder'],
    ['../diskette/', 'is not a data set folder of this site'],
    ['//example.com/diskette/', 'is not a data set folder of this site'],
    ['https://example.com/diskette/', 'is not a data set folder of this site'],
    ['diskette/%2e%2e/diskette/', 'is not a data set folder of this site'],
  ]) {
    await tab.open(`index.html?program=application&data=${data}`);
    await tab.pageSays(`the folder ${data} refused`, 'problem', said);
    await tab.pageSays(`the way back from ${data}`, 'problem', 'Back to the start page');
  }
}

// The browser's storage refusing drive A: (IndexedDB failing as when the site's quota is used
// up or storage is turned off). A refused write is said beside the key bar until a write is
// kept. A refused read at the start is said there too, and the saves of that session do not
// overwrite what the storage holds: the application's files are still there afterwards.
async function storageRefused(tab) {
  const driveState = () => tab.text('drive-state');
  await tab.open('index.html?program=essay');
  await tab.shows('the instructions', 'The essay is a required part of your application.');
  await tab.press('Enter');
  await tab.press('Enter');
  await tab.shows('the saved essay', 'my essay. More');
  await tab.evaluate(`window.keptPut = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = () => { throw new DOMException('the test refuses it', 'QuotaExceededError'); }`);
  await tab.type('!');
  await tab.press('F10');
  await tab.eventually('the refused write said', driveState, state => state.includes('A: NOT saved'));
  await tab.evaluate('IDBObjectStore.prototype.put = window.keptPut');
  await tab.type('?');
  await tab.press('F10');
  await tab.eventually('a kept write said', driveState, state => state.includes('A: saved in this browser'));

  const { identifier } = await tab.send('Page.addScriptToEvaluateOnNewDocument', { source: `(() => {
    const kept = IDBIndex.prototype.openKeyCursor;   // the first read refused, the writes let through
    let refused = false;
    IDBIndex.prototype.openKeyCursor = function (...how) {
      if (refused) return kept.apply(this, how);
      refused = true;
      throw new DOMException('the test refuses it', 'UnknownError');
    };
  })();` });
  await tab.reload();
  await tab.eventually('the refused read said', driveState, state => state.includes('A: NOT read'));
  await tab.shows('the instructions', 'The essay is a required part of your application.');
  await tab.press('Enter');
  await tab.press('Enter');
  await tab.shows('the buttons', 'F10 Save');
  await tab.type('Another essay');
  await tab.press('F10');
  await tab.shows('the save done', 'Another essay');
  await tab.eventually('the refused read still said', driveState, state => state.includes('A: NOT read'));
  await tab.send('Page.removeScriptToEvaluateOnNewDocument', { identifier });
  await tab.reload();
  await tab.shows('the instructions again', 'The essay is a required part of your application.', 20);
  const drive = await tab.evaluate("FS.readdir('/drive-a')");
  if (!drive.includes('APP95.ZRU')) throw new Error(`a save after a refused read removed the stored files: ${drive}`);
}

function keyFigures(keys) {
  const sorted = [...keys].sort((a, b) => a.milliseconds - b.milliseconds);
  const framed = keys.filter(key => key.beforeNextFrame).length;
  const at = share => sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))].milliseconds.toFixed(1);
  const slowest = sorted[sorted.length - 1];
  return `${keys.length} keys, keydown to the screen's rows changed: median ${at(0.5)} ms, ` +
         `95th percentile ${at(0.95)} ms, max ${at(1)} ms (${slowest.key}); ` +
         `${framed} of them before the next animation frame`;
}

await runInChromium(site, async ({ endpoint, base }) => {
  const page = await openPage(endpoint);
  await page.send('Page.enable');
  await page.send('Page.addScriptToEvaluateOnNewDocument', { source: pageProbe });
  const tab = driver(page, base);
  const app = await application(tab);
  const editor = await essay(tab);
  await dataSetFolders(tab);
  await storageRefused(tab);
  console.log(`first screen after the navigation: the application ${app.firstScreen.toFixed(0)} ms, ` +
              `the essay ${editor.firstScreen.toFixed(0)} ms (start page, then the program)`);
  console.log(keyFigures(app.keys));
  console.log('PASS: start page, application (pick list, F6, F10, reload), essay (F10, a click, reload), data set folders, storage refused');
  page.close();
}, brokenFolders);
