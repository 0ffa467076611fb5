# Our files are small and their headers are not, so the sources of one folder are compiled in batches: that makes a
# cold build several times quicker. The price is that a file-local name must be unique within its folder.
# CMake's own unity builds write absolute paths, which would keep ccache from sharing results between checkouts.

option(PHONE_BATCHES "Compile the sources of a folder in batches" ON)

# Adds the sources to the target, at most <size> of them to a translation unit.
function(phone_add_sources target size)
    target_sources(${target} PRIVATE ${ARGN})
    if(NOT PHONE_BATCHES)
        return()
    endif()

    set(output ${PROJECT_BINARY_DIR}/batches)
    set(batches "")
    foreach(source IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH source)
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(GET folder FILENAME folder)
        if(NOT DEFINED count_${folder})
            set(count_${folder} 0)
        endif()
        math(EXPR number "${count_${folder}} / ${size}")
        math(EXPR count_${folder} "${count_${folder}} + 1")

        set(batch ${target}_${folder}_${number})
        list(APPEND batches ${batch})
        file(RELATIVE_PATH path ${output} ${source})
        string(APPEND text_${batch} "#include \"${path}\"\n")
    endforeach()

    set_source_files_properties(${ARGN} PROPERTIES HEADER_FILE_ONLY ON)
    list(REMOVE_DUPLICATES batches)
    foreach(batch IN LISTS batches)
        file(CONFIGURE OUTPUT ${output}/${batch}.cpp CONTENT "${text_${batch}}")
        target_sources(${target} PRIVATE ${output}/${batch}.cpp)
    endforeach()
    # g++ takes an included source for a header, and would object to its file-local types.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()
