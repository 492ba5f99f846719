# Writes OUTPUT as the files in FILES one after another, each after a line naming it, so that a
# browser's report of a line still leads to its source.
file(WRITE ${OUTPUT} "")
foreach(file ${FILES})
    get_filename_component(name ${file} NAME)
    file(READ ${file} text)
    file(APPEND ${OUTPUT} "// ---- web/${name}\n${text}")
endforeach()
