/*
 * Runs seven jobs in copies of the process, three at most at a time, and counts through shared
 * memory how many overlap.
 */
#include "engine/host/ChildProcess.h"

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>

#include "support/Fixture.h"

using namespace Testing;

namespace {

/// Memory that the copies of this process share with it.
template <class T>
T& Shared() {
    return *new (mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) T{};
}

struct Crowd {
    std::atomic<int> inside, most;
};

}  // namespace

TEST(ChildProcess, EachIndexRunsOnceWithNoMoreCopiesAtOnceThanAsked) {
    Crowd& crowd = Shared<Crowd>();
    const auto outcomes = RunInChildProcesses(7, 3, [&](size_t index) {
        const int now = ++crowd.inside;
        // A failed exchange reloads seen, so the loop ends once another copy has stored a count as
        // high.
        for (int seen = crowd.most; seen < now && !crowd.most.compare_exchange_weak(seen, now);) {
        }
        usleep(20'000);
        --crowd.inside;
        // Index 4 is even and would return true, so its false outcome comes from the abort. It has
        // already left the count.
        if (index == 4) std::abort();
        return index % 2 == 0;
    });
    EXPECT_EQ(outcomes, (std::vector<bool>{true, false, true, false, false, false, true}));
    EXPECT_GT(crowd.most, 1);
    EXPECT_LE(crowd.most, 3);
}
