# Compiles the game's fonts into the platform library: each package font file becomes a byte
# array in a generated source, made at build time and never committed.

set(GEARVOLT_FONT_GAME /usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf
    CACHE FILEPATH "Heavy display face of the game's type")
set(GEARVOLT_FONT_NAMES /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Black.ttf
    CACHE FILEPATH "Fall-back face for player names")
set(GEARVOLT_FONT_ICONS /usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf
    CACHE FILEPATH "Icon face")

set(_fontOut ${CMAKE_BINARY_DIR}/generated/platform/Ui)
set(_fontSources)
foreach(face GAME NAMES ICONS)
  set(_src ${GEARVOLT_FONT_${face}})
  if(NOT EXISTS ${_src})
    message(FATAL_ERROR "Font file ${_src} is missing: install the font packages in debian-packages.txt")
  endif()
  string(TOLOWER ${face} _lower)
  set(_out ${_fontOut}/Font_${_lower}.cpp)
  add_custom_command(OUTPUT ${_out}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${_src} -DOUTPUT=${_out} -DSYMBOL=${_lower}
            -P ${CMAKE_CURRENT_LIST_DIR}/EmbedBytes.cmake
    DEPENDS ${_src} ${CMAKE_CURRENT_LIST_DIR}/EmbedBytes.cmake
    COMMENT "Embedding font ${_lower}" VERBATIM)
  list(APPEND _fontSources ${_out})
endforeach()

# The rules live in this directory, so a target here runs them before the library compiles.
add_custom_target(gearvolt_fonts DEPENDS ${_fontSources})
add_dependencies(gearvolt_platform gearvolt_fonts)
target_sources(gearvolt_platform PRIVATE ${_fontSources})
target_include_directories(gearvolt_platform SYSTEM PRIVATE ${STB_INCLUDE_DIR})
