# What the browser's build links instead of the system's libraries: giflib compiled from its
# Debian source (scripts/fetch-debian-source), and the header-only fast_float and {fmt} from the
# machine's own headers, alone, since the rest of /usr/include is the host's. The page inflates
# the character table with the browser's own zlib.
set(VEXLAR_GIFLIB_SOURCE "" CACHE PATH "giflib's unpacked Debian source")
if(NOT VEXLAR_GIFLIB_SOURCE)
    message(FATAL_ERROR "The browser's build needs VEXLAR_GIFLIB_SOURCE; make web sets it")
endif()
enable_language(C)

set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
file(CREATE_LINK /usr/include/fast_float ${host_headers}/fast_float SYMBOLIC)
file(CREATE_LINK /usr/include/fmt ${host_headers}/fmt SYMBOLIC)
add_library(FastFloat::fast_float INTERFACE IMPORTED)
target_include_directories(FastFloat::fast_float SYSTEM INTERFACE ${host_headers})
add_library(fmt::fmt-header-only INTERFACE IMPORTED)
target_include_directories(fmt::fmt-header-only SYSTEM INTERFACE ${host_headers})
target_compile_definitions(fmt::fmt-header-only INTERFACE FMT_HEADER_ONLY=1)

# Other people's code builds with its own warnings, not ours.
add_library(vexlar_giflib STATIC)
target_sources(vexlar_giflib PRIVATE
    ${VEXLAR_GIFLIB_SOURCE}/egif_lib.c ${VEXLAR_GIFLIB_SOURCE}/gif_hash.c ${VEXLAR_GIFLIB_SOURCE}/gifalloc.c
    ${VEXLAR_GIFLIB_SOURCE}/gif_err.c ${VEXLAR_GIFLIB_SOURCE}/openbsd-reallocarray.c)
target_include_directories(vexlar_giflib SYSTEM PUBLIC ${VEXLAR_GIFLIB_SOURCE})
target_compile_options(vexlar_giflib PRIVATE -w)
add_library(GIF::GIF ALIAS vexlar_giflib)
