# Build helpers for the layered tree.
#
# fm_module(<layer> <folder> [DEPS <module targets>] [LIBS <libraries>])
#   Compiles <layer>/<folder>/*.cpp into the object library <layer>_<folder>
#   (slashes become underscores) and adds an on-demand test program
#   <layer>_<folder>_tests from tests/<layer>/<folder>/*.cpp, so one module can
#   be built and tested while the rest of the tree is in progress.
# fm_layer(<layer>)
#   Joins every module of the layer into the static library <layer>.
# fm_layer_tests(<layer> [DEPS <lower layers>])
#   One GoogleTest program per layer from tests/<layer>/**/*.cpp, registered
#   with CTest.

# Tests never write to the user's data folder: unless a fixture picks its own, data goes under the build.
# Plain add_test() programs take this list as their ENVIRONMENT; GoogleTest programs get the
# same settings from tests/support/TestEnvironment.cpp, since test discovery splits the list.
set(FM_TEST_ENV "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;TSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/tsan.supp;FENMARK_DATA_DIR=${CMAKE_BINARY_DIR}/test-data")

function(fm_module layer folder)
  cmake_parse_arguments(M "" "" "DEPS;LIBS" ${ARGN})
  string(REPLACE "/" "_" tgt "${layer}_${folder}")
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${layer}/${folder}/*.cpp")
  if(NOT srcs)
    set(srcs "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  add_library(${tgt} OBJECT ${srcs})
  target_include_directories(${tgt} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${tgt} PUBLIC ${M_DEPS} ${M_LIBS} Threads::Threads)

  # Closure of module targets, so test programs can link every object they need.
  set(closure "")
  foreach(dep IN LISTS M_DEPS)
    get_property(depClosure GLOBAL PROPERTY FM_CLOSURE_${dep})
    list(APPEND closure ${depClosure})
  endforeach()
  list(APPEND closure ${tgt})
  list(REMOVE_DUPLICATES closure)
  set_property(GLOBAL PROPERTY FM_CLOSURE_${tgt} "${closure}")
  set_property(GLOBAL APPEND PROPERTY FM_MODULES_${layer} ${tgt})
  set_property(GLOBAL APPEND PROPERTY FM_LIBS_${layer} ${M_LIBS})

  file(GLOB tests CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${layer}/${folder}/*.cpp")
  if(tests)
    # Object libraries linked directly contribute their objects.
    add_executable(${tgt}_tests EXCLUDE_FROM_ALL ${tests})
    target_link_libraries(${tgt}_tests PRIVATE ${closure} fm_test_env_objs GTest::gtest_main GTest::gmock)
    # The shared fixtures drive the headless engine, so only modules above it get them.
    # The fixture registers every engine component, so it brings the setup module and what it needs.
    if("engine_backend_headless" IN_LIST closure)
      get_property(setupClosure GLOBAL PROPERTY FM_CLOSURE_engine_setup)
      list(REMOVE_ITEM setupClosure ${closure})
      target_link_libraries(${tgt}_tests PRIVATE fm_test_support_objs ${setupClosure})
    endif()
  endif()
endfunction()

function(fm_layer layer)
  get_property(mods GLOBAL PROPERTY FM_MODULES_${layer})
  get_property(libs GLOBAL PROPERTY FM_LIBS_${layer})
  set(objs "")
  foreach(m IN LISTS mods)
    list(APPEND objs $<TARGET_OBJECTS:${m}>)
  endforeach()
  add_library(${layer} STATIC ${objs})
  target_include_directories(${layer} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${layer} PUBLIC ${libs} Threads::Threads)
  set_property(GLOBAL APPEND PROPERTY FM_LAYERS ${layer})
endfunction()

# Helpers shared by every test program (headless fixtures, temporary folders).
function(fm_test_support)
  # Sanitizer options and the fallback data folder, for every test program.
  add_library(fm_test_env_objs OBJECT "${CMAKE_SOURCE_DIR}/tests/support/TestEnvironment.cpp")
  target_compile_definitions(fm_test_env_objs PRIVATE
    FM_TEST_DATA_DIR="${CMAKE_BINARY_DIR}/test-data"
    FM_TSAN_SUPPRESSIONS="${CMAKE_SOURCE_DIR}/cmake/tsan.supp")
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/support/*.cpp")
  list(FILTER srcs EXCLUDE REGEX "TestEnvironment\\.cpp$")
  if(NOT srcs)
    set(srcs "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  add_library(fm_test_support_objs OBJECT ${srcs})
  target_include_directories(fm_test_support_objs PUBLIC "${CMAKE_SOURCE_DIR}")
  get_property(mods GLOBAL PROPERTY FM_MODULES_engine)
  target_link_libraries(fm_test_support_objs PUBLIC ${mods} GTest::gtest GTest::gmock)
endfunction()

function(fm_layer_tests layer)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${layer}/*.cpp")
  if(NOT tests)
    return()
  endif()
  add_executable(${layer}_tests ${tests} $<TARGET_OBJECTS:fm_test_support_objs> $<TARGET_OBJECTS:fm_test_env_objs>)
  target_link_libraries(${layer}_tests PRIVATE ${layer} ${T_DEPS} engine GTest::gtest_main GTest::gmock)
  target_include_directories(${layer}_tests PRIVATE "${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${layer}_tests
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY "${CMAKE_BINARY_DIR}")
endfunction()
