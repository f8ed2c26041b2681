/*
 * Builds the car models from a table of proportions and attaches them to scene objects. ShapeOf
 * gives the measurements, Coachbuilder draws from them into a paint and a trim builder, and
 * BuildCar turns those into the models of a CarModel. GetCarModel builds each kind once and then
 * hands out the same one. Colour is set on the renderers of the single car, so cars of one kind
 * can share their meshes and still differ in paint.
 */
#include "content/models/cars/CarModels.h"

#include "content/models/kit/MeshBuilder.h"

// All of a car is in one finish and at one level of detail, so that a street full of them takes few draw calls.

namespace Content {
namespace {

using namespace Palette;

constexpr float drawDistance = 210.f;       ///< metres
constexpr float bevel = 0.07f;              ///< metres round the flanks
// The lamps are measured in half widths because two places use them: Back multiplies by the car's
// half width, while AddBrakeLights draws one model for all kinds and stretches it.
constexpr float tailLampOffset = 0.68f;     ///< half widths of the car
constexpr Vec2 tailLampSize{0.42f, 0.15f};  ///< half widths by metres
constexpr Color glass = Color::Hex(0x2C4560);

/// A car from the side. Lengths are z, heights y.
struct CarShape {
    float halfWidth = 0.92f;
    float halfWheelbase = 1.35f;
    float wheelRadius = 0.35f;
    float front = 2.2f;
    float rear = -2.25f;
    float nose = 0.8f;   ///< the bonnet's leading edge
    float belt = 0.97f;  ///< the foot of the windows
    float roof = 1.5f;
    // In both pairs x is the front end and y the rear end, as positions along z.
    Vec2 cabinFoot{0.95f, -1.6f};  ///< the windscreen's foot, and the rear window's
    Vec2 cabinTop{0.3f, -1.f};
    int windows = 2;      ///< on each side
    float mass = 1300.f;  ///< kg
};

// Fields that are not named keep the defaults of CarShape, which describe the saloon. The coupe,
// for example, keeps its wheelbase, wheels and mass, so changing a default changes other kinds
// too.
CarShape ShapeOf(CarKind kind) {
    switch (kind) {
        case CarKind::Hatchback:
            return {.halfWidth = 0.87f,
                    .halfWheelbase = 1.2f,
                    .wheelRadius = 0.33f,
                    .front = 1.9f,
                    .rear = -1.8f,
                    .roof = 1.53f,
                    .cabinFoot = {0.95f, -1.72f},
                    .cabinTop = {0.3f, -1.35f},
                    .mass = 1000.f};
        case CarKind::Saloon:
        case CarKind::Taxi: return {};
        case CarKind::Coupe:
            return {.halfWidth = 0.96f,
                    .front = 2.25f,
                    .rear = -2.1f,
                    .nose = 0.78f,
                    .belt = 0.92f,
                    .roof = 1.32f,
                    .cabinFoot = {0.75f, -1.75f},
                    .cabinTop = {0.f, -0.8f},
                    .windows = 1};
        case CarKind::Estate:
            return {.halfWidth = 0.97f,
                    .halfWheelbase = 1.4f,
                    .wheelRadius = 0.4f,
                    .nose = 1.02f,
                    .belt = 1.15f,
                    .roof = 1.76f,
                    .cabinFoot = {0.95f, -2.17f},
                    .cabinTop = {0.45f, -1.98f},
                    .windows = 3,
                    .mass = 1700.f};
        case CarKind::Pickup:
            return {.halfWidth = 1.f,
                    .halfWheelbase = 1.6f,
                    .wheelRadius = 0.42f,
                    .front = 2.45f,
                    .rear = -2.7f,
                    .nose = 1.06f,
                    .belt = 1.16f,
                    .roof = 1.82f,
                    .cabinFoot = {1.15f, -0.6f},
                    .cabinTop = {0.65f, -0.5f},
                    .windows = 1,
                    .mass = 1900.f};
        case CarKind::Van:
            return {.halfWidth = 1.f,
                    .halfWheelbase = 1.55f,
                    .wheelRadius = 0.38f,
                    .front = 2.4f,
                    .rear = -2.5f,
                    .nose = 1.f,
                    .belt = 1.25f,
                    .roof = 2.1f,
                    .cabinFoot = {1.75f, 0.2f},
                    .cabinTop = {1.05f, 0.2f},
                    .windows = 1,
                    .mass = 2200.f};
        case CarKind::Lorry:
            return {.halfWidth = 1.12f,
                    .halfWheelbase = 1.95f,
                    .wheelRadius = 0.48f,
                    .front = 3.05f,
                    .rear = -3.3f,
                    .nose = 1.36f,
                    .belt = 1.45f,
                    .roof = 2.4f,
                    .cabinFoot = {2.9f, 1.35f},
                    .cabinTop = {2.6f, 1.35f},
                    .windows = 1,
                    .mass = 4500.f};
        case CarKind::Bus:
            return {.halfWidth = 1.22f,
                    .halfWheelbase = 2.6f,
                    .wheelRadius = 0.5f,
                    .front = 4.2f,
                    .rear = -4.4f,
                    .nose = 1.4f,
                    .belt = 1.45f,
                    .roof = 2.7f,
                    .cabinFoot = {4.08f, -4.33f},
                    .cabinTop = {3.92f, -4.28f},
                    .windows = 6,
                    .mass = 8000.f};
    }
    return {};
}

// Back and AddBrakeLights both use this, which keeps the glowing lamps over the painted ones. The
// saloon gets 0.97 - 0.22 = 0.75; the bus would get 1.23 and is held at 0.95.
float TailLampHeight(const CarShape& shape) {
    return std::min(shape.belt - 0.22f, 0.95f);
}

/// Draws one kind of car.
class Coachbuilder {
public:
    MeshBuilder paint;
    MeshBuilder trim;

