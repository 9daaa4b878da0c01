// The site of `make web` in headless Chromium, driven over the DevTools protocol, one browser
// profile for the whole run so that drive A: (IndexedDB) carries over as on a diskette:
//   the start page, the application picked there: the intro, page 1 (its screenshot kept),
//   typing, the country pick list, F6, F10, a reload that brings the answers back, F7 back to
//   the start page; the essay picked there: typed, saved with F10 and with a click on its Save
//   button, found after a reload, on the same drive A: as the application's answers; a second
//   data set folder named in the URL, and folders that are missing, broken or not of this site
//   said on the page.
// It prints what it measures (first screen after the navigation, a key to the screen) and
// passes or fails on behaviour alone.
// Usage: node --experimental-websocket browser_test.mjs SITE-DIR OUTPUT-DIR
// Exit status 77: no Chromium here.
import { spawn } from 'node:child_process';
import { createServer } from 'node:http';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';

const [site, output] = process.argv.slice(2);
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
if (!existsSync(chromium)) {
  console.log(`SKIP: no Chromium at ${chromium} (tools/system-packages.txt: chromium)`);
  process.exit(77);
}
if (!existsSync(join(site, 'tovzru95.wasm'))) {
  console.log(`SKIP: no site in ${site} (make web)`);
  process.exit(77);
}

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.txt': 'text/plain', '.ttf': 'font/ttf' };

// Data set folders that are not what they claim, served beside the site: a listed file missing,
// no INFO file, a listed name that climbs out of its folder.
const sampleInfo = () => readFileSync(join(site, 'diskette', 'INFO'));
const brokenFolders = {
  '/broken/files.txt': () => 'INFO\r\nGONE.ZRU\r\n', '/broken/INFO': sampleInfo,
  '/noinfo/files.txt': () => 'NOTES.TXT\n', '/noinfo/NOTES.TXT': () => 'not a program diskette\n',
  '/climbing/files.txt': () => 'INFO\n../index.html\n', '/climbing/INFO': sampleInfo,
};

// The site, as `make serve-web` serves it, on a free port of localhost.
function serveSite() {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    if (Object.hasOwn(brokenFolders, path)) {
      response.writeHead(200, { 'Content-Type': 'text/plain' });
      response.end(brokenFolders[path]());
      return;
    }
    const file = join(site, path === '/' ? 'index.html' : path);
    if (!file.startsWith(site) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream' });
    response.end(readFileSync(file));
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function startChromium(profile) {
  const root = process.getuid && process.getuid() === 0;
  const args = ['--headless=new', '--remote-debugging-port=0', `--user-data-dir=${profile}`,
                '--no-first-run', '--disable-gpu', '--window-size=1280,800', ...(root ? ['--no-sandbox'] : []),
                'about:blank'];
  const browser = spawn(chromium, args, { stdio: ['ignore', 'ignore', 'pipe'] });
  return new Promise((resolve, reject) => {
    let said = '';
    browser.stderr.on('data', chunk => {
      said += chunk;
      const found = said.match(/DevTools listening on (ws:\/\/\S+)/);
      if (found) resolve({ browser, endpoint: found[1] });
    });
    browser.on('exit', code => reject(new Error(`chromium ended (${code}): ${said}`)));
  });
}

// One page's DevTools session: send(method, params) answers with the result.
async function openPage(endpoint) {
  const port = new URL(endpoint).port;
  const targets = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
  const page = targets.find(t => t.type === 'page');
  const socket = new WebSocket(page.webSocketDebuggerUrl);
  await new Promise((resolve, reject) => { socket.onopen = resolve; socket.onerror = reject; });
  let next = 0;
  const waiting = new Map();
  socket.onmessage = event => {
    const message = JSON.parse(event.data);
    if (message.id === undefined || !waiting.has(message.id)) return;
    const { resolve, reject } = waiting.get(message.id);
    waiting.delete(message.id);
    if (message.error) reject(new Error(JSON.stringify(message.error))); else resolve(message.result);
  };
  const send = (method, params = {}) => new Promise((resolve, reject) => {
    const id = ++next;
    waiting.set(id, { resolve, reject });
    socket.send(JSON.stringify({ id, method, params }));
  });
  return { send, close: () => socket.close() };
}

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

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

// The browser session and what the scenarios do with it.
function driver(page, base) {
  const evaluate = async expression =>
    (await page.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true })).result.value;
  const text = id => evaluate(`(e => e && !e.hidden ? e.innerText : '')(document.getElementById('${id}'))`);
  const screenText = () => text('screen');
  const eventually = async (what, read, test, seconds = 10) => {
    for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(50)) {
      const seen = await read().catch(() => undefined);   // undefined: between two documents
      if (seen !== undefined && test(seen)) return seen;
    }
    throw new Error(`not seen: ${what}\n--- what the page shows ---\n${await read().catch(error => error.message)}`);
  };
  const shows = (what, needle, seconds) => eventually(what, screenText, seen => seen.includes(needle), seconds);
  const hides = (what, needle) => eventually(what, screenText, seen => !seen.includes(needle));
  const pageSays = (what, id, needle) => eventually(what, () => text(id), seen => seen.includes(needle));

  const keyNames = { Escape: ['Escape', 27], Enter: ['Enter', 13], Down: ['ArrowDown', 40],
                     F6: ['F6', 117], F7: ['F7', 118], F10: ['F10', 121] };
  const press = async name => {
    const [key, code] = keyNames[name];
    for (const type of ['rawKeyDown', 'keyUp'])
      await page.send('Input.dispatchKeyEvent', { type, key, code: key, windowsVirtualKeyCode: code });
  };
  const type = async characters => {
    for (const character of characters) {
      await page.send('Input.dispatchKeyEvent', { type: 'keyDown', key: character, text: character });
      await page.send('Input.dispatchKeyEvent', { type: 'keyUp', key: character });
    }
  };
  const answer = async (prompt, characters) => {
    await shows(`the prompt ${prompt}`, prompt);
    await type(characters);
    await press('Enter');
  };

  const open = async address => {
    await evaluate('window.beforeNavigation = true');
    await page.send('Page.navigate', { url: new URL(address, base).href });
    await eventually(`the page ${address}`, () => evaluate('window.beforeNavigation === true').catch(() => true), gone => !gone);
  };
  const reload = async () => {
    await evaluate('window.beforeNavigation = true');
    await page.send('Page.reload');
    await eventually('the page reloaded', () => evaluate('window.beforeNavigation === true').catch(() => true), gone => !gone);
  };
  const pick = async program => {
    await pageSays('the start page', 'start-page', 'Keys the browser keeps for itself');
    await evaluate(`document.querySelector('#start-page a[data-program=${program}]').click()`);
  };
  const drivesSaved = () => eventually('drive A: written to the browser storage',
                                       () => evaluate('document.documentElement.dataset.drives'), state => state === 'saved');
  // Before a save: the writes under way finished and forgotten, so the next one seen is the save's.
  const forgetDrivesSaved = async () => {
    await drivesSaved();
    await evaluate('delete document.documentElement.dataset.drives');
  };
  const probe = () => evaluate('window.tovProbe');
  // A press of the left button in the middle of the screen cell where `needle` begins.
  const click = async needle => {
    const point = await evaluate(`(() => {
      const rows = [...document.querySelectorAll('#screen .row')];
      const row = rows.findIndex(r => r.textContent.includes(${JSON.stringify(needle)}));
      if (row < 0) return null;
      const column = rows[row].textContent.indexOf(${JSON.stringify(needle)});
      const box = document.getElementById('screen').getBoundingClientRect();
      return { x: box.left + (column + 0.5) * box.width / 80, y: box.top + (row + 0.5) * box.height / 25 };
    })()`);
    if (!point) throw new Error(`no ${needle} on the screen to click`);
    for (const type of ['mousePressed', 'mouseReleased'])
      await page.send('Input.dispatchMouseEvent', { type, ...point, button: 'left', clickCount: 1 });
  };

  return { evaluate, text, shows, hides, pageSays, press, type, answer, open, reload, pick,
           forgetDrivesSaved, drivesSaved, probe, click, send: page.send };
}

