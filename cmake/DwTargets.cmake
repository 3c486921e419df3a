# One library per layout folder, built from every .cpp below it; the *_test.cpp files beside the
# code form that folder's one test program. Fuzz targets (*_fuzz.cpp) are left to their folder.
#
#   dw_library(NAME DEPS target...)      the folder's library and its test program
#   dw_library(NAME DIRS folder... ...)  the same over further folders that are one library with it
#   dw_library(NAME EXCLUDE folder... ...) leaves folders below out (work not yet wired in)
#   dw_executable(NAME SOURCES file... DEPS target...)
#   dw_discover_tests(TARGET [MEMORY mb] [TIMEOUT seconds])  a test program's tests for ctest

# g++ 12 gives false alarms at -O2/-O3 for -Wrestrict and -Wstringop-overflow inside std::string and
# for -Wuse-after-free in reference counts; the sanitised test build catches the real faults.
set(DW_WARNINGS -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -Wno-stringop-overflow -Wno-use-after-free)
# The g++ builds are where warnings fail the build. The clang fuzz build (scripts/fuzz) shows its
# own warnings without stopping on them: a warning only clang gives must not keep the fuzz
# targets from running.
option(DW_WARNINGS_AS_ERRORS "Warnings fail the build" ON)
if(NOT DW_WARNINGS_AS_ERRORS)
  list(REMOVE_ITEM DW_WARNINGS -Werror)
endif()
set(DW_SANITIZE_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
# The sanitised build keeps line tables only: its stack traces still name file and line, while full
# debug information cost a tenth of its compile time and a quarter of its objects. Set it to -g for
# a debugger's view of locals.
set(DW_SANITIZE_DEBUG_INFO -g1 CACHE STRING "Debug information of the sanitised build")

# The sanitised build links its libraries as shared objects: a static copy of the whole game in each
# of a hundred test programs, with the sanitisers' data, filled a build machine's disk. The
# release build stays static.
if(DW_SANITIZE)
  set(DW_LIBRARY_KIND SHARED)
else()
  set(DW_LIBRARY_KIND STATIC)
endif()

# A unity build compiles a target's sources a few at a time in one unit, so the game's big shared
# headers are read once a batch instead of once a file: a third of the compile time. A source that
# cannot share a unit (a local helper of the same name as another file's) is listed in
# cmake/unity-skip.txt and compiled alone; scripts/unity-skips finds them.
option(DW_UNITY_BUILD "Compile each target's sources in batches" OFF)
set(DW_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per unity unit")
file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/unity-skip.txt DW_UNITY_SKIP REGEX "^[^#]")
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/unity-skip.txt)

function(dw_unity target)
  if(NOT DW_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${DW_UNITY_BATCH_SIZE})
  get_target_property(sources ${target} SOURCES)
  foreach(f IN LISTS sources)
    get_filename_component(full ${f} ABSOLUTE)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${full})
    if(rel IN_LIST DW_UNITY_SKIP)
      set_source_files_properties(${f} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

function(dw_compile_options target)
  dw_unity(${target})
  target_compile_options(${target} PRIVATE ${DW_WARNINGS})
  if(DW_SANITIZE)
    target_compile_options(${target} PRIVATE ${DW_SANITIZE_FLAGS} ${DW_SANITIZE_DEBUG_INFO})
    target_link_options(${target} PRIVATE ${DW_SANITIZE_FLAGS})
    get_target_property(kind ${target} TYPE)
    if(kind STREQUAL "EXECUTABLE")
      # The sanitisers' per-check data is mostly pointers: in a position-independent program each
      # one is a load-time relocation, a third of every test program on disk.
      target_link_options(${target} PRIVATE -no-pie)
    endif()
  endif()
endfunction()

function(dw_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;TEST_DEPS;DIRS;EXCLUDE" ${ARGN})
  set(globs ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(d IN LISTS ARG_DIRS)
    list(APPEND globs ${PROJECT_SOURCE_DIR}/${d}/*.cpp)
  endforeach()
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS ${globs})
  # A sub-folder with a CMakeLists.txt of its own is a library of its own.
  set(list_globs ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(d IN LISTS ARG_DIRS)
    list(APPEND list_globs ${PROJECT_SOURCE_DIR}/${d}/*/CMakeLists.txt)
  endforeach()
  file(GLOB_RECURSE nested_lists ${list_globs})
  set(nested_dirs)
  foreach(n IN LISTS nested_lists)
    get_filename_component(d ${n} DIRECTORY)
    list(APPEND nested_dirs ${d}/)
  endforeach()
  foreach(d IN LISTS ARG_EXCLUDE)
    list(APPEND nested_dirs ${PROJECT_SOURCE_DIR}/${d}/)
  endforeach()
  set(sources)
  set(tests)
  foreach(f IN LISTS all_sources)
    set(skip FALSE)
    foreach(d IN LISTS nested_dirs)
      string(FIND "${f}" "${d}" at)
      if(at EQUAL 0)
        set(skip TRUE)
      endif()
    endforeach()
    if(skip)
    elseif(f MATCHES "_test\\.cpp$")
      list(APPEND tests ${f})
    elseif(f MATCHES "_fuzz\\.cpp$")
    else()
      list(APPEND sources ${f})
    endif()
  endforeach()

  if(sources)
    add_library(${name} ${DW_LIBRARY_KIND} ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    dw_compile_options(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()

  if(DW_TESTS AND tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    # From the session up, each test program starts with every port bound to its null object.
    if(NOT name MATCHES "^(platform_.*|foundation|tuning|matchthree_board_cells|matchthree_gameevents|records_.*|testing_.*)$")
      target_link_libraries(${name}_tests PRIVATE testing_null_ports)
    endif()
    dw_compile_options(${name}_tests)
    dw_discover_tests(${name}_tests)
  endif()
endfunction()

# A test program's tests, run from the tree's top with its data. A heavy program (the whole game in
# the process, or the game's program started beside it) says how much memory one of its tests takes
# at its peak: its tests carry the label "heavy" and that many megabytes, in 100 MB slots of the
# resource "mem", which scripts/test gives ctest from the memory free at the start of the run
# (ctest --resource-spec-file), so that heavy tests run side by side only as far as memory allows.
# A ctest run without a resource spec ignores the cost.
function(dw_discover_tests target)
  cmake_parse_arguments(ARG "" "MEMORY;TIMEOUT" "" ${ARGN})
  set(properties ENVIRONMENT "DW_DATA_ROOT=${PROJECT_SOURCE_DIR}/data")
  if(ARG_MEMORY)
    math(EXPR slots "(${ARG_MEMORY} + 99) / 100")
    list(APPEND properties LABELS heavy RESOURCE_GROUPS "mem:${slots}")
    get_property(heaviest GLOBAL PROPERTY DW_HEAVIEST_TEST_SLOTS)
    if(NOT heaviest OR slots GREATER heaviest)
      set_property(GLOBAL PROPERTY DW_HEAVIEST_TEST_SLOTS ${slots})
    endif()
  endif()
  if(ARG_TIMEOUT)
    list(APPEND properties TIMEOUT ${ARG_TIMEOUT})
  endif()
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ${properties})
endfunction()

function(dw_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  dw_compile_options(${name})
endfunction()
