/*
 * Runs work on a few background threads that share one queue. Run queues a piece and starts the
 * threads if there are none; each thread takes the oldest piece, waits out the head start and runs
 * it. One mutex guards the queue, the delay and the list of threads.
 */
#include "engine/platform/Workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace Engine::Workers {

namespace {

class Pool {
public:
    void Add(std::function<void()> work) {
        const std::scoped_lock lock(mutex);
        // Half the hardware threads, from 1 to 4: 6 give 3, 16 give 4, and an unknown count, told
        // as 0, gives 1.
        const unsigned wanted = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
        while (threads.size() < wanted) threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
        queue.push_back(std::move(work));
        arrived.notify_one();
    }

    void SetHeadStart(std::chrono::milliseconds delay) {
        const std::scoped_lock lock(mutex);
        headStart = delay;
    }

    void Stop() {
        std::unique_lock lock(mutex);
        queue.clear();
        // The threads are joined when this vector goes at the end of the method. The lock must be
        // released first, since a worker needs it to finish its loop.
        const std::vector<std::jthread> ending = std::exchange(threads, {});
        lock.unlock();
    }

private:
    void Serve(std::stop_token stop) {
        std::unique_lock lock(mutex);
        // The wait also returns true when a stop is requested while work is queued, hence the
        // second check.
        while (arrived.wait(lock, stop, [this] { return !queue.empty(); }) && !stop.stop_requested()) {
            const std::function<void()> work = std::move(queue.front());
            queue.pop_front();
            const std::chrono::milliseconds delay = headStart;
            lock.unlock();
            std::this_thread::sleep_for(delay);
            try {
                work();
            } catch (const std::exception& error) {
                Log::Error("Background work failed: {}", error.what());
            }
            lock.lock();
        }
    }

    std::mutex mutex;
    std::chrono::milliseconds headStart{0};
    std::condition_variable_any arrived;
    std::deque<std::function<void()>> queue;
    std::vector<std::jthread> threads;  ///< Last, so that they end first.
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}

void Run(std::function<void()> work) {
    ThePool().Add(std::move(work));
}

void Stop() {
    ThePool().Stop();
}

void SetHeadStart(std::chrono::milliseconds delay) {
    ThePool().SetHeadStart(delay);
}

}