    // The constructor does all the drawing, so `paint` and `trim` are complete once the object
    // exists.
    explicit Coachbuilder(CarKind drawn) : kind(drawn), s(ShapeOf(drawn)), sill(s.wheelRadius * 0.72f) {
        paint.Use(Finish::Glossy);
        trim.Use(Finish::Glossy);
        Body();
        Cabin();
        Front();
        Back();
        Fittings();
        // Shading comes last, when all the painted parts are in the builder, including the van's
        // load space from Fittings.
        paint.ShadeUpward(sill, s.belt, 0.22f);
    }

private:
    void Body() {
        // The outline lies 5 cm inside the half width because the Slab's last argument swells the
        // flanks out by the same 5 cm.
        const float w = s.halfWidth - 0.05f;
        // The outline starts at the bottom of the rear, climbs, runs forward over the boot and
        // bonnet and comes down to the bottom of the nose. The wheel arches are then added on the
        // way back.
        Points edge = {{w, sill, s.rear + 0.12f},    {w, sill + 0.22f, s.rear},
                       {w, s.belt - 0.12f, s.rear},  {w, s.belt, s.rear + 0.07f},
                       {w, s.belt, s.cabinFoot.x},   {w, s.nose + 0.03f, Lerp(s.front, s.cabinFoot.x, 0.25f)},
                       {w, s.nose - 0.08f, s.front}, {w, sill + 0.1f, s.front},
                       {w, sill, s.front - 0.1f}};
        // The front axle has to come first, and each arch runs from front to back, because the
        // outline is travelling rearward here. Any other order would make it cross itself.
        for (const float axle : {s.halfWheelbase, -s.halfWheelbase}) {
            const float radius = s.wheelRadius + 0.05f;
            edge.emplace_back(w, sill, axle + radius);
            // Arc works in a plane with z as its x, so p.x becomes the length and p.y the height.
            // On the saloon the arch has a radius of 0.4 around a wheel of 0.35.
            for (const Vec2& p : Arc({axle, s.wheelRadius}, radius, 25.f, 155.f, 3)) edge.emplace_back(w, p.y, p.x);
            edge.emplace_back(w, sill, axle - radius);
        }
        paint.Slab(edge, bevel * 0.8f, 0.05f);
        // The arches cut through the whole width of the body. This dark box fills the space
        // between, 10 cm short of each flank, so that one cannot look through under the car.
        trim.Tint(Ink).Box({0.f, s.wheelRadius * 1.42f, 0.f},
                           {w * 2.f - 0.1f, s.wheelRadius * 1.5f, (s.halfWheelbase + s.wheelRadius + 0.06f) * 2.f});
    }

