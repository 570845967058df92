# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Drillmate developers
# Run at install time (the package's too): writes lintian's override for the validator's
# warning of the missing home page, where the validator on this machine gives it. Only into a
# /usr tree, where the package installs; a local install has no use for it.
if(NOT CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    return()
endif()
find_program(DRILLMATE_APPSTREAMCLI appstreamcli)
if(NOT DRILLMATE_APPSTREAMCLI)
    return()
endif()
execute_process(COMMAND ${DRILLMATE_APPSTREAMCLI} validate --no-net ${DRILLMATE_METAINFO}
    OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(report MATCHES "url-homepage-missing")
    set(overrides "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/lintian/overrides")
    message(STATUS "Installing: ${overrides}/drillmate")
    file(MAKE_DIRECTORY "${overrides}")
    file(WRITE "${overrides}/drillmate"
        "# The metainfo names no home page: the project has none yet.\n"
        "drillmate: appstream-metadata-validation-failed\n")
endif()
