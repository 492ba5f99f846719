# Writes the service worker (OUTPUT) from TEMPLATE: @SITE_FILES@ and @SITE_ON_USE@ become
# the lists FILES and ON_USE (paths inside the folder SITE) as JSON strings, @SITE_VERSION@
# a digest of all those files' contents. ON_USE takes in as well every file in the folders
# ON_USE_FOLDERS, whose names only the build that wrote them knows (the catalogues' tags).
foreach(folder ${ON_USE_FOLDERS})
    file(GLOB found RELATIVE ${SITE} ${SITE}/${folder}/*)
    list(SORT found)
    list(APPEND ON_USE ${found})
endforeach()
set(digests "")
foreach(list FILES ON_USE)
    set(quoted "")
    foreach(file ${${list}})
        file(SHA256 ${SITE}/${file} digest)
        string(APPEND digests "${file} ${digest}\n")
        list(APPEND quoted "\"${file}\"")
    endforeach()
    list(JOIN quoted ", " SITE_${list})
endforeach()
string(SHA256 SITE_VERSION "${digests}")
string(SUBSTRING ${SITE_VERSION} 0 16 SITE_VERSION)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
