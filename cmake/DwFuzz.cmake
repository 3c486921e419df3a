# libFuzzer targets, one per reader of outside text, built only with clang and DW_FUZZ=ON
# (scripts/fuzz). Each *_fuzz.cpp stands beside the code it feeds and links that code's library;
# the libraries themselves are compiled with coverage (-fsanitize=fuzzer-no-link, set by the script).
#
#   dw_fuzz(NAME SOURCE file DEPS target... [SOURCES file...])

function(dw_fuzz name)
  cmake_parse_arguments(ARG "" "SOURCE" "DEPS;SOURCES" ${ARGN})
  add_executable(${name} ${ARG_SOURCE} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_compile_options(${name} PRIVATE -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize=function
                         -fno-sanitize-recover=undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
endfunction()

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "DW_FUZZ needs clang (CXX=clang++)")
endif()

set(src ${PROJECT_SOURCE_DIR})
dw_fuzz(platform_system_number_fuzz SOURCE ${src}/platform/system/Number_fuzz.cpp DEPS platform_system)
dw_fuzz(platform_system_number_format_fuzz SOURCE ${src}/platform/system/NumberFormat_fuzz.cpp DEPS platform_system)
dw_fuzz(platform_system_datetime_fuzz SOURCE ${src}/platform/system/DateTime_fuzz.cpp DEPS platform_system)
dw_fuzz(platform_system_timespan_fuzz SOURCE ${src}/platform/system/TimeSpan_fuzz.cpp DEPS platform_system)
dw_fuzz(platform_system_version_fuzz SOURCE ${src}/platform/system/Version_fuzz.cpp DEPS platform_system)
dw_fuzz(platform_engine_prefs_fuzz SOURCE ${src}/platform/engine/PlayerPrefs_fuzz.cpp DEPS platform_engine)
dw_fuzz(foundation_csv_fuzz SOURCE ${src}/foundation/data/CsvUtil_fuzz.cpp DEPS foundation)
dw_fuzz(tuning_title_data_fuzz SOURCE ${src}/tuning/store/TuningData_fuzz.cpp DEPS tuning)

# The level JSON reader, with the level code compiled in as the byte-form target beside it does.
file(GLOB level_json_fuzz_sources CONFIGURE_DEPENDS ${src}/matchthree/board/cells/*.cpp ${src}/matchthree/board/level/*.cpp)
list(FILTER level_json_fuzz_sources EXCLUDE REGEX "_(test|fuzz)\\.cpp$")
dw_fuzz(matchthree_board_level_json_fuzz SOURCE ${src}/matchthree/board/level/LevelDataJson_fuzz.cpp
  SOURCES ${level_json_fuzz_sources}
  DEPS platform_system platform_engine ZLIB::ZLIB nlohmann_json::nlohmann_json)
