// The worker pool hands the results on in input order, whatever order the workers finish in.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>

#include <chrono>
#include <fstream>
#include <string>
#include <stdexcept>
#include <thread>
#include <vector>

#include "tools/tovdata/office_pool.hpp"

namespace tov::datatool {
namespace {

// Later inputs finish first within each group of eight.
int slowEarly(std::size_t i) {
    std::this_thread::sleep_for(std::chrono::microseconds(50 * (8 - i % 8)));
    return static_cast<int>(i) * 3;
}

TEST(OfficePool, DeliversEveryResultInInputOrder) {
    for (const unsigned workers : {1u, 3u, 8u}) {
        std::vector<int> delivered;
        runInOrder<int>(500, workers, slowEarly, [&](int result) { delivered.push_back(result); });
        ASSERT_EQ(delivered.size(), 500u);
        for (std::size_t i = 0; i < delivered.size(); ++i) ASSERT_EQ(delivered[i], static_cast<int>(i) * 3);
    }
}

TEST(OfficePool, AFailingInputIsRaisedAfterTheResultsBeforeIt) {
    std::vector<int> delivered;
    auto work = [](std::size_t i) {
        if (i == 40) throw std::runtime_error("input 40");
        return static_cast<int>(i);
    };
    EXPECT_THROW(runInOrder<int>(100, 4, work, [&](int result) { delivered.push_back(result); }), std::runtime_error);
    EXPECT_EQ(delivered.size(), 40u);
}

// The threads of this process, as the kernel counts them.
int threadsRunning() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("Threads:")) return std::stoi(line.substr(8));
    return 0;
}

TEST(OfficePool, StartsNoMoreWorkersThanInputs) {
    const int before = threadsRunning();
    std::vector<int> running;
    runInOrder<int>(2, 100'000, [](std::size_t) { return threadsRunning(); }, [&](int n) { running.push_back(n); });
    ASSERT_EQ(running.size(), 2u);
    for (const int n : running) EXPECT_LE(n, before + 2);
}

// The process's address space, as the kernel counts it.
rlim_t bytesMapped() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmSize:")) return static_cast<rlim_t>(std::stoll(line.substr(7))) * 1024;
    return 0;
}

// Each thread's stack is mapped: with room for only a few, the pool goes on with those it got.
TEST(OfficePool, GoesOnWithTheThreadsTheSystemGives) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer needs an unlimited address space";
#endif
    auto runWithLittleRoom = [] {
        const rlim_t room = bytesMapped() + (48u << 20);
        const rlimit limit{room, room};
        if (setrlimit(RLIMIT_AS, &limit) != 0) std::exit(3);
        std::size_t delivered = 0;
        runInOrder<int>(1000, 1000, [](std::size_t i) { return static_cast<int>(i); }, [&](int) { ++delivered; });
        std::exit(delivered == 1000 ? 0 : 2);
    };
    EXPECT_EXIT(runWithLittleRoom(), testing::ExitedWithCode(0), "");
}

TEST(OfficePool, NothingToDoIsNoWork) {
    int calls = 0;
    runInOrder<int>(0, 4, [&](std::size_t) { return ++calls; }, [](int) {});
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace tov::datatool
