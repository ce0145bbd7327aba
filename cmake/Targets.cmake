# Helpers that make the project's targets: warnings, one library per
# subsystem folder, one test program per tests/ folder.

# Applied to every target of our own code.
function(tremolink_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wsuggest-override -Woverloaded-virtual)
endfunction()

# One library per subsystem folder, made of every source in it, linked to
# the libraries named after it.
function(tremolink_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  tremolink_warnings(${name})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# One GoogleTest binary per tests/ folder, made of every source in it.
function(tremolink_test name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  tremolink_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARGN} tremolink_test_support GTest::gmock GTest::gtest_main)
  # Where tests find the reference data kept beside them.
  target_compile_definitions(${name} PRIVATE TREMOLINK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS "${name}")
endfunction()

# A test binary whose tests need a real window (run under a virtual X server).
# Its main() comes from tests/support unless the folder brings its own
# (a source defining main, named *_main.cpp).
function(tremolink_gui_test name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB own_main CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_main.cpp)
  add_executable(${name} ${sources})
  tremolink_warnings(${name})
  if(NOT own_main)
    target_link_libraries(${name} PRIVATE tremolink_gui_test_main)
  endif()
  target_link_libraries(${name} PRIVATE ${ARGN} tremolink_test_support tremolink_gui_test_support
                        GTest::gmock)
  target_compile_definitions(${name} PRIVATE TREMOLINK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # One display for all: tests that read pixels back from the screen must not
  # have another test's window on top of theirs.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${name}
                       RESOURCE_LOCK display)
endfunction()
