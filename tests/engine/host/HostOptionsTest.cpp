/*
 * Checks that Parse rejects malformed arguments with an InputError whose message contains the
 * first argument, the option's name, even where its value is at fault.
 */
#include "engine/host/HostOptions.h"

#include "engine/base/InputError.h"
#include "support/Fixture.h"

using namespace Testing;

TEST(HostOptions, AMalformedOptionIsNamed) {
    const std::vector<std::string> cases[] = {
        {"--fast"}, {"--size"}, {"--size", "1280"}, {"--size", "1x1"}, {"--size", "800x600x2"}, {"--device", "tablet"}};
    for (const auto& arguments : cases)
        EXPECT_THAT([&] { HostOptions().Parse(arguments); },
                    testing::ThrowsMessage<InputError>(testing::HasSubstr(arguments.front())));
}
