/*
 * Sets the app's identity, applies the host options, and installs platform services before layers
 * and content; a separate call then starts loading the first scene.
 */
#include "app/Application.h"

#include "content/Content.h"
#include "content/scenes/Scenes.h"
#include "core/Layers.h"
#include "engine/host/App.h"
#include "platform/StandIns.h"

using namespace Engine;

void SetUpApplication(const HostOptions& options) {
    App::identifier = "org.kickstand.game";
    App::version = KICKSTAND_VERSION;
    options.Apply();
    Platform::InstallStandIns(options.servicesFile);
    Game::Layers::Install();
    Content::Register();
}

void StartGame() {
    Scenes::LoadAsync(Content::StartSceneName, LoadMode::Single);
}
