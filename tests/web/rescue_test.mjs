// The hang-up rescue in headless Chromium: answers typed and never saved, the last one still
// being typed, are offered again after the tab is reloaded, and after it is closed and the
// application opened in a new tab.
// Usage: node --experimental-websocket rescue_test.mjs SITE-DIR. Exit status 77: no Chromium.
import { connect, openApplication, runInChromium } from './chromium.mjs';

const [site] = process.argv.slice(2);

// From the intro to the question that offers the rescued answers, then to page 1 with them.
async function takeRescue(page) {
  await page.eventually('a screen', text => text.trim().length > 0, 20);
  await page.press('Escape');
  await page.shows('the rescue offered', 'LOAD THE ANSWERS RESCUED ON');
  await page.type('y');
}

await runInChromium(site, async ({ endpoint, url }) => {
  const page = await openApplication(endpoint);
  const { press, type, shows } = page;
  await page.send('Page.navigate', { url });
  await page.eventually('the intro', text => text.trim().length > 0);
  await page.leaveIntro();
  await shows('the first field', 'TYPE YOUR SOCIAL SECURITY NUMBER');
  await type('123-45-6789');
  await press('Enter');
  await type('GARCIA');
  await press('Enter');
  await shows('the first name field', 'TYPE YOUR FIRST (GIVEN) NAME');
  await type('MARIA');   // still being typed

  await page.reload();
  await takeRescue(page);
  await shows('the surname rescued', 'LAST NAME [GARCIA');
  await shows('the first name being typed rescued', 'MARIA');

  await shows('page 1 with the rescued answers', 'TYPE YOUR SOCIAL SECURITY NUMBER');
  await press('Enter');
  await shows('the surname field', 'TYPE YOUR LAST (FAMILY) NAME');
  await type('LOPEZ');   // still being typed
  const browser = await connect(endpoint);
  await browser.send('Target.createTarget', { url: 'about:blank' });   // the browser stays open
  await page.send('Page.close');
  const reopened = await openApplication(endpoint);
  await reopened.send('Page.navigate', { url });
  await takeRescue(reopened);
  await reopened.shows('the surname being typed when the tab was closed', 'LAST NAME [LOPEZ');
  await reopened.shows('with the earlier answers', 'FIRST [MARIA');
  console.log('PASS: answers typed and not saved back after a reload and after the tab was closed');
  reopened.close();
  browser.close();
});
