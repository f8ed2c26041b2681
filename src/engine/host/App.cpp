/*
 * Forwards pause and quit notices, to the components first and then to `App`'s own listeners, and
 * holds the quit flag, which the host reads between frames.
 */
#include "engine/host/App.h"

#include "engine/base/Log.h"
#include "engine/scene/Lifecycle.h"

namespace Engine::App {
namespace {

bool quitting = false;

}  // namespace

void NotifyPause(bool paused) {
    Lifecycle::NotifyPause(paused);
    CallSafely([paused] { onPause.Raise(paused); });
}

void NotifyQuit() {
    Lifecycle::NotifyQuit();
    CallSafely([] { onQuit.Raise(); });
}

void Quit() {
    quitting = true;
}
bool quitRequested() {
    return quitting;
}

// Without an opener the address is only logged.
void OpenUrl(const std::string& url) {
    if (url.empty()) return;
    Log::Info("Opening {}", url);
    if (urlOpener) urlOpener(url);
}

}  // namespace Engine::App
