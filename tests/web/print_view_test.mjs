// The printer in headless Chromium: a print job of the print menu (F4) opens a print view of
// its own with the job's sheets laid out as the printer puts them (66 lines of at most 80
// columns, a new sheet at each form feed), the answers filled in, and the print dialog asked for.
// Usage: node --experimental-websocket print_view_test.mjs SITE-DIR. Exit status 77: no Chromium.
import { connect, openApplication, pageTargets, runInChromium, typeNames } from './chromium.mjs';

const [site] = process.argv.slice(2);

await runInChromium(site, async ({ endpoint, base }) => {
  const tab = await openApplication(endpoint, base);
  const { press, type, shows, eventually } = tab;
  await typeNames(tab, 'GARCIA');

  await press('F4');
  await shows('the print menu', 'TYPE DESIRED NUMBER');
  await type('1');
  await shows('the copies question', 'QUANTITY (1 TO 9)');
  await press('Enter');
  await shows('the printer question', 'MAKE SURE YOUR PRINTER IS READY');
  await press('Enter');
  const [target] = await eventually('the print view', () => pageTargets(endpoint),
                               pages => pages.filter(t => t.url.includes('print_view.html#1')).length === 1)
    .then(pages => pages.filter(t => t.url.includes('print_view.html#1')));
  const view = await connect(target.webSocketDebuggerUrl);
  const inView = async expression =>
    (await view.send('Runtime.evaluate', { expression, returnByValue: true })).result.value;
  await eventually('the print dialog asked for', () => inView('document.documentElement.dataset.printed'),
              asked => asked === 'asked');
  const sheets = await inView("Array.from(document.querySelectorAll('.sheet')).map(s => s.textContent)");
  if (sheets.length < 2) throw new Error(`${sheets.length} sheets: the form feeds gave no new sheets`);
  for (const sheet of sheets) {
    const lines = sheet.split('\n').slice(0, -1);
    if (lines.length !== 66 || lines.some(line => line.length > 80))
      throw new Error(`a sheet of ${lines.length} lines, the longest ${Math.max(...lines.map(l => l.length))}`);
  }
  const first = sheets[0].split('\n');
  if (!first[0].startsWith('ZRU UNIVERSITY   APPLICATION FOR UNDERGRADUATE ADMISSION 1995'))
    throw new Error(`the first sheet begins "${first[0]}"`);
  if (!/LAST NAME +GARCIA/.test(sheets[0])) throw new Error(`the surname is not printed:\n${sheets[0]}`);
  await shows('the print menu after the job', 'TYPE DESIRED NUMBER');
  console.log(`PASS: a print job in a print view of ${sheets.length} sheets, the print dialog asked for`);
  view.close();
  tab.close();
});
