// The start page: the applicant picks the application or the essay, which then runs in this
// tab (index.html?program=application or ?program=essay); when it ends the start page comes
// back. `data=FOLDER/` names the data set folder of this site that the application's program
// diskette comes from: a path below index.html whose parts are letters, digits, '-' and '_'
// only, so it can name no other site and cannot climb out of this one.
(() => {
  const programs = { application: 'tovzru95.js', essay: 'zruessay.js' };
  const titles = { application: 'The application', essay: 'The essay' };
  const parameters = new URLSearchParams(location.search);
  const safeFolder = /^[A-Za-z0-9_-]+(\/[A-Za-z0-9_-]+)*\/?$/;
  const show = id => { document.getElementById(id).hidden = false; };

  // The start page's address, with the data set folder the applicant came with.
  function startPage() {
    const data = parameters.get('data');
    return location.pathname + (data === null ? '' : '?data=' + encodeURIComponent(data));
  }

  function showProblem(text) {
    for (const id of ['screen', 'key-bar', 'start-page']) document.getElementById(id).hidden = true;
    document.getElementById('problem-text').textContent = text;
    document.getElementById('problem-back').href = startPage();
    show('problem');
  }

  function dataSetFolder() {
    const named = parameters.get('data');
    if (named === null || named === '') return 'diskette/';
    if (!safeFolder.test(named)) return null;
    return named.endsWith('/') ? named : named + '/';
  }

  function showStartPage() {
    const data = parameters.get('data');
    for (const link of document.querySelectorAll('#start-page a[data-program]')) {
      const query = new URLSearchParams({ program: link.dataset.program });
      if (data !== null) query.set('data', data);
      link.href = '?' + query;
    }
    show('start-page');
  }

  // Every tab of this site shares drive A: (the browser's storage), and a program writes its own
  // view of the drive back over what the storage holds: two running at once would remove each
  // other's files. A program's tab holds the drive as long as it is open; another waits a few
  // seconds for it (a reloaded tab lets go of it only as it goes away), then starts nothing.
  // Without Web Locks (a plain http:// site on another machine) there is nothing to hold.
  function holdingDriveA(run) {
    if (!navigator.locks) return run();
    navigator.locks.request('tov-drive-a', { signal: AbortSignal.timeout(3000) }, () => {
      run();
      return new Promise(() => {});   // held as long as this page
    }).catch(error => {
      if (error.name !== 'TimeoutError' && error.name !== 'AbortError') return run();
      showProblem('The application or the essay is already open in another tab of this browser. ' +
                  'They share drive A:, so only one runs at a time: close the other tab, then reload this one.');
    });
  }

  function startProgram(name) {
    const folder = dataSetFolder();
    if (folder === null) {
      showProblem(`"${parameters.get('data')}" is not a data set folder of this site: name a folder ` +
                  'below this page, its parts made of letters, digits, - and _ (data=colleges/abc/).');
      return;
    }
    holdingDriveA(() => loadProgram(name, folder));
  }

  function loadProgram(name, folder) {
    window.Module = {
      dataSetFolder: folder,
      showProblem,
      onProgramEnd: (status, fault) => { if (fault) showProblem(fault); else location.assign(startPage()); },
      onAbort: what => showProblem(`The program stopped: ${what}`),
      print: text => console.log(text),
      printErr: text => console.error(text),
    };
    document.title = titles[name];
    show('screen');
    show('key-bar');
    const script = document.createElement('script');
    script.src = programs[name];
    script.onerror = () => showProblem(`The program ${programs[name]} could not be loaded from this site.`);
    document.body.appendChild(script);
  }

  const program = parameters.get('program');
  if (program !== null && Object.hasOwn(programs, program)) startProgram(program); else showStartPage();
})();
