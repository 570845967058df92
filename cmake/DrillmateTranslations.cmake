# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Drillmate developers
# The catalogues of the learner's languages, one .ts file each in translations/. The build
# compiles them with lrelease into the program's resources under :/i18n; `cmake --build build
# --target update_translations` brings new and changed source texts into them with lupdate.

set(DRILLMATE_LANGUAGES de fr es pt_BR it nl pl tr ru uk zh_CN ja el cs sv ro ko vi id hi bn ar he)
set(DRILLMATE_TS_FILES)
foreach(language ${DRILLMATE_LANGUAGES})
    list(APPEND DRILLMATE_TS_FILES ${PROJECT_SOURCE_DIR}/translations/drillmate_${language}.ts)
endforeach()

# The Qt-free code marks its texts with TRANSLATABLE and TRANSLATABLE_COUNTED
# (src/model/wording.h); lupdate reads them as Qt's no-op markers. No source locations are
# written, so that moving code leaves the catalogues unchanged.
set(DRILLMATE_LUPDATE_OPTIONS
    -tr-function-alias QT_TRANSLATE_NOOP+=TRANSLATABLE,QT_TRANSLATE_N_NOOP+=TRANSLATABLE_COUNTED
    -locations none -no-obsolete -no-ui-lines)

# The catalogues built into `target` from the texts of `SOURCES`.
function(drillmate_add_translations target)
    qt_add_translations(${target}
        TS_FILES ${DRILLMATE_TS_FILES}
        SOURCES ${ARGN}
        RESOURCE_PREFIX /i18n
        LUPDATE_OPTIONS ${DRILLMATE_LUPDATE_OPTIONS}
        LRELEASE_OPTIONS -silent)
endfunction()
