# Every library comes from the system's packages (see debian-packages.txt).
# The phone build has its own set-up.
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/Phone.cmake)
  return()
endif()

find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(glm REQUIRED)
pkg_check_modules(ENET REQUIRED IMPORTED_TARGET libenet)
find_package(CURL REQUIRED)
# The window, sound, drawing and PNG output of the media devices.
find_package(SDL2 REQUIRED)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

if(GEARVOLT_TESTS)
  find_package(GTest REQUIRED)
  find_package(benchmark REQUIRED)
endif()

# Header-only libraries as system includes, so their warnings stay theirs.
add_library(gearvolt_boost INTERFACE)
target_include_directories(gearvolt_boost SYSTEM INTERFACE ${Boost_INCLUDE_DIRS})

# Collision and rigid bodies, linked into the platform (module mode: Debian's config file
# names libraries that it does not ship).
find_package(Bullet MODULE REQUIRED)
add_library(gearvolt_bullet INTERFACE)
target_include_directories(gearvolt_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(gearvolt_bullet INTERFACE ${BULLET_LIBRARIES})

# Recast bakes navigation meshes at build time; Detour checks our run-time query in tests.
# Neither ships a CMake file.
find_path(RECAST_INCLUDE_DIR recastnavigation/Recast.h REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(gearvolt_recast INTERFACE)
target_include_directories(gearvolt_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR}/recastnavigation)
target_link_libraries(gearvolt_recast INTERFACE ${RECAST_LIBRARY})
add_library(gearvolt_detour INTERFACE)
target_include_directories(gearvolt_detour SYSTEM INTERFACE ${RECAST_INCLUDE_DIR}/recastnavigation)
target_link_libraries(gearvolt_detour INTERFACE ${DETOUR_LIBRARY})

# stb (glyphs, PNG): header-only; each user compiles the parts it needs with static linkage.
find_path(STB_INCLUDE_DIR stb_truetype.h PATH_SUFFIXES stb REQUIRED)
