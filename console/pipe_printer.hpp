#pragma once

#include <cstdio>
#include <string>

#include "console/printer.hpp"

namespace tov::console {

// A printer that hands each job to a command (for example "lp"), which reads it on its input.
// The command is the user's own, from the command line: starting it is the job.
class PipePrinter : public Printer {
public:
    explicit PipePrinter(std::string command);
    ~PipePrinter() override;

    void send(std::string_view bytes) override;
    void endJob() override;

private:
    std::string command_;
    std::FILE* pipe_ = nullptr;
};

}  // namespace tov::console
