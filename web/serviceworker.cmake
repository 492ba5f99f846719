# Writes the service worker (OUTPUT) from TEMPLATE: @SITE_FILES@ becomes the list FILES (paths
# inside the folder SITE) as JavaScript strings, @SITE_VERSION@ a digest of those files' contents.
set(digests "")
set(quoted "")
foreach(file ${FILES})
    file(SHA256 ${SITE}/${file} digest)
    string(APPEND digests "${file} ${digest}\n")
    list(APPEND quoted "'${file}'")
endforeach()
string(SHA256 SITE_VERSION "${digests}")
string(SUBSTRING ${SITE_VERSION} 0 16 SITE_VERSION)
list(JOIN quoted ", " SITE_FILES)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
