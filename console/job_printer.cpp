#include "console/job_printer.hpp"

namespace tov::console {

void JobPrinter::send(std::string_view bytes) {
    raisePendingFault();
    paper_.feed(bytes);
}

// A job that printed nothing hands on nothing; the paper starts afresh for the next job.
void JobPrinter::endJob() {
    paper_.finishPage();
    PaperFeed finished = std::exchange(paper_, PaperFeed{});
    if (!finished.pages().empty()) deliver_(finished.pages());
}

}  // namespace tov::console
