#pragma once

namespace Content {

/// The template "Vehicles/<id>" of every bike. The player, the rivals and the garage all use the same one.
void RegisterBikes();

}  // namespace Content
