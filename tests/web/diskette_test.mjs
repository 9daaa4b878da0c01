// The diskette buttons in headless Chromium: "Save a copy" downloads a .zip that holds the
// saved answers; "Open a diskette" refuses a bad upload with a message and leaves drive A: as
// it was, keeps A: when the applicant says so, and otherwise puts a deflated .zip's files on A:,
// where F9 and a reload find their answers.
// Usage: node --experimental-websocket diskette_test.mjs SITE-DIR. Exit status 77: no Chromium.
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { connect, disketteDialogs, leaveIntro, openApplication, runInChromium, saveNames } from './chromium.mjs';

const [site] = process.argv.slice(2);

// Python's zipfile, as an independent reader and writer of zip archives.
function python(script, ...args) {
  const run = spawnSync('python3', ['-c', script, ...args], { encoding: 'latin1' });
  if (run.status !== 0) throw new Error(`python3: ${run.stderr}`);
  return run.stdout;
}

const readZip = `
import json, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    print(json.dumps({'bad': z.testzip(), 'names': sorted(z.namelist()),
                      'files': {n: z.read(n).decode('latin-1') for n in z.namelist()}}))`;

// argv: the zip, then name=text pairs (text in Latin-1); JSON options in TOV_ZIP: deflate, and
// damage (a bit flipped at this offset, or in the first occurrence of this text), blanks
// (name -> how many blanks the file holds).
const writeZip = `
import json, os, sys, zipfile
options = json.loads(os.environ.get('TOV_ZIP', '{}'))
method = zipfile.ZIP_DEFLATED if options.get('deflate') else zipfile.ZIP_STORED
with zipfile.ZipFile(sys.argv[1], 'w', method) as z:
    for pair in sys.argv[2:]:
        name, text = pair.split('=', 1)
        z.writestr(zipfile.ZipInfo(name, (1995, 12, 25, 14, 5, 0)), text.encode('latin-1'), method)
    for name, size in options.get('blanks', {}).items():
        z.writestr(zipfile.ZipInfo(name, (1995, 12, 25, 14, 5, 0)), b' ' * size, method)
if options.get('damage'):
    data = bytearray(open(sys.argv[1], 'rb').read())
    at = options['damage'] if isinstance(options['damage'], int) else data.find(options['damage'].encode())
    data[at] ^= 1
    open(sys.argv[1], 'wb').write(data)`;

function makeZip(path, files, options = {}) {
  const run = spawnSync('python3', ['-c', writeZip, path, ...Object.entries(files).map(([n, t]) => `${n}=${t}`)],
                        { encoding: 'latin1', env: { ...process.env, TOV_ZIP: JSON.stringify(options) } });
  if (run.status !== 0) throw new Error(`python3: ${run.stderr}`);
  return path;
}

