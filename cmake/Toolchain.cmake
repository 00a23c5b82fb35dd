# Compiler, linker and the layout of the build folder.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

# Programs find everything else relative to themselves; see <orvane/framework/Installation.h>.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(ORVANE_PLUGIN_DIR ${PROJECT_BINARY_DIR}/lib/orvane)
set(ORVANE_SIBLING_DIR ${ORVANE_PLUGIN_DIR}/siblings)
set(ORVANE_DATA_DIR ${PROJECT_BINARY_DIR}/share/orvane)

# There is no build type, and so no NDEBUG: assertions stay on.
add_compile_options(-Wall -Wextra -Werror -g1 -fPIC -fno-semantic-interposition -pipe -pthread)
add_link_options(-fuse-ld=lld LINKER:--no-undefined)
# A program or library records only the libraries whose names it uses, so that a start maps no more than it
# needs, with the sanitizers too (whose driver would otherwise record every library named). The reference of the
# start-up benchmark is left linked as the toolchain links it.
add_link_options($<$<NOT:$<STREQUAL:$<TARGET_PROPERTY:NAME>,empty-frame>>:LINKER:--as-needed>)
# Our libraries call their own functions directly rather than through the dynamic linker, which makes
# loading them cheaper. What they export stays exported.
set(is_library $<OR:$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>,$<STREQUAL:$<TARGET_PROPERTY:TYPE>,MODULE_LIBRARY>>)
add_link_options($<${is_library}:-Wl,-Bsymbolic-functions>)
if(ORVANE_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined)
    add_compile_options(-O0 -fno-omit-frame-pointer ${sanitizers})
    add_link_options(${sanitizers})
    add_library(sanitizer-options OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerOptions.cpp)
    link_libraries($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:sanitizer-options>>)
else()
    add_compile_options(-O2)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With these settings, checkouts in different folders share their results.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fpch-preprocess>)
endif()
