#pragma once

namespace Content {

/// Registers every resource and scene. Nothing is built until it is loaded.
void Register();

}  // namespace Content
