# How a folder becomes a target. Sources are found by folder, so a new file needs no entry in a list.

# orvane_sources(<variable> <folder>...): the sources in and below the folders.
function(orvane_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# orvane_precompiled_header(<target> <header>...): a target that only holds a header for others to reuse.
function(orvane_precompiled_header target)
    file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp)
    target_link_libraries(${target} PRIVATE wx::wx)
    target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()

set(ORVANE_COMMON_HEADERS
    <wx/wx.h> <wx/dcbuffer.h> <wx/filename.h> <wx/graphics.h> <wx/listbase.h> <wx/weakref.h>
    <algorithm> <array> <atomic> <chrono> <condition_variable> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <ranges> <set> <span> <sstream> <string> <thread> <variant> <vector>)
orvane_precompiled_header(toolkit-header ${ORVANE_COMMON_HEADERS})

# orvane_use_toolkit(<target>): wxWidgets and its precompiled header.
function(orvane_use_toolkit target)
    target_link_libraries(${target} PUBLIC wx::wx)
    target_precompile_headers(${target} REUSE_FROM toolkit-header)
endfunction()

# Everything that the application loads or starts at run time; tests and benchmarks depend on it too.
add_custom_target(application ALL)

# orvane_companion(<target> SIBLING|BUNDLE|PROGRAM [source...]): something that stands beside the plug-in,
# from the given sources or else those of the current folder. The shell loads every SIBLING at start;
# a BUNDLE is loaded, and a PROGRAM started, by whoever needs it.
function(orvane_companion target kind)
    set(sources ${ARGN})
    if(NOT sources)
        orvane_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    if(kind STREQUAL PROGRAM)
        add_executable(${target} ${sources})
    else()
        add_library(${target} MODULE ${sources})
        set(folder $<IF:$<STREQUAL:${kind},SIBLING>,${ORVANE_SIBLING_DIR},${ORVANE_PLUGIN_DIR}>)
        set_target_properties(${target} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${folder})
    endif()
    target_link_libraries(${target} PRIVATE orvane-sdk)
    orvane_use_toolkit(${target})
    add_dependencies(application ${target})
endfunction()
