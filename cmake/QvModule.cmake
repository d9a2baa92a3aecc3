# qv_module(<name> DIR <folder> [SUBDIRS <folders...>] [DEPS <targets...>] [TOOLKIT])
# One static library from the .cpp files of one folder and of the layer
# folders below it that SUBDIRS names. A folder without
# sources yet gives an interface library, so the tree configures at any stage.
#
# A module declares its layer by where its folder lies and by its DEPS: it
# names only modules of its own or a lower layer (platform, core, then form,
# submission and the abstract gui/, then screens, gui/wx and app). TOOLKIT
# gives it the windowing toolkit, which only gui/wx/, app/ and sender/ may
# ask for. The test Layering.IncludeDirections (cmake/check_layering.cmake)
# holds every #include of the tree to the same directions.
function(qv_module name)
  cmake_parse_arguments(M "TOOLKIT" "DIR" "SUBDIRS;DEPS" ${ARGN})
  set(globs ${CMAKE_CURRENT_SOURCE_DIR}/${M_DIR}/*.cpp)
  foreach(sub IN LISTS M_SUBDIRS)
    list(APPEND globs ${CMAKE_CURRENT_SOURCE_DIR}/${M_DIR}/${sub}/*.cpp)
  endforeach()
  file(GLOB srcs CONFIGURE_DEPENDS ${globs})
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
  if(M_TOOLKIT)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${M_DIR})
    if(NOT folder MATCHES "^(gui/wx|app|sender)(/|$)")
      message(FATAL_ERROR "qv_module(${name}): the toolkit is not for ${folder}/; only gui/wx/, app/ and sender/ use it")
    endif()
    qv_use_toolkit(${name})
  endif()
endfunction()

# qv_test_code(<target>)
# Test code builds without optimisation in every build type: the test
# macros make optimising it cost twice the time the code under test takes
# to build, and the code under test keeps the build type's optimisation.
function(qv_test_code target)
  target_compile_options(${target} PRIVATE -O0)
endfunction()

# qv_test(<name> DIR <folder under tests/> [DEPS <targets...>] [TOOLKIT] [E2E] [WINDOW_MANAGER])
# One GoogleTest executable from the .cpp files of one test folder; TOOLKIT
# for the window tests, E2E for the end-to-end runs of the whole program,
# WINDOW_MANAGER for window tests under a window manager: openbox, and each
# of metacity (GNOME Flashback's), mutter (GNOME's) and xfwm4 (Xfce's) that
# is installed, the latter as tests of their own named with the manager's
# name behind (".metacity").
# Every test carries one label: headless, window or e2e (ctest -L / -LE).
function(qv_test name)
  cmake_parse_arguments(T "NEEDS_DISPLAY;TOOLKIT;E2E;WINDOW_MANAGER" "DIR" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${T_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${T_DEPS} qv_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  qv_test_code(${name})
  if(T_TOOLKIT)
    qv_use_toolkit(${name})
  endif()
  target_compile_definitions(${name} PRIVATE QV_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${T_DIR}/data"
                                             QV_BUILD_OUT_DIR="${QV_OUTPUT_DIR}")
  # Each window test runs on an X server of its own (started by the
  # launcher, also for the test's listing, which starts none), so window
  # tests run side by side like the headless ones. The end-to-end runs are
  # the longest: they start first (COST orders a run that has no timings
  # of an earlier one yet).
  set(label headless)
  set(cost 1)
  if(T_TOOLKIT)
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/run_on_own_x_server.sh)
    set(label window)
    set(cost 10)
  endif()
  if(T_WINDOW_MANAGER)
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/run_on_own_x_server.sh
                                                                 --window-manager)
  endif()
  if(T_E2E)
    set(label e2e)
    set(cost 100)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                       PROPERTIES ENVIRONMENT "QV_TEST_TMP=${CMAKE_CURRENT_BINARY_DIR}/tmp"
                                  TIMEOUT 300  # a hung window test fails instead of eating the CI run
                                  LABELS ${label} COST ${cost})
  # The same tests under the other window managers: only these, as the
  # window managers' differences lie in placing, sizing, focusing and
  # compositing windows.
  if(T_WINDOW_MANAGER)
    # Under mutter only the screen change runs for now: that is where its
    # frame timing shows a person something else than the other managers
    # do, while the other tests still lose clicks and keys under it when
    # the machine is busy.
    foreach(manager metacity mutter xfwm4)
      set(filter "*")
      if(manager STREQUAL "mutter")
        set(filter "ScreenChangeTest.*")
      endif()
      find_program(QV_${manager}_PROGRAM ${manager})
      if(QV_${manager}_PROGRAM)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                             TEST_SUFFIX .${manager} TEST_FILTER ${filter}
                             PROPERTIES ENVIRONMENT "QV_TEST_TMP=${CMAKE_CURRENT_BINARY_DIR}/tmp"
                                        ENVIRONMENT_MODIFICATION "QV_TEST_WINDOW_MANAGER=set:${manager}"
                                        TIMEOUT 300 LABELS ${label} COST ${cost})
      endif()
    endforeach()
  endif()
endfunction()
