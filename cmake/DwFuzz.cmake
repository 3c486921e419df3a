# Fuzz targets, one per reader of outside text. Each *_fuzz.cpp stands beside the code it feeds and
# links that code's library. With DW_FUZZ (clang, scripts/fuzz) each is a libFuzzer program, and the
# libraries are compiled with coverage (-fsanitize=fuzzer-no-link, set by the script). In the test
# build each is a plain program (testing/fuzz/FuzzReplay.cpp) that replays its corpus as the test
# <NAME>_replay, so a target that stops building or an input that crashes again fails the run.
#
#   dw_fuzz(NAME SOURCE file DEPS target... [SEEDS glob...] [NAMED_SEEDS glob...])
#
# The corpus of a target: its seeds, copied from the tree into <build>/fuzz-seeds/NAME/ when
# configuring (SEEDS as they are; NAMED_SEEDS after a first line holding the file's base name), and
# testing/fuzz/corpus/NAME/, which holds hand-made seeds and the inputs of mended crashes.

set(DW_FUZZ_CORPUS ${PROJECT_SOURCE_DIR}/testing/fuzz/corpus)
set(DW_FUZZ_NAMES)

function(dw_fuzz name)
  cmake_parse_arguments(ARG "" "SOURCE" "DEPS;SEEDS;NAMED_SEEDS" ${ARGN})
  set(DW_FUZZ_NAMES ${DW_FUZZ_NAMES} ${name} PARENT_SCOPE)
  set(DW_FUZZ_SOURCES ${DW_FUZZ_SOURCES} ${ARG_SOURCE} PARENT_SCOPE)

  set(seeds ${CMAKE_BINARY_DIR}/fuzz-seeds/${name})
  file(REMOVE_RECURSE ${seeds})
  file(MAKE_DIRECTORY ${seeds})
  foreach(glob IN LISTS ARG_SEEDS)
    file(GLOB files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${glob})
    foreach(f IN LISTS files)
      get_filename_component(base ${f} NAME)
      configure_file(${f} ${seeds}/${base} COPYONLY)
    endforeach()
  endforeach()
  foreach(glob IN LISTS ARG_NAMED_SEEDS)
    file(GLOB files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${glob})
    foreach(f IN LISTS files)
      get_filename_component(base ${f} NAME)
      get_filename_component(stem ${f} NAME_WE)
      file(READ ${f} text)
      file(WRITE ${seeds}/${base} "${stem}\n${text}")
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${f})
    endforeach()
  endforeach()
  set(corpus ${seeds})
  if(EXISTS ${DW_FUZZ_CORPUS}/${name})
    list(APPEND corpus ${DW_FUZZ_CORPUS}/${name})
  endif()

  add_executable(${name} ${PROJECT_SOURCE_DIR}/${ARG_SOURCE})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  if(DW_FUZZ)
    target_compile_options(${name} PRIVATE -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize=function
                           -fno-sanitize-recover=undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  else()
    target_link_libraries(${name} PRIVATE testing_fuzz_replay)
    dw_compile_options(${name})
    add_test(NAME ${name}_replay COMMAND ${name} ${corpus} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${name}_replay PROPERTIES ENVIRONMENT "DW_DATA_ROOT=${PROJECT_SOURCE_DIR}/data" LABELS fuzz)
  endif()
endfunction()

if(DW_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "DW_FUZZ needs clang (CXX=clang++)")
endif()

dw_fuzz(platform_system_number_fuzz SOURCE platform/system/Number_fuzz.cpp DEPS platform_system)
dw_fuzz(platform_system_number_format_fuzz SOURCE platform/system/NumberFormat_fuzz.cpp DEPS platform_system)
dw_fuzz(platform_system_datetime_fuzz SOURCE platform/system/DateTime_fuzz.cpp DEPS platform_system)
dw_fuzz(platform_system_timespan_fuzz SOURCE platform/system/TimeSpan_fuzz.cpp DEPS platform_system)
dw_fuzz(platform_system_version_fuzz SOURCE platform/system/Version_fuzz.cpp DEPS platform_system)
dw_fuzz(platform_engine_prefs_fuzz SOURCE platform/engine/PlayerPrefs_fuzz.cpp DEPS platform_engine
  SEEDS data/Build/*.json)
dw_fuzz(platform_playfab_answer_fuzz SOURCE platform/playfab/PlayFabAnswer_fuzz.cpp DEPS platform_playfab)
dw_fuzz(foundation_csv_fuzz SOURCE foundation/data/CsvUtil_fuzz.cpp DEPS foundation SEEDS data/Sheets/*.csv)
dw_fuzz(tuning_title_data_fuzz SOURCE tuning/titledata/TuningData_fuzz.cpp DEPS tuning NAMED_SEEDS data/Tuning/json/*.json)
dw_fuzz(matchthree_board_level_fuzz SOURCE matchthree/board/level/LevelData_fuzz.cpp DEPS matchthree_board
  SEEDS data/Levels/Episodes/Level000[1-5].bytes)
dw_fuzz(matchthree_board_level_json_fuzz SOURCE matchthree/board/level/LevelDataJson_fuzz.cpp DEPS matchthree_board
  SEEDS data/Levels/Episodes/Level000[1-5].json)
dw_fuzz(session_older_save_fuzz SOURCE session/hub/QuenlowSaveManager_fuzz.cpp DEPS session)

# Every *_fuzz.cpp of the tree is one of the targets above: a new one that is not listed fails here.
file(GLOB top_folders LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/*)
list(FILTER top_folders EXCLUDE REGEX "^(build|data|\\..*)$")
set(fuzz_globs)
foreach(d IN LISTS top_folders)
  if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${d})
    list(APPEND fuzz_globs ${PROJECT_SOURCE_DIR}/${d}/*_fuzz.cpp)
  endif()
endforeach()
file(GLOB_RECURSE all_fuzz_sources RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${fuzz_globs})
foreach(f IN LISTS all_fuzz_sources)
  if(NOT f IN_LIST DW_FUZZ_SOURCES)
    message(FATAL_ERROR "${f} is a fuzz target without a dw_fuzz() line in cmake/DwFuzz.cmake")
  endif()
endforeach()
