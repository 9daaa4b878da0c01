// The printer's side of the page: each print job of the program (console/web_printer.cpp) opens
// a print view of its own, print_view.html, that shows the job's sheets and the browser's print
// dialog. A view the browser blocked as a pop-up is offered as a button instead.
Module.tovPrintView = (() => {
  const jobs = [];

  function openView(number) {
    return window.open('print_view.html#' + number, '_blank') !== null;
  }

  function offerBlockedView(number) {
    const offer = document.createElement('button');
    offer.className = 'print-offer';
    offer.textContent = 'Print job ' + number + ': open its print view';
    offer.addEventListener('click', () => { if (openView(number)) offer.remove(); });
    document.body.appendChild(offer);
  }

  // The sheets of one job as text: 66 lines to a sheet, a form feed between sheets.
  function show(sheets) {
    jobs.push(sheets);
    const number = jobs.length;
    if (!openView(number)) offerBlockedView(number);
  }

  return { show, job: number => jobs[number - 1] };
})();
