# The phone build: the floors that run in the browser, compiled by Emscripten into static
# libraries. Dependencies.cmake includes this in place of the desktop's packages.
#
# The compiler must never see /usr/include, whose glibc headers would shadow its own C library.
# So each header-only library is shown to it by a link to its own include folder alone, gathered
# in one folder of the build tree; fmt and Bullet are compiled from Debian's source packages,
# unpacked into the build tree.

# The game catches exceptions (a malformed JSON answer, say), which WebAssembly builds turn off
# unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

set(GEARVOLT_HOST_INCLUDE /usr/include CACHE PATH "Where the system's header-only libraries live")
set(GEARVOLT_PHONE_INCLUDE ${CMAKE_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${GEARVOLT_PHONE_INCLUDE})

# Links DIR (a folder under the host include folder) into the phone's include folder.
function(gearvolt_phone_headers dir package)
  set(from ${GEARVOLT_HOST_INCLUDE}/${dir})
  if(NOT IS_DIRECTORY ${from})
    message(FATAL_ERROR "${from} is missing: install ${package} (tools/phone/compile-check does)")
  endif()
  file(CREATE_LINK ${from} ${GEARVOLT_PHONE_INCLUDE}/${dir} SYMBOLIC)
endfunction()

# An interface target named like the desktop's, over the phone's include folder.
function(gearvolt_phone_target name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${GEARVOLT_PHONE_INCLUDE}
                                           INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${GEARVOLT_PHONE_INCLUDE})
endfunction()

gearvolt_phone_headers(glm libglm-dev)
gearvolt_phone_headers(boost libboost1.81-dev)
gearvolt_phone_headers(nlohmann nlohmann-json3-dev)
gearvolt_phone_headers(CLI libcli11-dev)
gearvolt_phone_headers(stb libstb-dev)
set(STB_INCLUDE_DIR ${GEARVOLT_PHONE_INCLUDE}/stb)

gearvolt_phone_target(glm::glm)
gearvolt_phone_target(nlohmann_json::nlohmann_json)
# Only named by the desktop tools, which configure here but are not built.
gearvolt_phone_target(CLI11::CLI11)
add_library(gearvolt_boost INTERFACE)
target_include_directories(gearvolt_boost SYSTEM INTERFACE ${GEARVOLT_PHONE_INCLUDE})

# Unpacks Debian's source package PACKAGE into the build tree; DIR names its folder there.
function(gearvolt_phone_source package dir)
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/tools/phone/fetch-source ${package} ${CMAKE_BINARY_DIR}/${dir}
                  RESULT_VARIABLE fetched)
  if(NOT fetched EQUAL 0)
    message(FATAL_ERROR "Could not unpack the source package ${package} into ${CMAKE_BINARY_DIR}/${dir}")
  endif()
endfunction()

# fmt compiled once from its source package, rather than in every file that logs.
gearvolt_phone_source(fmtlib fmt)
add_library(gearvolt_fmt_compiled STATIC ${CMAKE_BINARY_DIR}/fmt/src/format.cc)
target_include_directories(gearvolt_fmt_compiled SYSTEM PUBLIC ${CMAKE_BINARY_DIR}/fmt/include)
target_compile_options(gearvolt_fmt_compiled PRIVATE -w)
add_library(fmt::fmt ALIAS gearvolt_fmt_compiled)

# Bullet from its Debian source package, single precision like the desktop's. Its three
# one-file builds compile the libraries the physics room links.
gearvolt_phone_source(bullet bullet)
set(bullet_src ${CMAKE_BINARY_DIR}/bullet/src)
add_library(gearvolt_bullet_compiled STATIC ${bullet_src}/btLinearMathAll.cpp
            ${bullet_src}/btBulletCollisionAll.cpp ${bullet_src}/btBulletDynamicsAll.cpp)
target_include_directories(gearvolt_bullet_compiled SYSTEM PUBLIC ${bullet_src})
target_compile_options(gearvolt_bullet_compiled PRIVATE -w)
add_library(gearvolt_bullet INTERFACE)
target_link_libraries(gearvolt_bullet INTERFACE gearvolt_bullet_compiled)
