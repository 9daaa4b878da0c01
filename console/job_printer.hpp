#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "console/paper_feed.hpp"
#include "console/printer.hpp"

namespace tov::console {

// A printer that lays each job on sheets as a line printer would and, at the job's end, hands
// the job's sheets on whole (the browser's print view takes them there).
class JobPrinter : public Printer {
public:
    using Delivery = std::function<void(const std::vector<PrintedPage>& sheets)>;
    explicit JobPrinter(Delivery deliver) : deliver_(std::move(deliver)) {}

    void send(std::string_view bytes) override;
    void endJob() override;

private:
    Delivery deliver_;
    PaperFeed paper_;
};

}  // namespace tov::console
