#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/paper.hpp"

namespace tov::console {

// The printer on the first parallel port. Failures are the DOS printer errors
// (24 Device timeout, 25 Device fault, 27 Out of paper), raised as DosError.
class Printer {
public:
    virtual ~Printer() = default;
    virtual void send(std::string_view bytes) = 0;
    virtual void endJob() = 0;   // a pipe printer hands the job to its command here

    // Scenario tests: the next sends fail with this error number, `count` times.
    void failNext(int errorNumber, int count = 1);

    // What made the last job fail, where the DOS error number cannot tell it (a PDF printer
    // without its module, say); empty when there is nothing to add or a job went well since.
    // The programs say it when they end, on the restored terminal.
    const std::string& faultReason() const { return faultReason_; }

protected:
    void raisePendingFault();    // for implementations, at the start of send()
    void noteFaultReason(std::string reason) { faultReason_ = std::move(reason); }

private:
    std::string faultReason_;
    int faultNumber_ = 0;
    int faultsLeft_ = 0;
};

// "--printer FILE" appends to FILE; "--printer '|COMMAND'" pipes every job to COMMAND;
// "--printer FILE.pdf" (any case of .pdf) lays every job out on sheets of `paper` in FILE.pdf.
std::unique_ptr<Printer> makePrinter(std::string_view target, PaperSize paper = PaperSize::Letter);

// The headless printer: keeps every byte.
class CapturePrinter : public Printer {
public:
    void send(std::string_view bytes) override;
    void endJob() override { ++jobs_; }
    const std::string& bytes() const { return bytes_; }
    int jobs() const { return jobs_; }

private:
    std::string bytes_;
    int jobs_ = 0;
};

}  // namespace tov::console
