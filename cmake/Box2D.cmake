# The physics library, vendored unmodified in third_party/box2d and built with every build of the
# game (desktop, sanitizers, fuzzing, browser) with the same compile options as our own code.
# Its own CMake turns on its SIMD path where the target has one (SSE2 on x86-64, NEON on ARM,
# -msimd128 in the browser) and -ffp-contract=off for results that agree across platforms.
set(BOX2D_DISABLE_SIMD OFF CACHE BOOL "" FORCE)
add_subdirectory("${CMAKE_SOURCE_DIR}/third_party/box2d" "${CMAKE_BINARY_DIR}/third_party/box2d" EXCLUDE_FROM_ALL)
# Its C sources share file-local names: they are compiled one by one.
set_target_properties(box2d PROPERTIES UNITY_BUILD OFF)
# 3.1.1 calls sqrtf, atan2f and friends without linking the maths library on Linux.
if(UNIX AND NOT EMSCRIPTEN)
  target_link_libraries(box2d PUBLIC m)
endif()
# The library is the physics hot path: in the browser it is built for speed like our own per-ball
# code (at -Os it runs at about half speed).
gf_fast_in_browser(box2d)
# In the browser, where every byte is downloaded, the library is built small but for the code that
# runs for every ball in every step: the solvers, contacts and their manifolds, the broad phase
# and the distance and ray functions the triggers and queries use.
set(gf_box2d_small world.c joint.c shape.c distance_joint.c motor_joint.c mouse_joint.c prismatic_joint.c
                   weld_joint.c wheel_joint.c mover.c hull.c sensor.c types.c core.c timer.c)
list(TRANSFORM gf_box2d_small PREPEND "third_party/box2d/src/")
gf_small_in_browser(box2d ${gf_box2d_small})
