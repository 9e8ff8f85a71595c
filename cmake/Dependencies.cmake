# Every library comes from the system's packages (see debian-packages.txt).
find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(glm REQUIRED)
pkg_check_modules(ENET REQUIRED IMPORTED_TARGET libenet)

if(GEARVOLT_TESTS)
  find_package(GTest REQUIRED)
endif()

# Header-only libraries as system includes, so their warnings stay theirs.
add_library(gearvolt_boost INTERFACE)
target_include_directories(gearvolt_boost SYSTEM INTERFACE ${Boost_INCLUDE_DIRS})

# stb (glyphs, PNG): header-only; each user compiles the parts it needs with static linkage.
find_path(STB_INCLUDE_DIR stb_truetype.h PATH_SUFFIXES stb REQUIRED)
