find_package(PkgConfig REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(date REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(SQLiteCpp REQUIRED)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(icu REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(desktop REQUIRED IMPORTED_TARGET sdl2 libpng openal fontconfig freetype2 harfbuzz)
# Only its SVG reader is used. The shared library would load six codecs at every start.
find_library(TORVIK_SDL_IMAGE NAMES libSDL2_image.a SDL2_image REQUIRED)

# Third-party headers only, so that editing ours never rebuilds it.
set(TORVIK_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <random> <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <nlohmann/json.hpp>)
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/empty.cpp" CONTENT "")
add_library(torvik_common_headers OBJECT "${PROJECT_BINARY_DIR}/empty.cpp")
target_link_libraries(torvik_common_headers PRIVATE fmt::fmt nlohmann_json::nlohmann_json)
target_precompile_headers(torvik_common_headers PRIVATE ${TORVIK_COMMON_HEADERS})
