// The loading screen's pictures: a bike of the game in the air, over a painted skyline. Each is painted in two
// compositions: one for screens up to 16:9, and a wider one that keeps the sky on its right for the wordmark.

#include "content/screens/start/LoadingPictures.h"

#include <map>

#include "content/bikes/BikeDressing.h"
#include "content/models/bikes/BikeModels.h"
#include "content/models/kit/Painter.h"
#include "engine/host/App.h"
#include "engine/host/WorkAhead.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/PictureReveal.h"

namespace Content {
namespace {

constexpr int Height = 900;
constexpr float Horizon = 250.f;          ///< pixels from the bottom
constexpr int BikeSize = 640;             ///< pixels
constexpr float WideAspect = 16.f / 9.f;  ///< screens wider than this show the wide composition

/// Where the parts of a picture go. The bike flies out of the sun, off a ramp that ends before it.
struct Composition {
    const char* folder;  ///< of the resource paths
    int width;           ///< pixels
    Vec2 sun;            ///< pixels from the lower left corner
    int clouds;
};

/// The bike on the right, the sky over the ramp for the wordmark.
constexpr Composition Standard{"Loading/", 1600, {1080.f, 500.f}, 12};
/// The bike in the middle, between the result's ad on the left during an ad break and the wordmark on the right.
constexpr Composition Wide{"Loading/Wide/", 2000, {1050.f, 500.f}, 15};

const Composition& ForScreen() {
    return App::screenSize.x > App::screenSize.y * WideAspect ? Wide : Standard;
}

struct Poster {
    const char* name;
    const char* bike;
    const char* rider;
    float pitch;  ///< degrees by which the nose is up
    Color zenith;
    Color glow;
    Color horizon;
    Color sun;
};

constexpr Poster Posters[] = {
    {"sunset", "viper", "ace", 22.f, Color::Hex(0x241650), Color::Hex(0xD6456A), Color::Hex(0xFFA540),
     Color::Hex(0xFFE9A8)},
    {"afternoon", "mudlark", "nova", 32.f, Color::Hex(0x123C7A), Color::Hex(0x3E9BC9), Color::Hex(0xFFD9A0),
     Color::Hex(0xFFF7DC)},
    {"dusk", "baron", "rex", 12.f, Color::Hex(0x0B1030), Color::Hex(0x5A2E91), Color::Hex(0xF0628A),
     Color::Hex(0xFFC9B0)},
};

void PaintSky(Painter& painter, const Composition& shape, const Poster& poster, RandomStream& random) {
    constexpr float GlowHeight = 500.f;
    const float width = float(shape.width);
    painter.VerticalGradient({}, {width, GlowHeight}, poster.horizon, poster.glow);
    painter.VerticalGradient({0.f, GlowHeight}, {width, Height - GlowHeight}, poster.glow, poster.zenith);
    painter.Glow(shape.sun, 560.f, poster.sun.WithAlpha(0.55f)).Disc(shape.sun, 245.f, poster.sun);
    for (int cloud = 0; cloud < shape.clouds; ++cloud) {
        const Vec2 from{random.Range(-200.f, width), random.Range(380.f, 780.f)};
        const Vec2 to = from + Vec2{random.Range(160.f, 420.f), 0.f};
        painter.Line(from, to, random.Range(8.f, 22.f), poster.horizon.WithAlpha(0.2f));
    }
}

void PaintWindows(Painter& painter, Rect block, Color color, RandomStream& random) {
    constexpr Vec2 Pitch{14.f, 19.f};
    for (float y = block.max().y - Pitch.y - 4.f; y > Horizon; y -= Pitch.y)
        for (float x = block.min.x + 9.f; x < block.max().x - Pitch.x; x += Pitch.x)
            if (random.Chance(0.3f)) painter.Box({x, y}, {7.f, 10.f}, color.WithAlpha(random.Range(0.25f, 0.9f)));
}

/// One row of blocks, low before the sun and tall to either side.
void PaintSkyline(Painter& painter, const Composition& shape, float tallest, Color wall, std::optional<Color> windows,
                  RandomStream& random) {
    painter.Box({}, {float(shape.width), Horizon + tallest * 0.15f}, wall);
    for (float x = -30.f; x < float(shape.width);) {
        const float width = random.Range(54.f, 124.f);
        const float rise = Lerp(0.4f, 1.f, std::abs(x + width / 2.f - shape.sun.x) / 520.f);
        const Rect block{{x, 0.f}, {width, Horizon + tallest * rise * random.Range(0.4f, 1.f)}};
        const Vec2 roof{block.center().x, block.max().y};
        painter.Box(block.min, block.size, wall);
        if (random.Chance(0.5f)) painter.Box(roof - Vec2{width * 0.3f, 1.f}, {width * 0.6f, 15.f}, wall);
        if (random.Chance(0.3f)) painter.Line(roof, roof + Vec2{0.f, 52.f}, 3.f, wall);
        if (windows) PaintWindows(painter, block, *windows, random);
        x += width + random.Range(-6.f, 12.f);
    }
}

void PaintRamp(Painter& painter, const Composition& shape) {
    const Vec2 foot{shape.sun.x - 940.f, Horizon - 30.f};
    const Vec2 lip{shape.sun.x - 400.f, Horizon + 80.f};
    const float width = float(shape.width);
    painter.Box({}, {width, foot.y}, Theme::Night);
    painter.Polygon({foot - Vec2{0.f, 2.f}, lip, {lip.x, foot.y - 2.f}}, Theme::Night);
    painter.Line({0.f, foot.y}, foot, 7.f, Theme::Accent).Line(foot, lip, 7.f, Theme::Accent);
    painter.Line({lip.x, foot.y}, {width, foot.y}, 3.f, Theme::Accent.WithAlpha(0.5f));
}

void PaintStreaks(Painter& painter, const Composition& shape, const Poster& poster, RandomStream& random) {
    const Vec2 heading{std::cos(poster.pitch * DegToRad), std::sin(poster.pitch * DegToRad)};
    for (int streak = 0; streak < 6; ++streak) {
        const Vec2 head = shape.sun - heading * random.Range(240.f, 340.f) + Vec2{0.f, -60.f + 24.f * float(streak)};
        painter.Line(head, head - heading * random.Range(60.f, 220.f), 4.f, Colors::White.WithAlpha(0.4f));
    }
}

/// All but the bike, which only this thread can photograph; it creates no object, so another thread may paint it.
Bitmap PaintSetting(const Composition& shape, const Poster& poster) {
    Painter painter(shape.width, Height);
    RandomStream random(uint64_t(poster.pitch));
    PaintSky(painter, shape, poster, random);
    PaintSkyline(painter, shape, 320.f, Lerp(poster.glow, poster.zenith, 0.3f), {}, random);
    PaintSkyline(painter, shape, 230.f, Lerp(poster.glow, poster.zenith, 0.7f), poster.horizon, random);
    PaintSkyline(painter, shape, 120.f, Lerp(poster.zenith, Theme::Night, 0.4f), Theme::Gold, random);
    PaintRamp(painter, shape);
    PaintStreaks(painter, shape, poster, random);
    return std::move(painter.bitmap);
}

/// The square that the bike's photograph fills, in pixels from the lower left corner.
Rect BikeSquare(const Composition& shape) {
    return {shape.sun - Vec2{BikeSize / 2.f, BikeSize / 2.f - 20.f}, Vec2{BikeSize}};
}

Bitmap AddBike(Bitmap setting, const Composition& shape, const Poster& poster) {
    SceneObject& stage = SceneObject::Create("Poster");
    SceneObject& bike = stage.AddChild("Bike", {}, Euler(-poster.pitch, 0.f, 0.f));
    AddStillBike(bike, GetBikeModel(poster.bike));
    AddStillRider(bike, GetBikeModel(poster.bike).layout, poster.rider);
    const Vec3 middle = bike.transform().TransformPoint({0.f, 0.8f, 0.f});
    // Large enough to need less smoothing, and it is taken while the loading screen shows.
    const Bitmap photo = Graphics::Snapshot(stage, {.width = BikeSize,
                                                    .height = BikeSize,
                                                    .eye = middle + Vec3{4.9f, -0.3f, 2.1f},
                                                    .target = middle,
                                                    .oversampling = 2});
    DestroyNow(stage);

    Painter painter(0, 0);
    painter.bitmap = std::move(setting);
    const Vec2 corner = BikeSquare(shape).min;
    painter.Paint(corner, corner + Vec2{BikeSize}, [&](Vec2 pixel) {
        const glm::ivec2 at = glm::clamp(glm::ivec2(pixel - corner), 0, BikeSize - 1);
        return photo.at(at.x, at.y).ToColor();
    });
    return std::move(painter.bitmap);
}

/// The setting is painted on the host's second thread where there is one, in the order of the posters.
std::shared_ptr<Texture> PaintPoster(const Composition& shape, const Poster& poster) {
    const WorkAhead::Planned<Bitmap> setting =
        WorkAhead::Plan([&shape, &poster] { return PaintSetting(shape, poster); });
    return Texture::Lazy(shape.width, Height, std::function<MipChain()>([&shape, &poster, setting] {
                             return MipChain{AddBike(setting(), shape, poster)};
                         }),
                         {}, [setting] { return setting.ready(); });
}

std::string PathOf(const Composition& shape, const Poster& poster) {
    return std::string(shape.folder) + poster.name;
}

/// What each loading picture that has been made shows, so that a picture can be swapped for the same poster in the
/// other composition. The pictures are kept for the run, so their addresses stay theirs.
struct Made {
    const Composition* shape;
    const Poster* poster;
};

std::map<const Sprite*, Made>& MadePictures() {
    static auto& made = *new std::map<const Sprite*, Made>;
    return made;
}

std::shared_ptr<Sprite> Remember(std::shared_ptr<Sprite> sprite, const Composition& shape, const Poster& poster) {
    MadePictures()[sprite.get()] = {&shape, &poster};
    return sprite;
}

std::optional<Made> MadeOf(const std::shared_ptr<Sprite>& sprite) {
    const auto found = sprite ? MadePictures().find(sprite.get()) : MadePictures().end();
    if (found == MadePictures().end()) return {};
    return found->second;
}

/// Keeps a loading picture in the composition for the screen's shape, which a desktop window may change at any time.
/// The picture is laid out for the composition that it shows, which, while the new one is still to be painted, may
/// still be the old one.
class LoadingPictureShape : public Component {
public:
    Ref<Image> picture;
    Ref<AspectRatioFitter> fitter;
    std::function<void(bool wide)> onShown;

