# A precompiled header that many targets share: pch_<name> compiles cmake/pch_<name>.h once.
function(tarvelo_add_pch name)
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/pch_${name}.cpp" CONTENT "")
    add_library(pch_${name} STATIC "${PROJECT_BINARY_DIR}/pch_${name}.cpp")
    target_link_libraries(pch_${name} PRIVATE ${ARGN})
    target_precompile_headers(pch_${name} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/pch_${name}.h")
endfunction()

tarvelo_add_pch(core Qt6::Core)
tarvelo_add_pch(widgets Qt6::Widgets)
tarvelo_add_pch(tests Qt6::Widgets GTest::gmock)

# One folder of src/ as a library. NO_WIDGETS marks those that stand on QtCore alone.
#   tarvelo_add_library(<name> [NO_WIDGETS] SOURCES ... LINKS ...)
function(tarvelo_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "NO_WIDGETS" "" "SOURCES;LINKS")
    add_library(${name} STATIC ${arg_SOURCES})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    if(arg_NO_WIDGETS)
        target_precompile_headers(${name} REUSE_FROM pch_core)
    else()
        target_precompile_headers(${name} REUSE_FROM pch_widgets)
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
    endif()
endfunction()

# Embeds files in whatever links the target, each as :/<prefix>/<file name>.
function(tarvelo_embed target prefix)
    foreach(file IN LISTS ARGN)
        get_filename_component(alias "${file}" NAME)
        set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
    endforeach()
    qt_add_resources(${target} ${prefix} PREFIX "/${prefix}" FILES ${ARGN})
endfunction()

# The tests of one folder of src/: the program <folder>-tests, its cases labelled <folder>.
#   tarvelo_add_tests(<folder> SOURCES ... [LINKS ...])
include(GoogleTest)
# The Windows build's tests run under Wine on the build machine: CTest lists and runs them through
# tests/support/wine-run, which keeps Wine's error lines and says how a program that failed ended.
if(CMAKE_CROSSCOMPILING AND WIN32 AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    find_program(WINE_PROGRAM wine REQUIRED)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/tests/support/wine-run;${WINE_PROGRAM}")
endif()
function(tarvelo_add_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
    add_executable(${folder}-tests ${arg_SOURCES})
    target_link_libraries(${folder}-tests PRIVATE ${folder} ${arg_LINKS} fixtures)
    target_precompile_headers(${folder}-tests REUSE_FROM pch_tests)
    set_target_properties(${folder}-tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/tests")
    gtest_discover_tests(${folder}-tests TEST_PREFIX "${folder}." NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST
                         DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${folder} TIMEOUT 600
                         ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/leaks.supp")
endfunction()
