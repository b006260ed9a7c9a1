# The kinds of target that the project is made of.

set(QELVARN_PRECOMPILED
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <numbers> <optional>
    <set> <span> <string> <string_view> <typeindex> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>)

# One precompiled header serves all layers.
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt glm::glm)
target_include_directories(precompiled PUBLIC src tools)
target_precompile_headers(precompiled PRIVATE ${QELVARN_PRECOMPILED})

# With CMAKE_UNITY_BUILD each folder is compiled as one file, which is several times faster: most of the time goes into
# instantiating the same standard templates. File-local names must therefore differ within a folder.
function(qelvarn_group_by_folder target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    foreach(source ${ARGN})
        cmake_path(ABSOLUTE_PATH source OUTPUT_VARIABLE folder)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        cmake_path(GET folder PARENT_PATH folder)
        string(REPLACE "/" "_" group ${folder})
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()

# A layer is all sources in its folders but main.cpp. It is an object library, so that components which only content
# names are still linked in. LIBRARIES are its own affair; other layers do not see their headers.
function(qelvarn_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "FOLDERS;USES;LIBRARIES")
    list(JOIN LAYER_FOLDERS "," folders)
    set_property(GLOBAL APPEND PROPERTY QELVARN_LAYERS ${folders})

    list(TRANSFORM LAYER_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${LAYER_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} OBJECT ${sources})
    qelvarn_group_by_folder(${name} ${sources})
    target_sources(${name} INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
    target_link_libraries(${name} PUBLIC precompiled ${LAYER_USES} PRIVATE ${LAYER_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

function(qelvarn_program name main layer)
    add_executable(${name} ${main})
    set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
    target_link_libraries(${name} PRIVATE ${layer})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# Fails the build when a file includes a header of a layer that was declared after its own.
function(qelvarn_check_includes)
    get_property(layers GLOBAL PROPERTY QELVARN_LAYERS)
    add_custom_target(check-includes ALL
        COMMAND cmake/check-includes ${layers}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        VERBATIM)
endfunction()