    /// Places the picture in its parent for the composition that it shows.
    void LayOut(const Composition& shape) {
        laidOut = &shape;
        const Vec2 size{float(shape.width), float(Height)};
        // Narrower than its own shape, the wide picture gives up its left edge rather than the sky kept for the
        // wordmark.
        picture->rectTransform().setPlace(&shape == &Wide ? At(Align::Right, {}, size) : Centered(size));
        fitter->aspectRatio = size.x / size.y;
        Layout::MarkDirty(picture->rectTransform());
        if (onShown) onShown(&shape == &Wide);
    }

private:
    void OnEnable() override {
        if (picture) Update();
    }

    /// Before the picture's reveal looks at it, which keeps a painted picture up until its successor is painted.
    void Update() override {
        const Composition& wanted = ForScreen();
        const std::optional<Made> made = MadeOf(picture->sprite);
        if (made && made->shape != &wanted) picture->sprite = Resources::Load<Sprite>(PathOf(wanted, *made->poster));
    }

    void LateUpdate() override {
        const std::optional<Made> made = MadeOf(picture->sprite);
        const Composition& shown = made ? *made->shape : ForScreen();
        if (&shown != laidOut) LayOut(shown);
    }

    const Composition* laidOut = nullptr;
};

}  // namespace

void RegisterLoadingPictures() {
    // The composition for the screen is painted ahead; the other only if the screen changes shape and it is shown.
    const Composition& ahead = ForScreen();
    for (const Composition* shape : {&Standard, &Wide}) {
        for (const Poster& poster : Posters) {
            const std::shared_ptr<Texture> painted = shape == &ahead ? PaintPoster(*shape, poster) : nullptr;
            Resources::Add<Sprite>(PathOf(*shape, poster), [shape, &poster, painted] {
                return Remember(Sprite::Create(painted ? painted : PaintPoster(*shape, poster)), *shape, poster);
            });
        }
    }
}

bool WideLoadingPictures() {
    return &ForScreen() == &Wide;
}

std::vector<std::string> LoadingPicturePaths() {
    std::vector<std::string> paths;
    for (const Poster& poster : Posters) paths.push_back(PathOf(ForScreen(), poster));
    return paths;
}

Rect LoadingPictureBike() {
    const Composition& shape = ForScreen();
    const Rect square = BikeSquare(shape);
    const Vec2 size{float(shape.width), float(Height)};
    return {square.min / size, square.size / size};
}

Image& AddLoadingPicture(Parent parent, std::function<void(bool wide)> onShown) {
    Image& ground = AddImage(parent, "Ground", Stretched(), Colors::White);
    ground.gradient = {{{0.f, Theme::Night}, {1.f, Lerp(Theme::Night, Posters[0].zenith, 0.6f)}}};
    Image& picture = AddImage(parent, "Picture", Stretched());
    picture.sprite = Resources::Load<Sprite>(PathOf(ForScreen(), Posters[0]));
    auto& shape = picture.object().AddComponent<LoadingPictureShape>();
    picture.object().AddComponent<PictureReveal>();
    auto& fitter = picture.object().AddComponent<AspectRatioFitter>();
    fitter.mode = AspectRatioFitter::Mode::CoverParent;
    shape.picture = picture;
    shape.fitter = fitter;
    shape.onShown = std::move(onShown);
    shape.LayOut(ForScreen());
    return picture;
}

}  // namespace Content
