// The looks' close-ups at the shapes of the screens that players have, the garage built for one of them each time.

#include "InGarage.h"
#include "content/models/workshop/Workshop.h"
#include "engine/host/App.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Testing {
namespace {

bool Meet(const Rect& a, const Rect& b) {
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

/// Where a box in the workshop's space is drawn, in pixels from the lower left corner; empty when it is behind.
std::optional<Rect> OnScreen(const Bounds& box, const Transform& workshop) {
    Bounds drawn;
    for (const float x : {box.min.x, box.max.x})
        for (const float y : {box.min.y, box.max.y})
            for (const float z : {box.min.z, box.max.z}) {
                const Vec3 point = Camera::main()->WorldToScreenPoint(workshop.TransformPoint({x, y, z}));
                if (point.z <= 0.f) return std::nullopt;
                drawn.Add(point);
            }
    return Rect{Vec2(drawn.min), Vec2(drawn.max - drawn.min)};
}

/// The pixels that the heading's lettering covers.
Rect HeadingLettering() {
    const Ref<Transform> title = Scenes::FindObject("Heading")->transform().FindDeep("Title");
    const Rect rect = title->object().GetComponent<RectTransform>()->screenRect();
    const auto& text = *title->object().GetComponent<Text>();
    const float scale = rect.size.x / title->object().GetComponent<RectTransform>()->size().x;
    return {rect.min, {text.preferredWidth() * scale, rect.size.y}};
}

/// What the lettering must never be seen behind: the heading's words and the column of tabs.
std::vector<Rect> Foreground() {
    const Ref<Transform> tabs = Scenes::FindObject("Looks")->transform().FindDeep("Tabs");
    return {HeadingLettering(), tabs->object().GetComponent<RectTransform>()->screenRect()};
}

std::string Describe(const Rect& rect) {
    return fmt::format("x {} to {}, y {} to {}", rect.min.x, rect.max().x, rect.min.y, rect.max().y);
}

/// Taps, and checks every frame while the view swings in and settles. Reports the first frame that shows a word behind
/// either.
void SwingTo(const char* tab, const Transform& workshop) {
    Tap(tab);
    constexpr int frames = 72;  // 1.2 s, well past the blend
    for (int frame = 0; frame < frames; ++frame) {
        RunFrames(1);
        for (const Rect& cover : Foreground())
            for (const Bounds& word : NeonSignWords())
                if (const std::optional<Rect> drawn = OnScreen(word, workshop); drawn && Meet(*drawn, cover)) {
                    ADD_FAILURE() << tab << ", frame " << frame << ": a word at " << Describe(*drawn) << " is behind "
                                  << Describe(cover);
                    return RunFrames(frames - frame - 1);
                }
    }
}

class CloseUps : public testing::TestWithParam<Vec2> {};

// From every look to every other, since a player may pick them in any order.
TEST_P(CloseUps, NeverShowTheNeonSignBehindTheHeadingOrTheTabs) {
    App::screenSize = GetParam();
    EnterGarage(0);
    const Transform& workshop = Scenes::FindObject("Workshop")->transform();
    SwingTo("Customize", workshop);
    constexpr const char* looks[] = {"Paint", "Decal", "Rims", "Tyres", "Glow", "Smoke"};
    for (const char* from : looks)
        for (const char* to : looks) {
            if (from == to) continue;
            SwingTo(from, workshop);
            SwingTo(to, workshop);
        }
}

// 16:9, 20:9 and 4:3.
INSTANTIATE_TEST_SUITE_P(Shapes, CloseUps,
                         testing::Values(Vec2{1280.f, 720.f}, Vec2{2400.f, 1080.f}, Vec2{1024.f, 768.f}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

}  // namespace
}  // namespace Testing
