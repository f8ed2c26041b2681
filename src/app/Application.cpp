#include "app/Application.h"

#include "content/Content.h"
#include "engine/host/App.h"

using namespace Engine;

void SetUpApplication(const HostOptions& options) {
    App::identifier = "org.kickstand.game";
    App::version = KICKSTAND_VERSION;
    options.Apply();
    Content::Register();
}
