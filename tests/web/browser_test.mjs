// The site of `make web` in headless Chromium, driven over the DevTools protocol: the intro,
// Esc to page 1, a surname typed and saved with F10, and after a reload the surname back from
// the browser's storage. Usage: node --experimental-websocket browser_test.mjs SITE-DIR OUTPUT-DIR
// Exit status 77: no Chromium here.
import { spawn } from 'node:child_process';
import { createServer } from 'node:http';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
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
                '.data': 'application/octet-stream', '.ttf': 'font/ttf' };

// The site, as `make serve-web` serves it, on a free port of localhost.
function serveSite() {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const file = join(site, path === '/' ? 'index.html' : path);
    if (!file.startsWith(site) || !existsSync(file)) { response.writeHead(404); response.end(); return; }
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

async function main() {
  const server = await serveSite();
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const profile = mkdtempSync(join(tmpdir(), 'tov-web-'));
  const { browser, endpoint } = await startChromium(profile);
  let failure = null;
  try {
    const page = await openPage(endpoint);
    const evaluate = async expression =>
      (await page.send('Runtime.evaluate', { expression, returnByValue: true })).result.value;
    const screenText = () => evaluate("document.getElementById('screen') ? document.getElementById('screen').innerText : ''");
    const eventually = async (what, test, seconds = 10) => {
      for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(50)) {
        const text = await screenText();
        if (test(text)) return text;
      }
      throw new Error(`not seen: ${what}\n--- the screen ---\n${await screenText()}`);
    };
    const shows = (what, needle, seconds) => eventually(what, text => text.includes(needle), seconds);
    const keyNames = { Escape: ['Escape', 27], Enter: ['Enter', 13], F10: ['F10', 121] };
    const press = async name => {
      const [key, code] = keyNames[name];
      for (const type of ['rawKeyDown', 'keyUp'])
        await page.send('Input.dispatchKeyEvent', { type, key, code: key, windowsVirtualKeyCode: code });
    };
    // A key typed while the intro is still being put up may be cleared with the typeahead:
    // Esc again until page 1 shows.
    const leaveIntro = async () => {
      for (let attempt = 1; ; ++attempt) {
        await press('Escape');
        try { return await shows('page 1', 'SCREEN  1', 2); } catch (error) { if (attempt === 3) throw error; }
      }
    };
    const type = async text => {
      for (const character of text) {
        await page.send('Input.dispatchKeyEvent', { type: 'keyDown', key: character, text: character });
        await page.send('Input.dispatchKeyEvent', { type: 'keyUp', key: character });
      }
    };

    await page.send('Page.enable');
    await page.send('Page.navigate', { url });
    const started = Date.now();
    await eventually('the intro', text => text.trim().length > 0 && !text.includes('SCREEN  1'));
    console.log(`first screen after ${Date.now() - started} ms`);
    await leaveIntro();
    mkdirSync(output, { recursive: true });
    const shot = await page.send('Page.captureScreenshot', { format: 'png' });
    writeFileSync(join(output, 'page-1.png'), Buffer.from(shot.data, 'base64'));

    await shows('the first field', 'TYPE YOUR SOCIAL SECURITY NUMBER');
    await type('123-45-6789');
    await press('Enter');
    await shows('the surname field', 'TYPE YOUR LAST (FAMILY) NAME');
    await type('GARCIA');
    await press('Enter');
    await shows('the first name field', 'TYPE YOUR FIRST (GIVEN) NAME');
    await press('F10');
    await shows('the save question', 'SAVE YOUR APPLICATION ON THE DISKETTE?');
    await type('y');
    await shows('the field again after the save', 'TYPE YOUR FIRST (GIVEN) NAME');
    for (const end = Date.now() + 10000; await evaluate('document.documentElement.dataset.drives') !== 'saved';) {
      if (Date.now() > end) throw new Error('drive A: never written to the browser storage');
      await sleep(50);
    }

    await evaluate('window.beforeReload = true');
    await page.send('Page.reload');
    for (const end = Date.now() + 10000; await evaluate('window.beforeReload === true').catch(() => true);) {
      if (Date.now() > end) throw new Error('the page never reloaded');
      await sleep(50);
    }
    const again = await eventually('a screen after the reload', text => text.trim().length > 0, 20);
    if (!again.includes('SCREEN  1')) await leaveIntro();
    await shows('the surname after the reload', 'LAST NAME [GARCIA');
    console.log('PASS: intro, page 1, the surname saved and back after a reload');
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
