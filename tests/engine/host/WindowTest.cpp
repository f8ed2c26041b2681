#include "engine/host/Window.h"

#include "support/Fixture.h"

using namespace Testing;

TEST(Window, AWindowWithoutAGivenSizeKeepsItsShapeAndFitsTheDisplay) {
    const struct {
        Vec2 room, expected;
    } cases[] = {
        {{2560.f, 1400.f}, {1280.f, 720.f}},                                      // never larger than wanted
        {{1280.f, 720.f}, {1280.f, 720.f}},  {{1024.f, 768.f}, {1024.f, 576.f}},  // a 4:3 screen: as wide as it is
        {{1280.f, 690.f}, {1226.f, 690.f}},  // a title bar on a 16:9 screen: as high as is left
        {{1366.f, 700.f}, {1244.f, 700.f}},  {{200.f, 100.f}, {320.f, 180.f}},  // the least size a window takes
    };
    for (const auto& [room, expected] : cases) {
        const Vec2 size = Window::FittedSize({1280.f, 720.f}, room);
        EXPECT_EQ(size, expected) << room.x << " x " << room.y;
        if (room.x >= 320.f) EXPECT_LE(size.x, room.x);
        if (room.y >= 180.f) EXPECT_LE(size.y, room.y);
    }
}
