# Compiles the catalogue TS into QM with LRELEASE, and fails where a text of it is not finished:
# a program that showed a few English texts among the translated ones would look broken.
execute_process(COMMAND ${LRELEASE} ${TS} -qm ${QM}
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lrelease failed on ${TS}:\n${output}")
endif()
string(REGEX MATCH "\\(([0-9]+) finished and ([0-9]+) unfinished\\)" counts "${output}")
set(unfinished "${CMAKE_MATCH_2}")
string(REGEX MATCH "Ignored ([0-9]+) untranslated" untranslated "${output}")
if(NOT counts OR NOT unfinished EQUAL 0 OR untranslated)
    file(REMOVE ${QM})
    message(FATAL_ERROR "${TS} has texts without a finished translation "
                        "(bash scripts/translations.sh adds the new ones):\n${output}")
endif()