// A key typed while the intro is still being put up may be cleared with the typeahead: Esc
// again until page 1 shows.
async function leaveIntro(tab) {
  for (let attempt = 1; ; ++attempt) {
    await tab.press('Escape');
    try { return await tab.shows('page 1', 'SCREEN  1', 2); } catch (error) { if (attempt === 3) throw error; }
  }
}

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
  const { firstScreen } = await tab.probe();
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
  const { firstScreen } = await tab.probe();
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

function keyFigures(keys) {
  const sorted = [...keys].sort((a, b) => a.milliseconds - b.milliseconds);
  const framed = keys.filter(key => key.beforeNextFrame).length;
  const at = share => sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))].milliseconds.toFixed(1);
  const slowest = sorted[sorted.length - 1];
  return `${keys.length} keys, keydown to the screen's rows changed: median ${at(0.5)} ms, ` +
         `95th percentile ${at(0.95)} ms, max ${at(1)} ms (${slowest.key}); ` +
         `${framed} of them before the next animation frame`;
}

async function main() {
  const server = await serveSite();
  const base = `http://127.0.0.1:${server.address().port}/`;
  const profile = mkdtempSync(join(tmpdir(), 'tov-web-'));
  const { browser, endpoint } = await startChromium(profile);
  let failure = null;
  try {
    const page = await openPage(endpoint);
    await page.send('Page.enable');
    await page.send('Page.addScriptToEvaluateOnNewDocument', { source: pageProbe });
    const tab = driver(page, base);
    const app = await application(tab);
    const editor = await essay(tab);
    await dataSetFolders(tab);
    console.log(`first screen after the navigation: the application ${app.firstScreen.toFixed(0)} ms, ` +
                `the essay ${editor.firstScreen.toFixed(0)} ms (start page, then the program)`);
    console.log(keyFigures(app.keys));
    console.log('PASS: start page, application (pick list, F6, F10, reload), essay (F10, a click, reload), data set folders');
    page.close();
  } catch (error) {
    failure = error;
  } finally {
    browser.kill();
    server.close();
    await sleep(200);
    rmSync(profile, { recursive: true, force: true });
  }
  if (failure) {
    console.error(`FAIL: ${failure.message}`);
    process.exit(1);
  }
}

main().catch(error => { console.error(`FAIL: ${error.stack}`); process.exit(1); });
