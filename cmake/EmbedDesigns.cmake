# slidock_embed_designs(<target> <design file>...)
#
# Embeds stored designs (text files such as Demo.dfm) in <target>: a generated source registers
# each text under its file name (RegisterDesign in forms/DesignReader.h) before main runs. The
# generated code is an object library whose objects go straight into every link of the
# program, even when <target> is a static library, so that the linker never drops a design
# that nothing refers to by name.
function(slidock_embed_designs target)
    set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedDesignsGenerate.cmake)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_designs.cpp)
    set(inputs)
    foreach(file IN LISTS ARGN)
        get_filename_component(absolute ${file} ABSOLUTE)
        list(APPEND inputs ${absolute})
    endforeach()
    string(REPLACE ";" "|" joined "${inputs}")
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DINPUTS=${joined}
                -P ${script}
        DEPENDS ${inputs} ${script}
        COMMENT "Embedding the stored designs of ${target}"
        VERBATIM)
    add_library(${target}_designs OBJECT ${output})
    target_link_libraries(${target}_designs PRIVATE Slidock::forms)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
        target_sources(${target} INTERFACE $<TARGET_OBJECTS:${target}_designs>)
    else()
        target_sources(${target} PRIVATE $<TARGET_OBJECTS:${target}_designs>)
    endif()
endfunction()