    /// A point of the cabin's right side, by its share of the length from the front and of the height.
    Vec3 OnCabin(float along, float up) const {
        // `up` first picks the front and rear ends of the cabin at that height, and `along` then
        // goes from one to the other. Roofs above 2 m lean in less. The saloon's OnCabin(0.5, 1)
        // is {0.68, 1.45, -0.35}.
        const Vec2 ends = Lerp(s.cabinFoot, s.cabinTop, up);
        const float lean = s.roof > 2.f ? 0.06f : 0.15f;
        return {s.halfWidth - 0.09f - lean * up, Lerp(s.belt, s.roof - 0.05f, up), Lerp(ends.x, ends.y, along)};
    }

    void Cabin() {
        // The glass is a single block across the cabin. The roof and pillars drawn next are what
        // divide it into windows.
        trim.Tint(glass).Slab({OnCabin(0.f, 0.f), OnCabin(0.f, 1.f), OnCabin(1.f, 1.f), OnCabin(1.f, 0.f)});
        const Vec3 top = OnCabin(0.5f, 1.f);
        const float length = s.cabinTop.x - s.cabinTop.y;
        // A rectangle `grow` larger than the glass's top on each side. The lowest of the three
        // layers starts 4 cm below that top and 3.5 cm outside it, so the roof overlaps the glass
        // like a lid.
        const auto plan = [&](float grow, float y) {
            const float x = top.x + grow, z = length / 2.f + grow;
            return Points{{-x, y, top.z - z}, {-x, y, top.z + z}, {x, y, top.z + z}, {x, y, top.z - z}};
        };
        paint.Flat().Loft({plan(0.035f, top.y - 0.04f), plan(0.02f, top.y + 0.02f), plan(-0.12f, s.roof + 0.02f)});
        paint.Mirrored([&] {
            const Vec3 inward(-0.025f, 0.f, 0.f);
            // There is one more pillar than windows: two windows put pillars at 0, 0.5 and 1.
            // `windows` must be at least 1, as it is the divisor, and the last pillar is thicker.
            for (int pillar = 0; pillar <= s.windows; ++pillar) {
                const float along = float(pillar) / float(s.windows);
                paint.Beam(OnCabin(along, 0.f) + inward, OnCabin(along, 1.f) + inward,
                           Vec2(pillar == s.windows ? 0.11f : 0.08f));
            }
            // This box sticks out beyond the half width. On the saloon it reaches x 1.09 against
            // 0.92, and the hull in BuildCar leaves it out.
            paint.Box(OnCabin(0.04f, 0.f) + Vec3(0.17f, 0.09f, 0.f), {0.18f, 0.12f, 0.07f});
        });
    }

    void Front() {
        const float lampHeight = s.roof > 2.2f ? 0.85f : s.nose - 0.18f;
        // Turned half round, so that negative z points out of the car here just as it does in
        // Back. The placement applies to the rest of the function.
        const auto facing = trim.At({0.f, 0.f, s.front}, {0.f, 180.f, 0.f});
        trim.Tint(Charcoal).Box({0.f, sill + 0.1f, 0.03f}, {s.halfWidth * 2.f - 0.08f, 0.18f, 0.18f});
        trim.Tint(Ink).Card({0.f, lampHeight, -0.01f}, {s.halfWidth * 0.8f, 0.16f});
        // The bumper's outer face is at -0.06 in this frame, so the plate stands 5 mm in front of
        // it.
        trim.Tint(White).Card({0.f, sill + 0.11f, -0.065f}, {0.44f, 0.11f});
        trim.Mirrored([&] {
            trim.Tint(WarmLight).Card({s.halfWidth - 0.34f, lampHeight, -0.012f}, {0.3f, 0.15f});
            trim.Tint(AmberLight).Card({s.halfWidth - 0.13f, lampHeight, -0.012f}, {0.09f, 0.15f});
        });
    }

