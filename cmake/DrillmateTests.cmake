# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Drillmate developers
# One test executable per unit, named after what it covers. Widget tests run on the offscreen
# platform, so no display is needed. Each test keeps the environment CTest was started in
# (its locale above all) and adds only what it needs.
#
# Labels, for `ctest -L LABEL`:
#   unit    the logic without windows: seconds, no root, no display
#   window  the real windows and dialogs on the offscreen platform
#   system  what reaches outside the process: print server, package, validators, AT-SPI

# Every test gets a home of its own under the build folder, so that nothing a library caches
# or remembers lands in the user's.
set(DRILLMATE_TEST_HOME ${PROJECT_BINARY_DIR}/tests/home)
file(MAKE_DIRECTORY ${DRILLMATE_TEST_HOME})
set(DRILLMATE_TEST_ENVIRONMENT "HOME=set:${DRILLMATE_TEST_HOME};\
XDG_CACHE_HOME=set:${DRILLMATE_TEST_HOME}/cache;\
XDG_CONFIG_HOME=set:${DRILLMATE_TEST_HOME}/config;\
XDG_DATA_HOME=set:${DRILLMATE_TEST_HOME}/data")

# drillmate_add_test_program(NAME SOURCES files... [LIBRARY library])
# A test executable, for a test that runs it in ways of its own. LIBRARY: what it links,
# drillmate_ui unless it needs only the logic.
function(drillmate_add_test_program name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "LIBRARY" "SOURCES")
    if(NOT ARG_LIBRARY)
        set(ARG_LIBRARY drillmate_ui)
    endif()
    qt_add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARY} drillmate_warnings Qt6::Test)
endfunction()

# drillmate_add_test(NAME LABEL label SOURCES files... [LIBRARY library] [RUNNER script])
# The executable and its one test, of the same name, on the offscreen platform. RUNNER: a
# script that gives the test what it needs and then runs it, such as
# tests/support/with-small-disk.
function(drillmate_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "LABEL;RUNNER;LIBRARY" "SOURCES")
    # LIBRARY only when given: CMake 3.31 and later warn of a keyword without its value.
    set(library)
    if(ARG_LIBRARY)
        set(library LIBRARY ${ARG_LIBRARY})
    endif()
    drillmate_add_test_program(${name} ${library} SOURCES ${ARG_SOURCES})
    add_test(NAME ${name} COMMAND ${ARG_RUNNER} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES
        LABELS ${ARG_LABEL}
        ENVIRONMENT_MODIFICATION "${DRILLMATE_TEST_ENVIRONMENT};QT_QPA_PLATFORM=set:offscreen"
        TIMEOUT 120)
endfunction()
