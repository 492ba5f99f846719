# Packs the folder SITE into the zip file OUTPUT as the folder NAME: every file, in name order,
# with one fixed time stamp, so that the same site always gives the same archive.
# cmake -DSITE=... -DNAME=hyperboloid-web-1.0.0 -DOUTPUT=.../hyperboloid-web-1.0.0.zip -P zipsite.cmake
get_filename_component(stage ${OUTPUT}.stage ABSOLUTE)
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage})
file(COPY ${SITE}/ DESTINATION ${stage}/${NAME})
file(GLOB_RECURSE files RELATIVE ${stage} ${stage}/${NAME}/*)
list(SORT files)
list(JOIN files "\n" listing)
file(WRITE ${stage}.list "${listing}\n")
file(REMOVE ${OUTPUT})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E tar cf ${OUTPUT} --format=zip "--mtime=2000-01-01 00:00:00 UTC"
            --files-from=${stage}.list
    WORKING_DIRECTORY ${stage}
    RESULT_VARIABLE failed)
file(REMOVE_RECURSE ${stage} ${stage}.list)
if(failed)
    message(FATAL_ERROR "could not write ${OUTPUT}")
endif()
