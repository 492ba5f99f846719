# Debian's hardening flags, as dpkg-buildflags gives them to packages: stack protector, fortified
# libc calls, format checks, full RELRO and immediate binding. Optimisation and debug information
# stay with the build type, and source paths in the debug information stay whole for debuggers.
# DEB_CXXFLAGS_APPEND and the other variables dpkg-buildflags reads still apply.
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

function(hyperboloid_debian_flags kind out)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env
                "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
                "DEB_${kind}_MAINT_STRIP=-g -O2"
                ${DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${out} "${flags}" PARENT_SCOPE)
endfunction()

hyperboloid_debian_flags(CPPFLAGS hardening_cppflags)
hyperboloid_debian_flags(CXXFLAGS hardening_cxxflags)
hyperboloid_debian_flags(LDFLAGS hardening_ldflags)
message(STATUS "Hardening: ${hardening_cppflags} ${hardening_cxxflags} ${hardening_ldflags}")

# glibc's fortified calls need an optimising build; without one they only warn.
add_compile_options("$<$<NOT:$<CONFIG:Debug>>:${hardening_cppflags}>" ${hardening_cxxflags})
add_link_options(${hardening_ldflags})
