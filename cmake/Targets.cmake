# Helpers that make the project's targets: warnings, one library per
# subsystem folder, one test program per tests/ folder.

# Applied to every target of our own code.
function(tremolink_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wsuggest-override -Woverloaded-virtual)
endfunction()

# Precompiled headers: the toolkit and the standard library are parsed once
# per kind of target and reused by every target of that kind, which takes
# about half the compile time off a library source. The headless folders get
# the toolkit's base headers only, so that a window class used there still
# fails to compile. g++ only:
# the fuzzing build's clang gives its targets different flags.
option(TREMOLINK_PCH "Precompile the toolkit and standard headers (g++)" ON)
set(tremolink_headless_headers
  <algorithm> <cmath> <cstdint> <cstring> <functional> <memory> <string> <vector>
  <wx/arrstr.h> <wx/bitmap.h> <wx/colour.h> <wx/file.h> <wx/filefn.h> <wx/filename.h>
  <wx/font.h> <wx/log.h> <wx/string.h>)
set(tremolink_window_headers ${tremolink_headless_headers}
  <wx/app.h> <wx/bmpbuttn.h> <wx/button.h> <wx/checkbox.h> <wx/combobox.h> <wx/dc.h>
  <wx/dcmemory.h> <wx/dialog.h> <wx/filedlg.h> <wx/frame.h> <wx/grid.h> <wx/image.h>
  <wx/menu.h> <wx/msgdlg.h> <wx/panel.h> <wx/sizer.h> <wx/slider.h> <wx/spinctrl.h>
  <wx/statbmp.h> <wx/statline.h> <wx/stattext.h> <wx/textctrl.h> <wx/toolbar.h>)

# kind: headless, window, headless_test or window_test. The headers are made
# once, in a target of their own whose flags are those of the targets that
# reuse them.
function(tremolink_use_pch target kind)
  if(NOT TREMOLINK_PCH OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    return()
  endif()
  set(maker tremolink_pch_${kind})
  if(NOT TARGET ${maker})
    add_library(${maker} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch_maker.cpp)
    tremolink_warnings(${maker})
    target_link_libraries(${maker} PRIVATE tremolink_wx)
    if(kind MATCHES "^window")
      set(headers ${tremolink_window_headers})
    else()
      set(headers ${tremolink_headless_headers})
    endif()
    if(kind MATCHES "_test$")
      target_link_libraries(${maker} PRIVATE GTest::gtest)
      list(APPEND headers <gtest/gtest.h>)
    endif()
    target_precompile_headers(${maker} PRIVATE ${headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${maker})
endfunction()

# Unity build: a source spends most of its compile time on the headers and
# the template code every source of a folder shares, so a folder's sources
# are compiled several to a unit. File-local names must differ across a folder.
# Which sources share a unit changes as files are added, so a clash can hide
# until then: one unit per target puts every pair of a folder's sources
# together and shows each clash at once.
option(TREMOLINK_UNITY "Compile each folder's sources several to a unit" ON)
option(TREMOLINK_UNITY_ONE_UNIT "With TREMOLINK_UNITY, compile each target as one unit" OFF)
function(tremolink_unity target)
  if(TREMOLINK_UNITY)
    if(TREMOLINK_UNITY_ONE_UNIT)
      set(batch 0)
    else()
      set(batch 8)
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
    # A test fixture in a source's anonymous namespace is only local to the
    # unit's main file when that file is the source itself.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()

# One library per subsystem folder, made of every source in it, linked to
# the libraries named after it.
function(tremolink_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  tremolink_warnings(${name})
  tremolink_unity(${name})
  target_link_libraries(${name} PUBLIC ${ARGN})
  # The rule that these folders include no window header holds by folder.
  if(CMAKE_CURRENT_SOURCE_DIR MATCHES "/(state|catalogue|recording)(/|$)")
    tremolink_use_pch(${name} headless)
  else()
    tremolink_use_pch(${name} window)
  endif()
endfunction()

# One GoogleTest binary per tests/ folder, made of every source in it.
function(tremolink_test name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  tremolink_warnings(${name})
  tremolink_unity(${name})
  target_link_libraries(${name} PRIVATE ${ARGN} tremolink_test_support GTest::gmock GTest::gtest_main)
  # Where tests find the reference data kept beside them.
  target_compile_definitions(${name} PRIVATE TREMOLINK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # A test of standard C++ code alone (the record writer) takes no toolkit.
  set(ours ${ARGN})
  list(FILTER ours INCLUDE REGEX "^tremolink_")
  if(ours)
    tremolink_use_pch(${name} headless_test)
  endif()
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
  tremolink_unity(${name})
  if(NOT own_main)
    target_link_libraries(${name} PRIVATE tremolink_gui_test_main)
  endif()
  target_link_libraries(${name} PRIVATE ${ARGN} tremolink_test_support tremolink_gui_test_support
                        GTest::gmock)
  target_compile_definitions(${name} PRIVATE TREMOLINK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  tremolink_use_pch(${name} window_test)
  # One display for all: tests that read pixels back from the screen must not
  # have another test's window on top of theirs.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${name}
                       RESOURCE_LOCK display)
endfunction()
