# A precompiled header holds only other people's headers, so that it never changes and every checkout shares it.
set(COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <span> <string> <unordered_map> <unordered_set> <utility> <variant> <vector> <fmt/core.h>
    <glm/geometric.hpp> <glm/mat4x4.hpp> <glm/ext/quaternion_float.hpp>)

function(add_precompiled_header name optimisation)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
    target_compile_options(${name} PRIVATE ${optimisation})
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS} ${ARGN})
endfunction()

add_precompiled_header(pch_HOT ${HOT})
add_precompiled_header(pch_WARM ${WARM})
add_precompiled_header(pch_COLD ${COLD} <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(pch_COLD PRIVATE GTest::gmock)

# Gives a target every source under `folder`, compiled as HOT, WARM or COLD code.
function(compile_folder target folder heat)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_compile_options(${target} PRIVATE ${${heat}})
    target_link_libraries(${target} PRIVATE fmt::fmt ${${target}_LIBRARIES})
    target_precompile_headers(${target} REUSE_FROM pch_${heat})
endfunction()

# The names of the folders directly under `parent` that hold sources.
function(list_source_folders result parent)
    file(GLOB_RECURSE folders CONFIGURE_DEPENDS RELATIVE ${parent} ${parent}/*.cpp)
    list(TRANSFORM folders REPLACE "/.*" "")
    list(REMOVE_DUPLICATES folders)
    set(${result} ${folders} PARENT_SCOPE)
endfunction()

# One library for a floor of src/, made of one target for each of its folders.
function(add_floor floor heat)
    cmake_parse_arguments(ARG "" "" "HOT_FOLDERS" ${ARGN})
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${floor}.cpp CONTENT "")
    add_library(${floor} STATIC ${CMAKE_BINARY_DIR}/${floor}.cpp)
    list_source_folders(folders ${CMAKE_SOURCE_DIR}/src/${floor})
    foreach(folder ${folders})
        set(folder_heat ${heat})
        if(folder IN_LIST ARG_HOT_FOLDERS)
            set(folder_heat HOT)
        endif()
        add_library(${floor}_${folder} OBJECT)
        compile_folder(${floor}_${folder} ${CMAKE_SOURCE_DIR}/src/${floor}/${folder} ${folder_heat})
        target_link_libraries(${floor} PRIVATE ${floor}_${folder})
    endforeach()
endfunction()
