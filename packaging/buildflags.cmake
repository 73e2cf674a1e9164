# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening flags, from dpkg-buildflags with every hardening feature
# asked for (fortified functions, stack protector, format checks, RELRO and
# immediate binding), for every program of the build: the package is made
# from this build, so its binaries are hardened as Debian's own are. Not for
# the fuzz build, whose sanitizers make their own checks.
option(BV_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)
find_program(BV_DPKG_BUILDFLAGS dpkg-buildflags)
if(BV_HARDENING AND BV_DPKG_BUILDFLAGS AND NOT BV_FUZZ)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${BV_DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(BV_HARDENING_${kind} UNIX_COMMAND "${flags}")
    endforeach()
    add_compile_options(${BV_HARDENING_CPPFLAGS} ${BV_HARDENING_CXXFLAGS})
    add_link_options(${BV_HARDENING_LDFLAGS})
endif()
