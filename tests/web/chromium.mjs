// The browser tests' driver: the site of `make web` on a local port, headless Chromium with a
// profile of its own, its pages driven over the DevTools protocol, and what the tests do there.
import { spawn } from 'node:child_process';
import { createServer } from 'node:http';
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';

export const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.txt': 'text/plain', '.ttf': 'font/ttf' };

// The site, as `make serve-web` serves it, on a free port of localhost; `extras` answers more
// paths (path -> function giving the text).
export function serveSite(site, extras = {}) {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    if (Object.hasOwn(extras, path)) {
      response.writeHead(200, { 'Content-Type': 'text/plain' });
      response.end(extras[path]());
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

// Killed, Chromium goes on writing into its profile for a moment: the profile may only be
// removed once the browser has ended (at most 10 s, then it is left to its end).
async function endBrowser(browser) {
  if (browser.exitCode !== null || browser.signalCode !== null) return;
  const ended = new Promise(resolve => browser.once('exit', resolve));
  browser.kill();
  await Promise.race([ended, sleep(10000)]);
}

// A folder left behind is a matter for the temporary folder, never the test's result.
function removeFolder(folder) {
  try {
    rmSync(folder, { recursive: true, force: true, maxRetries: 5, retryDelay: 200 });
  } catch (error) {
    console.error(`note: ${folder} not removed (${error.code})`);
  }
}

export function startChromium(chromium, profile) {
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

// A DevTools session on `url` (a page's or the browser's): send(method, params) answers with
// the result; on(method, handler) hears the events.
export async function connect(url) {
  const socket = new WebSocket(url);
  await new Promise((resolve, reject) => { socket.onopen = resolve; socket.onerror = reject; });
  let next = 0;
  const waiting = new Map();
  const listeners = [];
  socket.onmessage = event => {
    const message = JSON.parse(event.data);
    if (message.id === undefined) {
      for (const { method, handler } of listeners) if (method === message.method) handler(message.params);
      return;
    }
    if (!waiting.has(message.id)) return;
    const { resolve, reject } = waiting.get(message.id);
    waiting.delete(message.id);
    if (message.error) reject(new Error(JSON.stringify(message.error))); else resolve(message.result);
  };
  const send = (method, params = {}) => new Promise((resolve, reject) => {
    const id = ++next;
    waiting.set(id, { resolve, reject });
    socket.send(JSON.stringify({ id, method, params }));
  });
  return { send, on: (method, handler) => listeners.push({ method, handler }), close: () => socket.close() };
}

// The browser's pages as DevTools lists them.
export async function pageTargets(endpoint) {
  const port = new URL(endpoint).port;
  return (await (await fetch(`http://127.0.0.1:${port}/json/list`)).json()).filter(t => t.type === 'page');
}

// A DevTools session on the browser's first page.
export async function openPage(endpoint) {
  const [page] = await pageTargets(endpoint);
  return connect(page.webSocketDebuggerUrl);
}

// The browser session and what the scenarios do with it.
export function driver(page, base) {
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
                     F4: ['F4', 115], F6: ['F6', 117], F7: ['F7', 118], F8: ['F8', 119], F9: ['F9', 120],
                     F10: ['F10', 121], F12: ['F12', 123] };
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

  return { evaluate, text, eventually, shows, hides, pageSays, press, type, answer, open, reload, pick,
           forgetDrivesSaved, drivesSaved, probe, click, send: page.send, close: page.close };
}

// A key typed while the intro is still being put up may be cleared with the typeahead: Esc
// again until page 1 shows.
export async function leaveIntro(tab) {
  for (let attempt = 1; ; ++attempt) {
    await tab.press('Escape');
    try { return await tab.shows('page 1', 'SCREEN  1', 2); } catch (error) { if (attempt === 3) throw error; }
  }
}


// The application in the browser's first page, its intro showing.
export async function openApplication(endpoint, base) {
  const page = await openPage(endpoint);
  await page.send('Page.enable');
  const tab = driver(page, base);
  await tab.open('index.html?program=application');
  await tab.shows('the intro', 'ZRU UNIVERSITY', 20);
  return tab;
}

// From the intro to page 1: the social security number and the surname typed, the cursor in
// the first name field.
export async function typeNames(tab, surname) {
  await leaveIntro(tab);
  await tab.answer('TYPE YOUR SOCIAL SECURITY NUMBER', '123-45-6789');
  await tab.answer('TYPE YOUR LAST (FAMILY) NAME', surname);
  await tab.shows('the first name field', 'TYPE YOUR FIRST (GIVEN) NAME');
}

// From the intro to page 1 with `surname` typed and saved (F10) on drive A:, written to the
// browser's storage.
export async function saveNames(tab, surname) {
  await typeNames(tab, surname);
  await tab.press('F10');
  await tab.shows('the save question', 'SAVE YOUR APPLICATION ON THE DISKETTE?');
  await tab.type('y');
  await tab.shows('the field again after the save', 'TYPE YOUR FIRST (GIVEN) NAME');
  await tab.drivesSaved();
}

// The page's diskette dialog and its file input: the text of the dialog showing (null: none),
// an answer (the button that starts with it; done when that dialog is gone, another may
// follow), and files put in the input as the applicant's choice.
export async function disketteDialogs(tab) {
  const dialogText = () => tab.evaluate("(document.querySelector('#diskette-dialog p') || { textContent: null }).textContent");
  const answerDialog = async answer => {
    const asked = await dialogText();
    await tab.evaluate(`Array.from(document.querySelectorAll('#diskette-dialog button'))
                          .find(b => b.textContent.startsWith(${JSON.stringify(answer)})).click()`);
    await tab.eventually(`the dialog answered ${answer}`, dialogText, text => text !== asked);
  };
  const input = (await tab.send('Runtime.evaluate', { expression: "document.getElementById('diskette-file')" })).result;
  const upload = files => tab.send('DOM.setFileInputFiles', { files, objectId: input.objectId });
  return { dialogText, answerDialog, upload };
}

// Runs `test({ endpoint, base, scratch })` in a fresh headless Chromium on the site served at
// `base` (with `extras`), `scratch` a folder of its own; exits 1 on a failure, 77 when there is
// no Chromium or no site.
export async function runInChromium(site, test, extras = {}) {
  const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
  if (!existsSync(chromium)) {
    console.log(`SKIP: no Chromium at ${chromium} (tools/system-packages.txt: chromium)`);
    process.exit(77);
  }
  if (!existsSync(join(site, 'tovzru95.wasm'))) {
    console.log(`SKIP: no site in ${site} (make web)`);
    process.exit(77);
  }
  const server = await serveSite(site, extras);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const profile = mkdtempSync(join(tmpdir(), 'tov-web-'));
  const scratch = mkdtempSync(join(tmpdir(), 'tov-web-files-'));
  let browser = null;
  let failure = null;
  try {
    const started = await startChromium(chromium, profile);
    browser = started.browser;
    await test({ endpoint: started.endpoint, base, scratch });
  } catch (error) {
    failure = error;
  } finally {
    if (browser) await endBrowser(browser);
    server.close();
    removeFolder(profile);
    removeFolder(scratch);
  }
  if (failure) {
    console.error(`FAIL: ${failure.message}`);
    process.exit(1);
  }
}
