find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(Wrapped REQUIRED IMPORTED_TARGET sdl2 glesv2 egl bullet-float64 openal freetype2 libcurl stb)

# What every layer may use.
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)

# What only the engine sees. Recast and Detour come without a pkg-config file.
add_library(wrapped_libraries INTERFACE)
target_link_libraries(wrapped_libraries INTERFACE PkgConfig::Wrapped Recast Detour)
