# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Drillmate developers
# Each source folder names, in its own CMakeLists.txt, the library every one of its files
# goes to and the folders it may include:
#
#   drillmate_folder(MAY_INCLUDE model widgets
#       LOGIC rules.cpp rules.h
#       UI window.cpp window.h)
#
# LOGIC is drillmate_logic (plain C++, no Qt), PAGE drillmate_page (the report's page drawn
# with Qt), UI drillmate_ui (the windows and the seams over the system), MODULE the printing
# module, HELPER the printing module's print helper and PROGRAM the program's main. A library the build leaves out (the fuzz build has
# only the logic) is passed over. What the folders say is kept as the build's layout record,
# which drillmate_write_layout() writes for tests/check-includes.

set(DRILLMATE_LIBRARY_LOGIC drillmate_logic)
set(DRILLMATE_LIBRARY_PAGE drillmate_page)
set(DRILLMATE_LIBRARY_UI drillmate_ui)
set(DRILLMATE_LIBRARY_MODULE drillmate_print)
set(DRILLMATE_LIBRARY_HELPER drillmate_print_helper)
set(DRILLMATE_LIBRARY_PROGRAM drillmate)

function(drillmate_folder)
    set(kinds LOGIC PAGE UI MODULE HELPER PROGRAM)
    cmake_parse_arguments(PARSE_ARGV 0 ARG "" "" "MAY_INCLUDE;${kinds}")
    if(ARG_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "drillmate_folder: ${ARG_UNPARSED_ARGUMENTS} named no library")
    endif()
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    list(JOIN ARG_MAY_INCLUDE " " may_include)
    set(record "folder ${folder} may-include ${may_include}")
    foreach(kind ${kinds})
        set(library ${DRILLMATE_LIBRARY_${kind}})
        foreach(file ${ARG_${kind}})
            string(APPEND record "\nfile ${folder}/${file} ${library}")
            set_property(GLOBAL APPEND PROPERTY DRILLMATE_SOURCES_${kind}
                ${CMAKE_CURRENT_SOURCE_DIR}/${file})
        endforeach()
        if(ARG_${kind} AND TARGET ${library})
            target_sources(${library} PRIVATE ${ARG_${kind}})
        endif()
    endforeach()
    set_property(GLOBAL APPEND PROPERTY DRILLMATE_LAYOUT "${record}")
endfunction()

# The files of the given kinds, as the folders named them, with their full paths.
function(drillmate_sources variable)
    set(files)
    foreach(kind ${ARGN})
        get_property(kind_files GLOBAL PROPERTY DRILLMATE_SOURCES_${kind})
        list(APPEND files ${kind_files})
    endforeach()
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

function(drillmate_write_layout path)
    get_property(records GLOBAL PROPERTY DRILLMATE_LAYOUT)
    list(JOIN records "\n" text)
    file(CONFIGURE OUTPUT ${path} CONTENT "${text}\n" @ONLY)
endfunction()