    void Back() {
        const float lampHeight = TailLampHeight(s);
        trim.Tint(Charcoal).Box({0.f, sill + 0.13f, s.rear + 0.04f}, {s.halfWidth * 2.f - 0.08f, 0.18f, 0.2f});
        trim.Tint(White).Card({0.f, lampHeight - 0.04f, s.rear - 0.012f}, {0.44f, 0.12f});
        for (const float side : {-1.f, 1.f}) {
            const Vec3 lamp(side * s.halfWidth * tailLampOffset, lampHeight, s.rear);
            const Vec2 size = tailLampSize * Vec2(s.halfWidth, 1.f);
            // The dark card is 5 cm larger in both directions and 8 mm further in, leaving a
            // border of 2.5 cm round the red lamp.
            trim.Tint(Ink).Card(lamp - Vec3(0.f, 0.f, 0.01f), size + 0.05f);
            trim.Tint(Color::Hex(0xD01E24)).Card(lamp - Vec3(0.f, 0.f, 0.018f), size);
        }
    }

    /// A closed load space behind the cabin.
    void Cargo(MeshBuilder& m, float bottom, float top, float halfWidth, float from) {
        // The box is shifted 1 cm forward, so its back face stands just inside s.rear. The door
        // seam, and the van's rear windows, can then lie at s.rear without touching it.
        m.Box({0.f, (bottom + top) / 2.f, (from + s.rear) / 2.f + 0.01f},
              {halfWidth * 2.f, top - bottom, from - s.rear}, bevel);
        trim.Tint(Gunmetal).Card({0.f, (bottom + top) / 2.f, s.rear}, {0.025f, top - bottom - 0.2f});
    }

    /// A band along both flanks.
    void Waistband(Color color, float x, float y, float height, Vec2 ends) {
        trim.Tint(color).Mirrored(
            [&] { trim.Quad({x, y, ends.y}, {x, y + height, ends.y}, {x, y + height, ends.x}, {x, y, ends.x}); });
    }

    void Fittings() {
        // `flank` is 6 mm clear of the body. `doors` stops 9 cm short of the wheel arch, at z 0.86
        // on the saloon.
        const float flank = s.halfWidth + 0.006f, doors = s.halfWheelbase - s.wheelRadius - 0.14f;
        Waistband(Charcoal, flank, sill + 0.16f, 0.06f, {doors, -doors});
        switch (kind) {
            case CarKind::Taxi:
                trim.Tint(White).Box({0.f, s.roof + 0.09f, -0.3f}, {0.55f, 0.17f, 0.2f}, 0.03f);
                for (int i = 0; i < 12; ++i) {
                    const float z = 0.9f - 0.15f * float(i);
                    // Alternate heights of 0.68 and 0.77 with a band 0.09 high make two rows of a
                    // chequer, from z 0.9 back to -0.9.
                    Waistband(Ink, flank, i % 2 == 0 ? 0.68f : 0.77f, 0.09f, {z, z - 0.15f});
                }
                break;
            case CarKind::Coupe:
                trim.Tint(Charcoal).Box({0.f, s.belt + 0.17f, s.rear + 0.15f}, {1.6f, 0.04f, 0.28f});
                trim.Mirrored([&] { trim.Box({0.55f, s.belt + 0.08f, s.rear + 0.18f}, {0.05f, 0.16f, 0.14f}); });
                break;
            case CarKind::Estate:
                trim.Tint(Alloy).Mirrored([&] { trim.Box({0.55f, s.roof + 0.05f, -0.8f}, {0.05f, 0.06f, 1.9f}); });
                break;
            case CarKind::Pickup:
                // The load bed is a dark sheet 5 mm above the body's flat top and not a hollow, so
                // the crate and the barrel simply stand on it.
                trim.Tint(Charcoal).Floor({0.f, s.belt + 0.005f, -1.65f}, {1.66f, 1.85f});
                trim.Tint(Wood).Box({0.3f, s.belt + 0.2f, -1.3f}, {0.8f, 0.4f, 0.8f});
                trim.Tint(Blue).Rod({-0.42f, s.belt, -2.05f}, {-0.42f, s.belt + 0.5f, -2.05f}, 0.3f, 8);
                break;
            case CarKind::Van:
                // Drawn into paint, so the van's load space takes the car's colour. The lorry's
                // goes into trim and stays white.
                Cargo(paint, s.belt - 0.1f, s.roof + 0.05f, s.halfWidth - 0.02f, 0.3f);
                Waistband(White, flank - 0.02f, 1.45f, 0.32f, {0.1f, -2.3f});
                for (const float x : {-0.42f, 0.42f}) trim.Tint(glass).Card({x, 1.7f, s.rear}, {0.66f, 0.44f});
                break;
            case CarKind::Lorry:
                Cargo(trim.Tint(White), 1.2f, 3.2f, s.halfWidth + 0.08f, 1.2f);
                // The lorry's box is 8 cm wider than its body on each side, so the bands are moved
                // out by the same amount to remain 6 mm clear.
                Waistband(Orange, flank + 0.08f, 1.65f, 0.5f, {1.1f, -3.2f});
                Waistband(Navy, flank + 0.08f, 2.22f, 0.14f, {1.1f, -3.2f});
                break;
            case CarKind::Bus:
                trim.Tint(White).Box({0.f, s.roof + 0.06f, -0.18f}, {2.28f, 0.36f, 8.36f}, 0.12f);
                trim.Tint(Alloy).Box({0.f, s.roof + 0.3f, -1.f}, {1.4f, 0.2f, 2.2f}, 0.06f);
                Waistband(White, flank, 1.17f, 0.16f, {4.f, -4.3f});
                break;
            default: break;
        }
    }

