# morvel_layer(NAME FOLDERS <folder>... [USES <target>...] [PRIVATE <target>...] [HEADERS <header>...])
#
# A static library of every source in FOLDERS. Its include directory holds links to those folders and to
# nothing else, so a file can include only its own layer and the layers that it USES.
function(morvel_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;USES;PRIVATE;HEADERS")
    set(include_root ${CMAKE_BINARY_DIR}/include/${name})
    add_library(${name} STATIC)
    foreach(folder IN LISTS layer_FOLDERS)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|/${folder}/tests/")
        target_sources(${name} PRIVATE ${sources})
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY ${include_root}/${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${include_root}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${name} PUBLIC ${include_root})
    target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_PRIVATE})
    if(layer_HEADERS)
        target_precompile_headers(${name} PRIVATE ${layer_HEADERS})
    endif()
endfunction()

# morvel_program(NAME FOLDER <target>...): the program made of the sources directly in FOLDER.
function(morvel_program name folder)
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# morvel_embed(TARGET PREFIX <pattern>...): the matching files, as Qt resources under :/PREFIX.
function(morvel_embed target prefix)
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/)
    file(GLOB files CONFIGURE_DEPENDS ${ARGN})
    qt_add_resources(${target} ${prefix} PREFIX /${prefix} BASE ${PROJECT_SOURCE_DIR} FILES ${files})
endfunction()
