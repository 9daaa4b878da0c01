#pragma once
// Work on every core with the results handed on in order: worker threads take the inputs one
// by one, the calling thread receives result 0, 1, 2, ... as each is ready. Workers never run
// more than a window of results ahead of the one handed on, so memory stays flat however many
// inputs there are.

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace tov::datatool {

// One worker per core (at least one).
unsigned workerCount();

// work(i) runs on a worker for every i in [0, count); deliver(result) on the calling thread,
// in the order of i. An exception of work() is raised here once the results before it are
// delivered.
template <typename Result, typename Work, typename Deliver>
void runInOrder(std::size_t count, unsigned workers, Work work, Deliver deliver) {
    // No more workers than inputs, however many were asked for: each one is a thread.
    workers = static_cast<unsigned>(std::clamp<std::size_t>(workers, 1, std::max<std::size_t>(count, 1)));
    const std::size_t window = std::max<std::size_t>(16, std::size_t{workers} * 16);
    struct Slot {
        std::optional<Result> result;
        std::exception_ptr error;
        bool ready = false;
    };
    std::vector<Slot> slots(window);
    std::mutex mutex;
    std::condition_variable slotFilled, slotFreed;
    std::size_t nextToTake = 0, nextToDeliver = 0;
    // Wake-ups only where someone waits: they cost more than most inputs take.
    bool deliveryWaits = false;
    int workersWaiting = 0;
    bool stopped = false;

    auto workerLoop = [&] {
        for (;;) {
            std::size_t i;
            {
                std::unique_lock lock(mutex);
                ++workersWaiting;
                slotFreed.wait(lock, [&] { return stopped || nextToTake >= count || nextToTake < nextToDeliver + window; });
                --workersWaiting;
                if (stopped || nextToTake >= count) return;
                i = nextToTake++;
            }
            Slot done;
            try {
                done.result.emplace(work(i));
            } catch (...) {
                done.error = std::current_exception();
            }
            done.ready = true;
            std::lock_guard lock(mutex);
            slots[i % window] = std::move(done);
            if (deliveryWaits && i == nextToDeliver) slotFilled.notify_one();
        }
    };

    std::vector<std::thread> threads;
    try {
        for (unsigned w = 0; w < workers; ++w) threads.emplace_back(workerLoop);
    } catch (const std::system_error&) {
        if (threads.empty()) throw;   // the system gave fewer threads than asked: go on with those
    }
    auto stopWorkers = [&] {
        {
            std::lock_guard lock(mutex);
            stopped = true;
        }
        slotFreed.notify_all();
        for (std::thread& thread : threads) thread.join();
    };

    try {
        for (std::size_t i = 0; i < count; ++i) {
            Slot slot;
            bool wake = false;
            {
                std::unique_lock lock(mutex);
                deliveryWaits = true;
                slotFilled.wait(lock, [&] { return slots[i % window].ready; });
                deliveryWaits = false;
                slot = std::move(slots[i % window]);
                slots[i % window] = Slot{};
                nextToDeliver = i + 1;
                wake = workersWaiting > 0;
            }
            if (wake) slotFreed.notify_one();   // one more input may be taken
            if (slot.error) std::rethrow_exception(slot.error);
            deliver(std::move(*slot.result));
        }
    } catch (...) {
        stopWorkers();
        throw;
    }
    stopWorkers();
}

}  // namespace tov::datatool
