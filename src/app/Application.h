#pragma once

#include "engine/host/HostOptions.h"

/// Joins the engine, the outside services and the content, ready for the first scene. Throws `Engine::InputError`.
void SetUpApplication(const Engine::HostOptions& options);
