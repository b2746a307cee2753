# Artwork, fonts and texts are baked into share/zolvani, beside the folder of the programs that read them.

set(ZOLVANI_ART ${PROJECT_SOURCE_DIR}/art)
set(ZOLVANI_SHARE ${PROJECT_BINARY_DIR}/share/zolvani)
set(ZOLVANI_ART_SETS ${ZOLVANI_ART}/node_modules/.package-lock.json)

find_program(NPM npm REQUIRED)
add_custom_command(OUTPUT ${ZOLVANI_ART_SETS}
                   COMMAND ${NPM} ci --ignore-scripts --prefer-offline --no-audit --no-fund --loglevel=error
                   DEPENDS ${ZOLVANI_ART}/package-lock.json
                   WORKING_DIRECTORY ${ZOLVANI_ART}
                   COMMENT "Fetching the picture sets and fonts")
add_custom_target(art_sets DEPENDS ${ZOLVANI_ART_SETS})

# Builds a target before every program that links the library, except the programs that bake.
function(zolvani_needed_by library target)
    add_library(needs_${target} INTERFACE)
    add_dependencies(needs_${target} ${target})
    set(is_program $<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>)
    set(bakes $<BOOL:$<TARGET_PROPERTY:ZOLVANI_BAKES>>)
    target_link_libraries(${library} INTERFACE $<$<AND:${is_program},$<NOT:${bakes}>>:needs_${target}>)
endfunction()

# Compiles the given id-based translation files for the programs that link the library.
function(zolvani_compile_texts)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "FOR" "")
    file(MAKE_DIRECTORY ${ZOLVANI_SHARE}/texts)
    foreach(source IN LISTS arg_UNPARSED_ARGUMENTS)
        cmake_path(GET source STEM name)
        set(compiled ${ZOLVANI_SHARE}/texts/${name}.qm)
        add_custom_command(OUTPUT ${compiled} DEPENDS ${source}
                           COMMAND Qt6::lrelease -silent -idbased ${source} -qm ${compiled})
        list(APPEND outputs ${compiled})
    endforeach()
    add_custom_target(art_texts DEPENDS ${outputs})
    zolvani_needed_by(${arg_FOR} art_texts)
endfunction()

# Makes the generators of the current folder a program, bake_<folder>, and bakes manifests with it. Each family of
# generators is a program of its own, so that changing one does not bake the others' pictures again.
#
#   MANIFESTS ...  names in art/manifests; each becomes the target art_<name>
#   FOR <library>  the programs that link this library need the pictures
#   USES ...       the libraries that the generators call
#   AFTER ...      manifests whose pictures the generators read
function(zolvani_bake)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "FOR" "MANIFESTS;USES;AFTER")
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(program bake_${folder})
    zolvani_glob(sources *.cpp)
    add_executable(${program} ${sources})
    set_target_properties(${program} PROPERTIES ZOLVANI_BAKES ON)
    target_link_libraries(${program} PRIVATE bake_main bake ${arg_USES})

    set(stamps ${PROJECT_BINARY_DIR}/baked)
    list(TRANSFORM arg_AFTER PREPEND art_ OUTPUT_VARIABLE earlier_targets)
    list(TRANSFORM arg_AFTER PREPEND ${stamps}/ OUTPUT_VARIABLE earlier_stamps)
    foreach(name IN LISTS arg_MANIFESTS)
        set(manifest ${ZOLVANI_ART}/manifests/${name}.txt)
        add_custom_command(OUTPUT ${stamps}/${name} DEPFILE ${stamps}/${name}.d
                           COMMAND ${program} ${manifest} ${ZOLVANI_SHARE}/${name} ${stamps}/${name}
                           DEPENDS ${program} ${manifest} ${ZOLVANI_ART}/package-lock.json ${earlier_stamps}
                           WORKING_DIRECTORY ${ZOLVANI_ART}
                           COMMENT "Baking ${name}")
        add_custom_target(art_${name} DEPENDS ${stamps}/${name})
        add_dependencies(art_${name} art_sets ${earlier_targets})
        zolvani_needed_by(${arg_FOR} art_${name})
    endforeach()
endfunction()
