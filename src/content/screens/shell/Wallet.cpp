#include "content/screens/shell/Shell.h"
#include "core/util/ParticleLockAt.h"
#include "data/currency/CurrencyManager.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"

namespace Content {
namespace {

constexpr float PurseHeight = 68.f;

struct Purse {
    Text& label;
    Transform& icon;
    ParticleLockAt& coins;
};

/// Lengths are the interface's world units, of about 100 canvas units.
ParticleLockAt& AddCoinBurst(Parent parent, Camera& camera, const char* icon, Color color) {
    SceneObject& object = parent.object.AddChild(fmt::format("Flying {}", icon));
    auto& burst = object.AddComponent<ParticleSystem>();
    burst.material = Material::Transparent(color, IconSprite(icon)->texture);
    burst.overlayCamera = camera;
    burst.loop = burst.playOnEnable = false;
    burst.realTime = true;
    burst.duration = 0.1f;
    burst.bursts = {{.count = 10}};
    burst.shape = ParticleSystem::Shape::Circle;
    burst.radius = 0.3f;
    burst.startLifetime = 1.1f;
    burst.startSpeed = {1.2f, 3.f};  // a burst from a shop's card stays on the card
    burst.startSize = {0.45f, 0.65f};
    // As they are pulled in, the coins shrink to half, smaller than the purse's own icon, so that they drop into it
    // instead of piling up over it as one large disc.
    burst.sizeOverLifetime = Curve::Linear({{0.f, 1.f}, {0.3f, 1.f}, {0.65f, 0.45f}});
    burst.drag = 0.95f;
    auto& pull = object.AddComponent<ParticleLockAt>();
    pull.lockAtTime = 0.7f;
    pull.distanceToKill = 0.12f;  // inside the icon
    return pull;
}

Purse AddPurse(Parent wallet, Camera& camera, std::string name, const Place& place, const char* icon, Color color) {
    Image& plate = AddPlate(wallet, std::move(name), place);
    Image& picture = AddIcon(plate, "Icon", At(Align::Left, {42.f, 0.f}, {46.f, 46.f}), icon, color);
    // Coins fly to the pivot.
    picture.rectTransform().setPivot(Vec2{0.5f});
    return {AddLabel(plate, "Amount", Stretched({74.f, 0.f, 24.f, 0.f}), "0",
                     Theme::Aligned(Theme::Number, Align::Right, 38.f), color),
            picture.transform(), AddCoinBurst(wallet, camera, icon, color)};
}

}  // namespace

void BuildWallet(Parent parent, Camera& interfaceCamera) {
    RectTransform& wallet =
        AddRect(parent, "Wallet", At(Align::TopRight, {-Theme::Margin, -Theme::Margin}, {500.f, PurseHeight}));
    const Purse cash = AddPurse(wallet, interfaceCamera, "Cash", At(Align::Right, {}, {280.f, PurseHeight}),
                                Theme::Icons::Cash, Theme::Gold);
    const Purse tokens = AddPurse(wallet, interfaceCamera, "Tokens", At(Align::Left, {}, {206.f, PurseHeight}),
                                  Theme::Icons::Gem, Theme::Gem);

    auto& manager = wallet.object().AddComponent<CurrencyManager>();
    manager.softLabel = cash.label;
    manager.softFXPos = cash.icon;
    manager.softParticle = cash.coins;
    manager.hardLabel = tokens.label;
    manager.hardFXPos = tokens.icon;
    manager.hardParticle = tokens.coins;
}

}  // namespace Content
