# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Drillmate developers
# The pictures are drawn by resources/draw-pictures.py and kept there as files; the build only
# compiles them in, under :/pictures.
function(drillmate_add_pictures target)
    qt_add_resources(${target} drillmate_pictures
        PREFIX /pictures
        BASE ${PROJECT_SOURCE_DIR}/resources
        FILES
            ${PROJECT_SOURCE_DIR}/resources/drillmate.png
            ${PROJECT_SOURCE_DIR}/resources/smile.gif
            ${PROJECT_SOURCE_DIR}/resources/sad.gif)
endfunction()
