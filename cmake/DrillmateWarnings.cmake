# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Drillmate developers
# The strict warnings every target of ours builds with, and the sanitizers of the sanitize
# preset. Qt's own headers are system headers, so its warnings stay out.

option(DRILLMATE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# Warnings as errors where we build and test (the presets and CI); a packager's plain build
# with a newer compiler than ours only warns.
option(DRILLMATE_WERROR "Treat warnings as errors" OFF)

add_library(drillmate_warnings INTERFACE)
target_compile_options(drillmate_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
if(DRILLMATE_WERROR)
    target_compile_options(drillmate_warnings INTERFACE -Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 warns of overlapping copies inside std::string's own inline code, where there are
    # none (GCC bug 105329).
    target_compile_options(drillmate_warnings INTERFACE -Wno-restrict)
endif()

if(DRILLMATE_SANITIZE)
    # Any report fails the run: nothing is recovered from.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
