// The hang-up rescue in headless Chromium: answers typed and never saved, the last one still
// being typed, are offered again after the tab is reloaded, and after it is closed and the
// application opened in a new tab; an essay never saved is offered again after a reload; kept
// records the page cannot read do not keep the program from starting.
// Usage: node --experimental-websocket rescue_test.mjs SITE-DIR. Exit status 77: no Chromium.
import { connect, openApplication, runInChromium, typeNames } from './chromium.mjs';

const [site] = process.argv.slice(2);

// From the intro to the question that offers the rescued answers, then to page 1 with them.
async function takeRescue(tab) {
  await tab.shows('the intro', 'ZRU UNIVERSITY', 20);
  await tab.press('Escape');
  await tab.shows('the rescue offered', 'LOAD THE ANSWERS RESCUED ON');
  await tab.type('y');
}

await runInChromium(site, async ({ endpoint, base }) => {
  const tab = await openApplication(endpoint, base);
  const { press, type, shows } = tab;
  await typeNames(tab, 'GARCIA');
  await type('MARIA');   // still being typed

  await tab.reload();
  await takeRescue(tab);
  await shows('the surname rescued', 'LAST NAME [GARCIA');
  await shows('the first name being typed rescued', 'MARIA');

  await shows('page 1 with the rescued answers', 'TYPE YOUR SOCIAL SECURITY NUMBER');
  await press('Enter');
  await shows('the surname field', 'TYPE YOUR LAST (FAMILY) NAME');
  await type('LOPEZ');   // still being typed
  const browser = await connect(endpoint);
  await browser.send('Target.createTarget', { url: 'about:blank' });   // the browser stays open
  await tab.send('Page.close');
  const reopened = await openApplication(endpoint, base);
  await takeRescue(reopened);
  await reopened.shows('the surname being typed when the tab was closed', 'LAST NAME [LOPEZ');
  await reopened.shows('with the earlier answers', 'FIRST [MARIA');

  // The essay editor: words typed and never saved come back from essay.sav after a reload.
  await reopened.open('index.html?program=essay');
  await reopened.shows('the instructions', 'The essay is a required part of your application.');
  await reopened.press('Enter');
  await reopened.press('Enter');
  await reopened.shows('the essay\'s buttons', 'F10 Save');
  await reopened.type('Words never saved.');
  await reopened.shows('the words typed', 'Words never saved.');
  await reopened.reload();
  await reopened.shows('the instructions after the reload', 'The essay is a required part of your application.', 20);
  await reopened.press('Enter');
  await reopened.press('Enter');
  await reopened.shows('the essay rescue offered', 'Load the essay rescued on');
  await reopened.press('Enter');
  await reopened.shows('the words rescued', 'Words never saved.');

  // What localStorage keeps that this page did not write (another version's records, say) is
  // passed over, and what it can read is put back: the program still starts.
  await reopened.evaluate(`window.addEventListener('pagehide', () => localStorage.setItem(
    'tov-drive-a-unsynced:' + location.pathname,
    JSON.stringify({ 'NOTE.TXT': { time: 0, data: btoa('kept') }, 'BAD.TXT': { time: 0, data: '%' }, 'ODD.TXT': 5,
                     toString: null })))`);
  await reopened.reload();
  await reopened.shows('the essay starting after records it cannot read', 'The essay is a required part of your application.', 20);
  const note = await reopened.evaluate("FS.readFile('/drive-a/NOTE.TXT', { encoding: 'utf8' })");
  if (note !== 'kept') throw new Error(`NOTE.TXT was not put back on A: (${note})`);
  console.log('PASS: answers typed and not saved back after a reload and after the tab was closed; the essay too; ' +
              'records that cannot be read passed over');
  reopened.close();
  browser.close();
});
