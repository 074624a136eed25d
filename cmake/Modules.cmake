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
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;ALSOFT_DRIVERS=null")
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
