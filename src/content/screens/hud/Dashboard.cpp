/*
 * Builds the ride's minimap and its instrument cluster, and hands the live widgets to the
 * components that drive them. AddDashboard creates the UIDashboard first, then fills its fields
 * from the helpers for the dial, the health bar and the test panel. AddMinimap stands alone, but
 * both measure by MinimapSize: on a phone the cluster is shrunk to that height and placed beside
 * the map. The skip and repair buttons also go back to the caller, which passes them to the ride
 * controls.
 */
#include "content/city/City.h"
#include "content/screens/hud/Parts.h"
#include "engine/host/App.h"
#include "engine/ui/ScreenCover.h"
#include "gameplay/run/PlayerVehicleStats.h"
#include "hud/dashboard/UIDashboard.h"
#include "kits/minimap/Minimap.h"

namespace Content {
namespace {

constexpr float DialSweep = 0.75f;  ///< of a full turn
constexpr float HealthHeight = 44.f;
constexpr float ClusterHeight = DialSize + HealthHeight + 10.f;

// The fill starts half the sweep before the top and runs clockwise: 0.75 of a turn is 270 degrees,
// so it goes from -135 to +135 and leaves the quarter at the bottom open. The track keeps this
// full amount, while the revs are reset to zero by the caller.
Image& AddArc(Parent dial, std::string name, Color color) {
    Image& arc = AddImage(dial, std::move(name), Stretched(13.f), color, Image::Round);
    arc.thickness = 15.f;
    arc.fillMode = FillMode::Clockwise;
    arc.fillOrigin = -180.f * DialSweep;
    arc.setFillAmount(DialSweep);
    return arc;
}

void AddTicks(Parent dial) {
    constexpr int Count = 11;
    // Eleven ticks make ten steps of 27 degrees over the arc's own sweep: tick 0 lies at -135,
    // tick 5 at the top and tick 10 at +135. Dividing by Count instead would leave the last tick
    // short of the arc's end.
    for (int i = 0; i < Count; ++i) {
        const float angle = 360.f * DialSweep * (float(i) / (Count - 1) - 0.5f);
        // Angle zero points up and grows clockwise, hence sine for x and cosine for y, and the
        // negated rotation that lines each tick up with its radius.
        const Vec2 outward{std::sin(angle * DegToRad), std::cos(angle * DegToRad)};
        const Color color = i >= Count - 3 ? Theme::Bad : Theme::Ink.WithAlpha(0.5f);
        AddImage(dial, "Tick", Centered({3.f, 10.f}, outward * (DialSize * 0.5f - 39.f)), color)
            .transform()
            .setLocalEulerAngles({0.f, 0.f, -angle});
    }
}

UISpeedometer& AddSpeedometer(Parent cluster) {
    Image& dial = AddPanel(cluster, "Speedometer", At(Align::Top, {}, Vec2{DialSize}));
    dial.cornerRadius = Image::Round;
    AddArc(dial, "Track", Theme::Ink.WithAlpha(0.14f));
    Image& revs = AddArc(dial, "Revs", Colors::White);
    revs.horizontalGradient = true;
    revs.gradient = {{{0.f, Theme::Gold}, {0.55f, Theme::Accent}, {1.f, Theme::Bad}}};
    revs.setFillAmount(0.f);
    AddTicks(dial);

    auto& gauge = dial.object().AddComponent<UISpeedometer>();
    gauge.engineRPMBar = revs;
    // The track ends at 0.75 of the circle, not at 1, so the gauge is given the same limit as the
    // arc.
    gauge.RPMFillTo = DialSweep;
    // The cluster shrinks with the minimap on a phone, and its captions must stay readable.
    const TextStyle small = Theme::Resized(Theme::Caption, Theme::SmallestText * ClusterHeight / MinimapSize);
    gauge.textSpeed =
        AddLabel(dial, "Speed", Centered({184.f, 96.f}, {-3.f, 8.f}), "0", Theme::Resized(Theme::Number, 86.f));
    gauge.textMeasurement = AddLabel(dial, "Unit", Centered({150.f, 32.f}, {0.f, -50.f}), "", small, Theme::Muted);

    StackLayout& rpm = AddRow(dial, "RPM", Centered({160.f, 30.f}, {0.f, 70.f}), 0.f);
    gauge.textRPM = FitWidth(AddLabel(rpm, "Thousands", Sized(0.f, 30.f), "0", small, Theme::Muted));
    FitWidth(AddLabel(rpm, "Unit", Sized(0.f, 30.f), "K RPM", small, Theme::Muted));

    Image& gearPlate = AddPlate(dial, "Gear", At(Align::Bottom, {0.f, 20.f}, {68.f, 52.f}), Theme::Accent);
    gauge.textGear = AddLabel(gearPlate, "Number", Stretched(), "N", Theme::Heading);
    return gauge;
}

UIHPBar& AddHealthBar(Parent cluster) {
    Image& plate = AddPlate(cluster, "Health", Band(Align::Bottom, HealthHeight, 0.f, 8.f));
    auto& bar = plate.object().AddComponent<UIHPBar>();
    bar.hpBarImage = AddBar(plate, "Bar", Stretched({54.f, 13.f, 16.f, 13.f}), Theme::Good);
    bar.hpGradienColor = {{{0.2f, Theme::Bad}, {0.5f, Theme::Gold}, {0.8f, Theme::Good}}};
    bar.changeColorImages = {
        AddIcon(plate, "Heart", At(Align::Left, {15.f, 0.f}, {30.f, 30.f}), "favorite", Theme::Good)};
    return bar;
}

/// On a phone the bottom corners belong to the thumbs.
RectTransform& AddCluster(Parent parent) {
    const Vec2 size{DialSize, ClusterHeight};
    if (!App::isMobile()) return AddRect(parent, "Cluster", At(Align::BottomRight, {-Theme::Margin, 28.f}, size));
    RectTransform& cluster =
        AddRect(parent, "Cluster", At(Align::TopLeft, {Theme::Margin + MinimapSize + 34.f, -Theme::Margin}, size));
    // size.y is ClusterHeight, so the scaled cluster is as tall as the minimap. AddSpeedometer
    // enlarges its small captions by the inverse ratio: for a cluster 1.5 times the minimap's
    // height they are set at 1.5 times SmallestText and shrink back to SmallestText here. A change
    // to either ratio must be made to both.
    cluster.transform().setLocalScale(Vec3{MinimapSize / size.y});
    return cluster;
}

void AddTestPanel(Parent parent, UIDashboard& dashboard) {
    StackLayout& panel =
        AddRow(parent, "TestPanel", At(Align::TopRight, {-Theme::Margin, -228.f}, {500.f, 88.f}), 14.f);
    dashboard.TestUI = panel.object();
    dashboard.dropdownPoints =
        AddDropdown(panel, "TestPoints", Sized(360.f, 88.f),
                    {"Map point", "Jump and crash", "Stunt", "Megaramp", "Racing", "Delivery", "Time challenge"});
    dashboard.GoLevelPointButton = AddButton(panel, "TestGo", Sized(120.f, 88.f), "GO");
}

}  // namespace

void AddMinimap(Parent parent) {
    RectTransform& root =
        AddRect(parent, "Minimap", At(Align::TopLeft, {Theme::Margin, -Theme::Margin}, Vec2{MinimapSize}));
    Image& window = AddImage(root, "Window", Stretched(), Theme::Night, Image::Round);
    // The mask cuts the map and the route to the circle. The bezel, the compass and the markers
    // hang from root instead, where what reaches past the rim is not clipped.
    window.object().AddComponent<Mask>().cornerRadius = Image::Round;
    Image& map = AddImage(window, "Map", Centered({}));
    auto& route = AddRect(map, "Route", Centered({})).object().AddComponent<Polyline>();
    route.color = Theme::Accent;
    route.setEnabled(false);

    AddImage(root, "Bezel", Stretched(-4.f), Theme::Night.WithAlpha(0.85f), Image::Round).thickness = 8.f;
    AddImage(root, "Edge", Stretched(-5.f), Colors::White.WithAlpha(0.35f), Image::Round).thickness = 2.f;
    // The arrow is a child set off from the compass by the map's radius and 8 more, so turning the
    // compass carries it round the rim.
    RectTransform& compass = AddRect(root, "Compass");
    AddIcon(compass, "North", Centered({46.f, 46.f}, {0.f, MinimapSize * 0.5f + 8.f}), "arrow_drop_up", Theme::Ink);

    auto& markers = AddRect(root, "Markers", Stretched()).object().AddComponent<MinimapCanvas>();
    markers.map = map;
    markers.guideLine = route;
    markers.compass = compass.transform();
    auto& minimap = root.object().AddComponent<Minimap>();
    minimap.profile = CityMinimap();
    minimap.canvas = markers;
}

SituationButtons AddDashboard(Parent parent, UIAnim& settings) {
    RectTransform& root = AddRect(parent, "Dashboard");
    auto& dashboard = root.object().AddComponent<UIDashboard>();
    dashboard.playerStats = PlayerVehicleStats::Shared();
    RectTransform& cluster = AddCluster(root);
    // The dial stays up while riding, as the ride's buttons do, and a rider framed beside it must not stand under it.
    cluster.object().AddComponent<ScreenCover>().kind = ScreenCover::Controls;
    // At 4:3 the settings' panel ends across the dial's captions.
    GiveWayTo(settings, cluster);
    dashboard.speedometer = AddSpeedometer(cluster);
    dashboard.hpBar = AddHealthBar(cluster);

    const Vec2 belowMap{Theme::Margin, -Theme::Margin - MinimapSize - 32.f};
    StackLayout& column = AddColumn(root, "Situation", At(Align::TopLeft, belowMap, {MinimapSize, 200.f}), 14.f);
    Button& skip = AddButton(column, "SkipMission", Sized(240.f, 88.f), "SKIP", ButtonKind::Secondary, "skip_next");
    // A ride control as the pads are, which a rider framed beside a popup must not stand under. The button pulses and
    // its place does not, so that the part of the screen left free for him stays still.
    RectTransform& repairPlace = AddRect(column, "RepairPlace", Sized(240.f, 88.f));
    repairPlace.object().AddComponent<ScreenCover>().kind = ScreenCover::Controls;
    Button& repair = AddButton(repairPlace, "RepairBike", Stretched(), "REPAIR", ButtonKind::Video);
    Pulse(repair);
    dashboard.skipMission = skip.object();
    // The dashboard gets the place, not the button inside it, so switching it off takes the
    // ScreenCover away together with the button.
    dashboard.repartButton = repairPlace.object();
    skip.object().SetActive(false);
    repairPlace.object().SetActive(false);

    AddTestPanel(root, dashboard);
    // The order matters, as both are buttons and a swapped pair would still compile.
    return {repair, skip};
}

}  // namespace Content
