// The looks' close-ups at the shapes of the screens that players have, the garage built for one of them each time.

#include "InGarage.h"
#include "content/models/workshop/Workshop.h"
#include "engine/host/App.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/Screens.h"

namespace Testing {
namespace {

/// Where a box in the workshop's space is drawn, in pixels from the lower left corner; empty when it is behind.
std::optional<Rect> OnScreen(const Bounds& box, const Transform& workshop) {
    Bounds drawn;
    for (const Vec3& corner : box.Corners()) {
        const Vec3 point = Camera::main()->WorldToScreenPoint(workshop.TransformPoint(corner));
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

class CloseUps : public testing::TestWithParam<ScreenShape> {};

TEST_P(CloseUps, NeverShowTheNeonSignBehindTheHeading) {
    App::screenSize = GetParam().size;
    EnterGarage(0);
    Press("Customize");
    const Transform& workshop = Scenes::FindObject("Workshop")->transform();
    for (const char* look : {"Paint", "Decal", "Rims", "Tyres", "Glow", "Smoke"}) {
        Press(look);
        const Rect heading = HeadingLettering();
        for (const Bounds& word : NeonSignWords()) {
            const std::optional<Rect> drawn = OnScreen(word, workshop);
            EXPECT_FALSE(drawn && drawn->Overlaps(heading))
                << look << ": a word from x " << drawn->min.x << " to " << drawn->max().x << ", y " << drawn->min.y
                << " to " << drawn->max().y << "; the heading from x " << heading.min.x << " to " << heading.max().x
                << ", y " << heading.min.y << " to " << heading.max().y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CloseUps, testing::ValuesIn(PlayersScreens), ShapeName);

}  // namespace
}  // namespace Testing
