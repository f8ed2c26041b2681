/*
 * Checks that a plan counts as ready while no worker runs, and with one only after its work, held
 * back by a promise, has finished.
 */
#include "engine/host/WorkAhead.h"

#include "support/Fixture.h"

namespace Testing {
namespace {

TEST(WorkAhead, APlanIsReadyOnlyOnceTheOtherThreadHasMadeIt) {
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    const WorkAhead::Planned<int> planned = WorkAhead::Plan([released] {
        released.wait();
        return 7;
    });
    EXPECT_TRUE(planned.ready()) << "with no thread it is made where it is asked for";

    {
        // The jthread joins at the end of this block, so the plan has to be released inside it.
        const std::jthread worker = WorkAhead::Start();
        EXPECT_FALSE(planned.ready());
        release.set_value();
        while (!planned.ready()) std::this_thread::yield();
        EXPECT_EQ(planned(), 7);
    }
    EXPECT_FALSE(WorkAhead::isRunning());
}

}  // namespace
}  // namespace Testing
