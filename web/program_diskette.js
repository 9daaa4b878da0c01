// The application's program diskette: a data set folder of the site (the page names it in
// Module.dataSetFolder), whose files.txt lists its files one a line, fetched into /program
// before main() runs. A folder that is missing or lacks a file it lists is said on the page
// and the program does not start.
(() => {
  const diskette = '/program';
  const folder = Module.dataSetFolder || 'diskette/';
  const problem = Module.showProblem || (text => console.error(text));

  // A listed name is a file of the folder itself: no folders, nothing that climbs out of it.
  const plainName = name => !/[\/\\]/.test(name) && name !== '.' && name !== '..';

  async function fetchFile(name) {
    const response = await fetch(folder + name);
    if (!response.ok) throw new Error(`${folder}${name}, listed in its files.txt, is not on the site.`);
    return new Uint8Array(await response.arrayBuffer());
  }

  async function load() {
    const listing = await fetch(folder + 'files.txt');
    if (!listing.ok)
      throw new Error(`there is no data set in the folder ${folder} (no ${folder}files.txt on the site).`);
    const names = (await listing.text()).split(/\r?\n/).map(name => name.trim()).filter(name => name);
    if (names.length === 0) throw new Error(`${folder}files.txt lists no files.`);
    const odd = names.find(name => !plainName(name));
    if (odd) throw new Error(`${folder}files.txt lists "${odd}", which is not a file of the folder.`);
    const contents = await Promise.all(names.map(fetchFile));
    FS.mkdir(diskette);
    names.forEach((name, i) => FS.writeFile(`${diskette}/${name}`, contents[i]));
  }

  Module.preRun = (Module.preRun || []).concat([() => {
    addRunDependency('program-diskette');
    load().then(() => removeRunDependency('program-diskette'),
                error => problem(`The program diskette cannot be read: ${error.message}`));
  }]);
})();
