// The looks' close-ups at the shapes of the screens that players have, the garage built for one of them each time.

#include "InGarage.h"
#include "content/models/workshop/Workshop.h"
#include "core/ui/UIToast.h"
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

/// No word of the neon sign is drawn where `area`, the pixels of a widget of that name, lies.
void ExpectNoWordOfTheSignOver(const Rect& area, std::string_view name, const Transform& workshop,
                               std::string_view look) {
    for (const Bounds& word : NeonSignWords()) {
        const std::optional<Rect> drawn = OnScreen(word, workshop);
        EXPECT_FALSE(drawn && drawn->Overlaps(area))
            << look << ": a word from x " << drawn->min.x << " to " << drawn->max().x << ", y " << drawn->min.y
            << " to " << drawn->max().y << "; the " << name << " from x " << area.min.x << " to " << area.max().x
            << ", y " << area.min.y << " to " << area.max().y;
    }
}

/// Where a widget is, in pixels from the lower left corner.
Rect PixelsOf(const SceneObject& widget) {
    return widget.GetComponent<RectTransform>()->screenRect();
}

/// What the lettering must never be seen behind: the heading's words, the column of tabs, the buttons at the top and
/// the wallet.
std::vector<Rect> Foreground() {
    return {HeadingLettering(), PixelsOf(Scenes::FindObject("Looks")->transform().FindDeep("Tabs")->object()),
            PixelsOf(*Scenes::FindObject("Options")), PixelsOf(*Scenes::FindObject("Shop")),
            PixelsOf(*Scenes::FindObject("Wallet"))};
}

std::string Describe(const Rect& rect) {
    return fmt::format("x {} to {}, y {} to {}", rect.min.x, rect.max().x, rect.min.y, rect.max().y);
}

/// What is wrong with where a word of the sign is drawn; nothing when it is clear. A word is drawn whole or not at all:
/// one that the edge of the screen cuts reads as a fault of the picture.
std::string FaultOf(const Rect& word) {
    const Rect screen = App::safeArea();
    if (word.Overlaps(screen) && !screen.Contains(word)) return "is cut by the edge of the screen";
    for (const Rect& cover : Foreground())
        if (word.Overlaps(cover)) return "is behind " + Describe(cover);
    return {};
}

/// Taps, and checks every frame while the view swings in and settles. Reports the first frame that shows a word behind
/// the interface or cut by the screen's edge.
void SwingTo(const char* tab, const Transform& workshop) {
    Tap(tab);
    constexpr int frames = 72;  // 1.2 s, well past the blend
    for (int frame = 0; frame < frames; ++frame) {
        RunFrames(1);
        for (const Bounds& word : NeonSignWords()) {
            const std::optional<Rect> drawn = OnScreen(word, workshop);
            if (!drawn) continue;
            if (const std::string fault = FaultOf(*drawn); !fault.empty()) {
                ADD_FAILURE() << tab << ", frame " << frame << ": a word at " << Describe(*drawn) << " " << fault;
                return RunFrames(frames - frame - 1);
            }
        }
    }
}

class CloseUps : public testing::TestWithParam<ScreenShape> {};

// From every look to every other, since a player may pick them in any order.
TEST_P(CloseUps, NeverShowTheNeonSignBehindTheInterfaceOrCutByTheScreensEdge) {
    App::screenSize = GetParam().size;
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

// A purchase thanks the player while the looks are up, and the thanks stays for seconds as they look on.
TEST_P(CloseUps, KeepANoticeClearOfTheHeadingAndTheNeonSign) {
    App::screenSize = GetParam().size;
    // The camera frames this tall bike with the sign higher on the screen than the first bike's.
    EnterGarage(3500);
    Press("Drifter");
    Press("BuyForCash");
    Press("Customize");
    UIToast::ShowNotice("Thank for loving", 60.f);
    const Transform& workshop = Scenes::FindObject("Workshop")->transform();
    for (const char* look : {"Paint", "Decal", "Rims", "Tyres", "Glow", "Smoke"}) {
        Press(look);
        const Rect notice =
            UIToast::instance->message->transform().parent()->object().GetComponent<RectTransform>()->screenRect();
        EXPECT_FALSE(notice.Overlaps(HeadingLettering())) << look;
        ExpectNoWordOfTheSignOver(notice, "notice", workshop, look);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CloseUps, testing::ValuesIn(PlayersScreens), ShapeName);

}  // namespace
}  // namespace Testing
