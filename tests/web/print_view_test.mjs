// The printer in headless Chromium: a print job of the print menu (F4) opens a print view of
// its own with the job's sheets laid out as the printer puts them (66 lines of at most 80
// columns, a new sheet at each form feed), the answers filled in, and the print dialog asked
// for; the essay editor's print job as well.
// Usage: node --experimental-websocket print_view_test.mjs SITE-DIR. Exit status 77: no Chromium.
import { connect, openApplication, pageTargets, runInChromium, typeNames } from './chromium.mjs';

const [site] = process.argv.slice(2);

// The print view of a job that has just ended (its address print_view.html#1 for the first job
// of a page), not one of the `earlier` targets, once it has asked for the print dialog.
async function printView(endpoint, eventually, earlier) {
  const fresh = pages => pages.filter(t => t.url.includes('print_view.html#1') && !earlier.includes(t.id));
  const [target] = fresh(await eventually('the print view', () => pageTargets(endpoint), pages => fresh(pages).length === 1));
  const view = await connect(target.webSocketDebuggerUrl);
  view.id = target.id;
  await eventually('the print dialog asked for', async () =>
    (await view.send('Runtime.evaluate', { expression: 'document.documentElement.dataset.printed', returnByValue: true }))
      .result.value, asked => asked === 'asked');
  return view;
}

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
  const view = await printView(endpoint, eventually, []);
  const inView = async expression =>
    (await view.send('Runtime.evaluate', { expression, returnByValue: true })).result.value;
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

  // The essay editor's print job (F4, then Enter on its question) in a print view too.
  await tab.open('index.html?program=essay');
  await shows('the instructions', 'The essay is a required part of your application.');
  await press('Enter');
  await press('Enter');
  await shows('the essay\'s buttons', 'F10 Save');
  await type('Words on paper.');
  await press('F4');
  await press('Enter');
  const essayView = await printView(endpoint, eventually, [view.id]);
  const essay = (await essayView.send('Runtime.evaluate', { expression: "document.querySelector('.sheet').textContent",
                                                           returnByValue: true })).result.value;
  if (!essay.includes('Words on paper.')) throw new Error(`the essay's print view holds:\n${essay}`);
  console.log(`PASS: a print job in a print view of ${sheets.length} sheets, the print dialog asked for; the essay's too`);
  essayView.close();
  view.close();
  tab.close();
});
