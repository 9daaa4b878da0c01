// Drive A: is the whole site's: while the application runs in one tab, the essay opened in a
// second tab starts nothing and says why; once the first tab is closed, the second starts.
// Usage: node --experimental-websocket second_tab_test.mjs SITE-DIR. Exit status 77: no Chromium.
import { connect, driver, openApplication, pageTargets, runInChromium } from './chromium.mjs';

const [site] = process.argv.slice(2);

await runInChromium(site, async ({ endpoint, base }) => {
  const first = await openApplication(endpoint, base);

  const browser = await connect(endpoint);
  const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank' });
  const target = (await pageTargets(endpoint)).find(t => t.id === targetId);
  const second = driver(await connect(target.webSocketDebuggerUrl), base);
  await second.open('index.html?program=essay');
  await second.pageSays('the second tab refused', 'problem', 'already open in another tab');

  await first.send('Page.close');
  await second.reload();
  await second.shows('the essay in the second tab', 'The essay is a required part', 20);
  console.log('PASS: a second tab waits for drive A: and says why; it starts once the first is closed');
});
