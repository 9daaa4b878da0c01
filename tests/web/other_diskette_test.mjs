// The diskette key and drive B: in headless Chromium. The applicant's saved application is on
// drive A:; another institution's diskette (its UNIV95.QSU) uploaded with "Open a diskette" as
// another diskette for A: is what F8 takes the answers from, the diskette key (F12) changing
// the diskettes as in the terminal (own, other, none, own again) and the status line telling
// which is in; the applicant's APP95 stays as it was. A diskette uploaded for B: is in B: (the
// status line), and F9 with A: empty loads the application from it.
// Usage: node --experimental-websocket other_diskette_test.mjs SITE-DIR OTHER-DISKETTE-DIR
// Exit status 77: no Chromium.
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';

import { disketteDialogs, openApplication, runInChromium, saveNames } from './chromium.mjs';

const [site, otherDiskette] = process.argv.slice(2).map(path => resolve(path));

await runInChromium(site, async ({ endpoint, base, scratch }) => {
  const tab = await openApplication(endpoint, base);
  const { press, shows, evaluate, eventually } = tab;
  await saveNames(tab, 'GARCIA');

  const fileOf = path => evaluate(`(p => FS.analyzePath(p).exists ? FS.readFile(p, { encoding: 'binary' }).join() : null)(${JSON.stringify(path)})`);
  const savedApplication = await fileOf('/drive-a/APP95.ZRU');
  const statusLine = () => tab.text('status-line');
  const statusSays = (what, needle) => eventually(what, statusLine, line => line.includes(needle));
  const { dialogText, answerDialog, upload: choose } = await disketteDialogs(tab);
  // Files uploaded with "Open a diskette", put where `place` (a button of its question) says.
  const upload = async (files, place, said) => {
    await choose(files);
    await eventually('the question where the files go', dialogText, text => text !== null && text.includes('another diskette'));
    await answerDialog(place);
    await eventually(`the upload's message (${said})`, dialogText, text => text && text.startsWith(said));
    await answerDialog('OK');
  };
  const keyBar = key => evaluate(`document.querySelector('#key-bar button[data-key=${key}]').click()`);

  await statusSays('only the own diskette in A: at first', 'A: /drive-a   B: no diskette');
  const otherFiles = readdirSync(otherDiskette).map(name => join(otherDiskette, name));
  await upload(otherFiles, 'Another diskette', 'The other diskette holds');
  await statusSays('the own diskette in A:, one of two', 'A: /drive-a (1 of 2)');
  if (await fileOf('/drive-a/APP95.ZRU') !== savedApplication) throw new Error('the upload changed the own APP95.ZRU');

  // F8, the other diskette in, a key; the own diskette back in (by way of no diskette), a key.
  await press('F8');
  await shows("the transfer's prompt", 'PUT THE DISKETTE OF THE OTHER APPLICATION IN THE DRIVE AND PRESS A KEY');
  await press('F12');
  await statusSays('the other diskette in A:', 'A: /other-diskette (2 of 2)');
  await press('Enter');
  await shows('the request for the own diskette', 'REINSERT YOUR ZRU95 PROGRAM FLOPPY DISK');
  await keyBar('F12');
  await statusSays('the drive empty', 'A: no diskette');
  await keyBar('F12');
  await statusSays('the own diskette again', 'A: /drive-a (1 of 2)');
  await press('Enter');
  for (const shown of ['SOCIAL SECURITY NUMBER [987-65-4321]', 'LAST NAME [TANAKA              ] FIRST [MICHAEL        ]',
                       'MONTH [2 ] DAY [9 ] YEAR [77]'])
    await shows(`page 1 shows ${shown}`, shown);

  // The transferred copy is this institution's UNIV95; the saved application and the other
  // diskette are as they were.
  const qsu = readFileSync(join(otherDiskette, 'UNIV95.QSU')).join();
  if (await fileOf('/drive-a/UNIV95.ZRU') !== qsu) throw new Error('UNIV95.ZRU is not a copy of UNIV95.QSU');
  if (await fileOf('/drive-a/APP95.ZRU') !== savedApplication) throw new Error('the transfer changed APP95.ZRU');
  if (await fileOf('/other-diskette/UNIV95.QSU') !== qsu) throw new Error('the transfer changed the other diskette');

  // Drive B: holds an applicant's diskette once one is uploaded for it; with A: empty, F9
  // finds the application there.
  const app = Buffer.from(savedApplication.split(',').map(Number)).toString('latin1');
  const inB = join(scratch, 'APP95.ZRU');
  writeFileSync(inB, Buffer.from(app.replace('GARCIA', 'MORALES'), 'latin1'));
  await upload([inB], 'Drive B:', 'Drive B: now holds APP95.ZRU');
  await statusSays('the diskette in B:', 'B: /drive-b');
  await press('F12');
  await press('F12');
  await statusSays('drive A: empty', 'A: no diskette   B: /drive-b');
  await press('F9');
  await shows('the load question', 'LOAD YOUR SAVED APPLICATION FROM THE DISKETTE?');
  await press('Enter');
  await shows("drive B:'s surname", 'LAST NAME [MORALES');
  if (await fileOf('/drive-a/APP95.ZRU') !== savedApplication) throw new Error('drive B: changed APP95.ZRU on A:');
  console.log('PASS: answers transferred from another diskette swapped in with F12, F9 from drive B:');
  tab.close();
});
