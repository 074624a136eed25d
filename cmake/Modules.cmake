# One static library per subsystem folder: its sources are the folder's .cpp files.
# gf_module(<target> <folder> DEPS <targets...>)
function(gf_module target folder)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${target} PUBLIC ${M_DEPS})
endfunction()

# One test binary per tested folder, registered with CTest.
# gf_tests(<target> <folder> DEPS <targets...>)
function(gf_tests target folder)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${T_DEPS} gf_testsupport GTest::gmock GTest::gtest_main)
  # CTest and test discovery run every test through the environment script below.
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "${GF_TEST_ENV_SCRIPT}")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
endfunction()

# A folder that has no sources yet still gives a target, so that the dependency graph below
# can be written once for every subsystem.
function(gf_module_or_interface target folder)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
  if(sources)
    gf_module(${target} ${folder} ${ARGN})
  else()
    cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${target} INTERFACE ${M_DEPS})
  endif()
endfunction()

# The browser build is made small (-Os), all but the code that runs for every ball in every step
# and frame: gf_fast_in_browser(<targets...>) builds those at -O2. Emscripten's -Os also turns off
# the inlining of small functions (-fno-inline-functions), which would leave every vector
# operation a call: it is turned back on.
function(gf_fast_in_browser)
  if(EMSCRIPTEN)
    foreach(target ${ARGN})
      target_compile_options(${target} PRIVATE -O2 -finline-functions)
    endforeach()
  endif()
endfunction()

# ... and gf_small_in_browser(<target> <sources...>) builds the named sources of such a target small
# again: the code that runs once, at start or when a scene loads.
function(gf_small_in_browser target)
  if(EMSCRIPTEN)
    list(TRANSFORM ARGN PREPEND "${CMAKE_SOURCE_DIR}/")
    set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS -Os)
  endif()
endfunction()

# Tests run with no display and no sound card: SDL's offscreen video, silent audio.
#
# Under the sanitizers: Mesa's GL driver keeps allocations in its own globals and is unloaded when
# the window system shuts down, before the leak checker looks, so they would be reported as leaks
# of an unknown module. Loading the driver stack first keeps it mapped to the end: its memory stays
# reachable and our own leaks are still found.
set(GF_TEST_ENV_EXPORTS "export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null")
if(GF_SANITIZE)
  set(gf_gl_driver_libs "")
  foreach(lib libEGL.so.1 libEGL_mesa.so.0 libglapi.so.0 libgbm.so.1 dri/swrast_dri.so)
    find_file(gf_lib_${lib} NAMES ${lib} PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE} NO_DEFAULT_PATH)
    if(gf_lib_${lib})
      list(APPEND gf_gl_driver_libs "${gf_lib_${lib}}")
    endif()
  endforeach()
  list(JOIN gf_gl_driver_libs ":" gf_gl_preload)
  string(APPEND GF_TEST_ENV_EXPORTS "\nexport LD_PRELOAD=\"${gf_gl_preload}\" ASAN_OPTIONS=verify_asan_link_order=0")
endif()
set(GF_TEST_ENV_SCRIPT "${CMAKE_BINARY_DIR}/test-env.sh")
file(CONFIGURE OUTPUT "${GF_TEST_ENV_SCRIPT}" CONTENT "#!/bin/sh\n@GF_TEST_ENV_EXPORTS@\nexec \"$@\"\n" @ONLY)
file(CHMOD "${GF_TEST_ENV_SCRIPT}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
