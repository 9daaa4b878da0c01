#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>

#include "console/dos_error.hpp"
#include "console/files.hpp"
#include "console/memory_volume.hpp"

namespace tov::console::testing_support {

// Where the folders behind the drives are kept: the tests of the drives run over both, so that
// the memory the headless tests use behaves as the host's folders the programs use.
enum class Store { Host, Memory };

inline std::string storeName(Store store) { return store == Store::Host ? "Host" : "Memory"; }

// A program diskette and diskettes for A: and B: (folders program, a1, a2, b1), removed afterwards.
class DiskettesOn {
public:
    explicit DiskettesOn(Store store) {
        if (store == Store::Memory) {
            memory_ = std::make_shared<MemoryVolume>();
            root_ = "/tov-console";
        } else {
            std::string pattern = (std::filesystem::temp_directory_path() / "tov-console-XXXXXX").string();
            root_ = mkdtemp(pattern.data());
        }
        for (const char* name : {"program", "a1", "a2", "b1"}) makeFolder(name);
    }
    ~DiskettesOn() {
        if (!memory_) std::filesystem::remove_all(root_);
    }
    DiskettesOn(const DiskettesOn&) = delete;
    DiskettesOn& operator=(const DiskettesOn&) = delete;

    std::filesystem::path dir(const std::string& name) const { return root_ / name; }
    std::shared_ptr<Volume> volume() const { return memory_; }   // none: the host's

    DriveConfig config() const { return DriveConfig{dir("program"), {dir("a1"), dir("a2")}, {dir("b1")}, volume()}; }

    // A folder below the root, such as "a1/Sub".
    void makeFolder(const std::string& path) const {
        if (memory_) memory_->makeFolder(dir(path));
        else std::filesystem::create_directories(dir(path));
    }
    void put(const std::string& folder, const std::string& name, const std::string& bytes) const {
        if (memory_) memory_->put(dir(folder) / name, bytes);
        else std::ofstream(dir(folder) / name, std::ios::binary) << bytes;
    }
    void remove(const std::string& folder, const std::string& name) const {
        if (memory_) memory_->remove(dir(folder) / name);
        else std::filesystem::remove(dir(folder) / name);
    }
    bool there(const std::string& folder, const std::string& name) const {
        if (memory_) return memory_->status(dir(folder) / name).has_value();
        return std::filesystem::exists(dir(folder) / name);
    }
    std::string contents(const std::string& folder, const std::string& name) const {
        if (memory_) return memory_->contents(dir(folder) / name).value_or("");
        std::ifstream in(dir(folder) / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::size_t entries(const std::string& folder) const {
        if (memory_) return memory_->entryNames(dir(folder)).size();
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir(folder)),
                                                      std::filesystem::directory_iterator()));
    }

private:
    std::shared_ptr<MemoryVolume> memory_;
    std::filesystem::path root_;
};

// The folders on the host, for tests of what only the host has (other processes, real files).
class Diskettes : public ::testing::Test, public DiskettesOn {
protected:
    Diskettes() : DiskettesOn(Store::Host) {}
};

// The folders on each store in turn: INSTANTIATE_TEST_SUITE_P(Stores, Fixture, bothStores, storeNamed).
class EitherStore : public ::testing::TestWithParam<Store>, public DiskettesOn {
protected:
    EitherStore() : DiskettesOn(GetParam()) {}
};

inline const auto bothStores = ::testing::Values(Store::Host, Store::Memory);
inline std::string storeNamed(const ::testing::TestParamInfo<Store>& info) { return storeName(info.param); }

// The same with cases of a test's own: each case on each store.
template <typename Case>
class EitherStoreWith : public ::testing::TestWithParam<std::tuple<Store, Case>>, public DiskettesOn {
protected:
    EitherStoreWith() : DiskettesOn(std::get<0>(this->GetParam())) {}
    const Case& testCase() const { return std::get<1>(this->GetParam()); }
};

// The DOS error number a statement raises, or 0.
template <typename Statement>
int dosErrorOf(Statement&& statement) {
    try {
        statement();
    } catch (const DosError& error) {
        return error.number();
    }
    return 0;
}

}  // namespace tov::console::testing_support
