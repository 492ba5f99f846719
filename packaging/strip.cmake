# Run by CPack on the staged files before it packs them. CPack's own stripping leaves the
# compiler's .comment and .note sections; Debian's packages strip them as dh_strip does.
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*")
foreach(program ${programs})
    execute_process(
        COMMAND "${CPACK_HYPERBOLOID_STRIP}" --remove-section=.comment --remove-section=.note
                "${program}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
