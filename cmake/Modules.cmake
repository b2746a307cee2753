# Every file below the current folder that matches one of the patterns.
function(zolvani_glob result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Makes the current folder a static library named after it.
#
#   PLAIN      holds no QObject, and is optimised in every build type
#   QML <Name> is also the QML module Zolvani.<Name>
#   USES ...   the folders and libraries that it builds on
function(zolvani_module)
    cmake_parse_arguments(PARSE_ARGV 0 arg "PLAIN" "QML" "USES")
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME name)
    zolvani_glob(sources *.cpp *.h)
    list(REMOVE_ITEM sources main.cpp)

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_USES})
    if(arg_PLAIN)
        target_compile_options(${name} PRIVATE -O2)
    else()
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
        # CMake runs moc again for the headers that it has met, but not for one that the glob has newly found.
        if(NOT "${sources}" STREQUAL "${${name}_MOC_SOURCES}")
            set(${name}_MOC_SOURCES "${sources}" CACHE INTERNAL "")
            file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
        endif()
    endif()
    if(arg_QML)
        zolvani_qml_module(${name} ${arg_QML} "${sources}")
    endif()
endfunction()

function(zolvani_qml_module target module sources)
    zolvani_glob(views *.qml)
    foreach(view IN LISTS views)
        file(STRINGS ${view} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${view} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    # The generated type registration includes each header by its bare name.
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        list(APPEND folders ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    endforeach()
    list(REMOVE_DUPLICATES folders)
    target_include_directories(${target} PRIVATE ${folders})

    target_link_libraries(${target} PUBLIC Qt6::Quick)
    qt_add_qml_module(${target} URI Zolvani.${module} VERSION 1.0 RESOURCE_PREFIX /qml QML_FILES ${views}
                      NO_CACHEGEN NO_LINT NO_IMPORT_SCAN)
    set_property(GLOBAL APPEND PROPERTY ZOLVANI_QML_PLUGINS ${target}plugin)
endfunction()

# Links every QML module defined so far into a program, and imports their static plugins.
function(zolvani_link_qml target scope)
    get_property(plugins GLOBAL PROPERTY ZOLVANI_QML_PLUGINS)
    target_link_libraries(${target} ${scope} ${plugins})
endfunction()

# Adds each folder below the current one that has a build file.
function(zolvani_add_folders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
