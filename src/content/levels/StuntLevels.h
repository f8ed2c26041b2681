#pragma once

namespace Content {

// Each registers the templates of its mode's three levels.
void RegisterMegarampLevels();
void RegisterStuntLevels();
void RegisterJumpCrashLevels();

}  // namespace Content