    const CarKind kind;
    // Must stay declared before `sill`, since members are initialised in the order of declaration
    // and `sill` is worked out from it.
    const CarShape s;
    const float sill;  ///< the height of the body's lower edge
};

// `sides` lists the ends that get a hub cap, -1 for the left and 1 for the right.
void DrawCarWheel(MeshBuilder& m, float radius, std::initializer_list<float> sides) {
    constexpr float half = 0.12f;
    // A tyre with 12 sides is flatter than a circle between its corners. At 1.03 times the radius,
    // the flats lie at about 0.995 of it, so the wheel neither sinks nor floats visibly.
    m.Use(Finish::Glossy, Ink).Rod({-half, 0.f, 0.f}, {half, 0.f, 0.f}, radius * 1.03f, 12);
    for (const float side : sides) {
        // Turns the cap so that its own upward direction points out of the car on either side.
        const auto cap = m.At({side * half, 0.f, 0.f}, {0.f, 0.f, -side * 90.f});
        m.Tint(Alloy).Flat().Revolve({{radius * 0.64f, 0.f}, {0.f, 0.03f}}, 10).Smooth();
        m.Tint(Gunmetal).Prism(Circle(radius * 0.2f, 5), 0.02f, 0.04f);
    }
}

std::optional<Color> Livery(CarKind kind) {
    if (kind == CarKind::Taxi) return Yellow;
    if (kind == CarKind::Bus) return Teal;
    return std::nullopt;
}

CarModel BuildCar(CarKind kind) {
    const CarShape shape = ShapeOf(kind);
    Coachbuilder drawn(kind);
    CarModel car{.wheelRadius = shape.wheelRadius, .mass = shape.mass};
    // The hull starts at the sill, leaving room below for the wheels. Its top follows tall trim,
    // less 20 cm: the lorry's load at 3.2 gives 3.0, while the taxi's sign at 1.675 gives less
    // than its roof, so 1.5 stands.
    car.hull = {
        {-shape.halfWidth, shape.wheelRadius * 0.72f, shape.rear},
        {shape.halfWidth, std::max(shape.roof, drawn.trim.Data(Finish::Glossy).bounds().max.y - 0.2f), shape.front}};
    if (const std::optional<Color> livery = Livery(kind)) {
        // With a fixed livery the painted body becomes part of the trim and car.paintwork is left
        // unset. A colour given to AddCarPaint then does not reach the body.
        drawn.trim.Tint(*livery).Add(drawn.paint.Data(Finish::Glossy));
    } else {
        car.paintwork = Model(drawn.paint).DrawWithin(drawDistance);
    }
    // Has to be made before the loop below adds wheels to the same builder: car.trim is the car
    // without wheels, and car.whole the one with them.
    car.trim = Model(drawn.trim).DrawWithin(drawDistance);

    MeshBuilder wheel;
    DrawCarWheel(wheel, shape.wheelRadius, {-1.f, 1.f});
    car.wheel = Model(wheel).DrawWithin(drawDistance);
    for (size_t i = 0; i < car.wheelCentres.size(); ++i) {
        // The order is front left, front right, rear left, rear right. For the saloon that is x
        // -0.81 and 0.81, with z 1.35 for the first two and -1.35 for the others.
        const float side = i % 2 == 0 ? -1.f : 1.f;
        car.wheelCentres[i] = {side * (shape.halfWidth - 0.11f), shape.wheelRadius,
                               i < 2 ? shape.halfWheelbase : -shape.halfWheelbase};
        const auto placed = drawn.trim.At(car.wheelCentres[i]);
        // Only the outer cap is drawn, because wheels fixed to the car do not show their inner
        // side.
        DrawCarWheel(drawn.trim, shape.wheelRadius, {side});
    }
    car.whole = Model(drawn.trim).DrawWithin(drawDistance);
    return car;
}

}  // namespace

const CarModel& GetCarModel(CarKind kind) {
    // Entries are filled on first request and not replaced afterwards, so the returned reference
    // stays valid until the program ends.
    static std::array<std::optional<CarModel>, carKindCount> built;
    std::optional<CarModel>& car = built[size_t(kind)];
    if (!car) car = BuildCar(kind);
    return *car;
}

Color CarColor(int number) {
    constexpr Color colors[] = {Red,
                                White,
                                Blue,
                                Color::Hex(0x9FD0C4),
                                Alloy,
                                Color::Hex(0xE8892B),
                                Navy,
                                Cream,
                                Color::Hex(0x3E8F5A),
                                Color::Hex(0x8A2238),
                                Color::Hex(0x6FB4E8)};
    // The cast to unsigned keeps a negative number from giving a negative index. With 11 colours,
    // 13 gives index 2, blue.
    return colors[unsigned(number) % std::size(colors)];
}

// The colour is an override on each renderer of this one object, which leaves the shared model
// untouched.
void AddCarPaint(SceneObject& object, const CarModel& car, Color color) {
    for (const Ref<MeshRenderer>& renderer :
         car.paintwork.AddTo(object.AddChild("Paintwork")).GetComponents<MeshRenderer>())
        renderer->overrides.SetColor(Property::Color, color);
}

MeshRenderer& AddBrakeLights(SceneObject& object, CarKind kind) {
    // One model serves all kinds. It is drawn for a half width of 1, and the child's x scale below
    // stretches both the lamps and the distance between them to fit the car.
    static const Model lamps = [] {
        MeshBuilder m;
        for (const float x : {-tailLampOffset, tailLampOffset})
            m.Use(Finish::Glow, Color::Hex(0xFF4636)).Card({x, 0.f, -0.03f}, tailLampSize + 0.02f);
        return Model(m).DrawWithin(drawDistance / 2.f);
    }();
    const CarShape shape = ShapeOf(kind);
    SceneObject& child = object.AddChild("Brake lights", {0.f, TailLampHeight(shape), shape.rear});
    child.transform().setLocalScale({shape.halfWidth, 1.f, 1.f});
    return *lamps.AddTo(child).GetComponent<MeshRenderer>();
}

void AddStillCar(SceneObject& object, CarKind kind, Color color) {
    const CarModel& car = GetCarModel(kind);
    // `whole` already contains the trim and the four wheels, so only the paintwork has to be added
    // to it.
    car.whole.AddTo(object);
    AddCarPaint(object, car, color);
}

}  // namespace Content
