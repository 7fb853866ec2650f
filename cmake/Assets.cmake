# Everything that the programs read at run time lies in "assets" beside them.
set(ASSET_FOLDER ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/assets)

function(copy_asset source relative)
    add_custom_command(OUTPUT ${ASSET_FOLDER}/${relative} DEPENDS ${source}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ASSET_FOLDER}/${relative} COMMENT "Copying ${relative}")
    set(ASSET_FILES ${ASSET_FILES} ${ASSET_FOLDER}/${relative} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE documents CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/assets/*)
foreach(document ${documents})
    copy_asset(${CMAKE_SOURCE_DIR}/assets/${document} ${document})
endforeach()

foreach(font Roboto-Regular Roboto-Medium Roboto-Bold Roboto-Black)
    find_file(${font}_FILE ${font}.ttf REQUIRED
        PATHS /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF /usr/share/fonts/TTF /usr/share/fonts/google-roboto)
    copy_asset(${${font}_FILE} fonts/${font}.ttf)
endforeach()

add_custom_target(assets ALL DEPENDS ${ASSET_FILES})
