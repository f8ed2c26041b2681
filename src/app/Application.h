#pragma once

#include "engine/host/HostOptions.h"

/// Joins the engine, the stand-ins and the content. No scene is loaded yet.
void SetUpApplication(const Engine::HostOptions& options);

/// Loads the first scene, from which the game boots itself.
void StartGame();
