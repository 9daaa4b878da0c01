#pragma once

#include <cstdio>
#include <string>

#include "console/printer.hpp"

namespace tov::console {

// A printer that appends every byte to a file; the file stays open for the length of a job.
class FilePrinter : public Printer {
public:
    explicit FilePrinter(std::string path) : path_(std::move(path)) {}
    ~FilePrinter() override;

    void send(std::string_view bytes) override;
    void endJob() override;

private:
    std::string path_;
    std::FILE* file_ = nullptr;
};

}  // namespace tov::console