await runInChromium(site, async ({ endpoint, base, scratch }) => {
  const tab = await openApplication(endpoint, base);
  const { press, shows, evaluate, eventually } = tab;
  await saveNames(tab, 'GARCIA');

  // Save a copy: the download holds both files of the save, their CRCs right.
  const downloads = join(scratch, 'downloads');
  mkdirSync(downloads);
  const browser = await connect(endpoint);
  await browser.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await evaluate("document.getElementById('save-copy').click()");
  const copy = join(downloads, 'diskette-a.zip');
  await eventually('the downloaded copy', async () => existsSync(copy) && !existsSync(copy + '.crdownload'), done => done);
  const saved = JSON.parse(python(readZip, copy));
  if (saved.bad !== null) throw new Error(`the copy's ${saved.bad} fails its CRC`);
  if (saved.names.join() !== 'APP95.ZRU,UNIV95.ZRU') throw new Error(`the copy holds ${saved.names}`);
  if (!saved.files['APP95.ZRU'].includes('GARCIA')) throw new Error('the copy lacks the saved surname');

  const driveA = () => evaluate(`JSON.stringify(FS.readdir('/drive-a').filter(n => n[0] !== '.').sort()
                                   .map(n => [n, FS.readFile('/drive-a/' + n, { encoding: 'utf8' })]))`);
  const { dialogText, answerDialog, upload } = await disketteDialogs(tab);

  // Bad uploads: a message that says why, and drive A: as it was.
  const before = await driveA();
  const app = saved.files['APP95.ZRU'];
  const refused = [
    [[makeZip(join(scratch, 'folder.zip'), { 'A/APP95.ZRU': app })], 'holds a folder (A/APP95.ZRU)'],
    [[makeZip(join(scratch, 'up.zip'), { '../APP95.ZRU': app })], 'holds a folder (../APP95.ZRU)'],
    [[makeZip(join(scratch, 'long.zip'), { 'APPLICATION.ZRU': app })], 'APPLICATION.ZRU, which is no DOS file name'],
    [[makeZip(join(scratch, 'twice.zip'), { 'APP95.ZRU': app, 'app95.zru': app })], 'holds app95.zru twice'],
    [[makeZip(join(scratch, 'damaged.zip'), { 'APP95.ZRU': app }, { damage: 'GARCIA' })], 'holds APP95.ZRU damaged'],
    [[makeZip(join(scratch, 'full.zip'), { 'APP95.ZRU': app }, { deflate: true, blanks: { 'ESSAY.ZRU': 1500000 } })],
     'holds more than a 1.44 MB diskette'],
    [[makeZip(join(scratch, 'deflated-damaged.zip'), { 'APP95.ZRU': app }, { deflate: true, damage: 30 + 'APP95.ZRU'.length + 20 })],
     'holds APP95.ZRU damaged'],
  ];
  writeFileSync(join(scratch, 'plain.zip'), 'no zip');
  refused.push([[join(scratch, 'plain.zip')], 'plain.zip is no zip archive']);
  writeFileSync(join(scratch, 'LONGER-NAME.TXT'), app);   // a loose file
  refused.push([[join(scratch, 'LONGER-NAME.TXT')], 'LONGER-NAME.TXT, which is no DOS file name']);
  for (const [files, why] of refused) {
    await upload(files);
    const said = await eventually(`the refusal (${why})`, dialogText, text => text !== null);
    if (!said.startsWith('Drive A: is left as it was') || !said.includes(why))
      throw new Error(`for ${files}: "${said}", not "${why}"`);
    await answerDialog('OK');
    if (await driveA() !== before) throw new Error(`drive A: changed by ${files}`);
  }

  // A good diskette: kept out when the applicant says so, else on A:, and F9 loads it.
  const other = makeZip(join(scratch, 'other.zip'), {
    'APP95.ZRU': app.replace('GARCIA', 'MORALES'),
    'UNIV95.ZRU': saved.files['UNIV95.ZRU'].replace('GARCIA', 'MORALES') }, { deflate: true });
  await upload([other]);
  const question = await eventually('the replace question', dialogText, text => text !== null);
  if (!question.includes('Drive A: holds APP95.ZRU, UNIV95.ZRU. Replace them')) throw new Error(`asked "${question}"`);
  await answerDialog('Keep');
  if (await driveA() !== before) throw new Error('drive A: changed though kept');
  await upload([other]);
  await eventually('the replace question again', dialogText, text => text !== null);
  await answerDialog('Replace');
  await eventually('the new diskette in A:', dialogText, text => text && text.startsWith('Drive A: now holds APP95.ZRU, UNIV95.ZRU'));
  await answerDialog('OK');
  await tab.drivesSaved();
  await press('F9');
  await shows('the load question', 'LOAD YOUR SAVED APPLICATION FROM THE DISKETTE?');
  await press('Enter');
  await shows("the uploaded diskette's surname", 'LAST NAME [MORALES');

  await tab.reload();
  await shows('a screen after the reload', 'ZRU UNIVERSITY', 20);
  await leaveIntro(tab);
  await shows('the uploaded surname after a reload', 'LAST NAME [MORALES');
  console.log('PASS: a copy downloaded, bad uploads refused, an uploaded diskette loaded with F9 and kept');
  browser.close();
  tab.close();
});
