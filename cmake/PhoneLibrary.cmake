# The three calls that the project's CMakeLists.txt files are made of.
#
#   phone_library(<name> [NOT_LOADED] SOURCES <file>... USES <library>... OPENS_LATE <library>...)
#       The shared library lib<name>.so, or a header-only one when it has no sources. Its public headers lie in
#       include/<name>/. USES names our libraries and imported targets (cmake/Dependencies.cmake). Logic and screen
#       libraries call each other in circles, so they are never linked to one another: they meet in the process.
#       NOT_LOADED keeps the library out of phoneapp. OPENS_LATE names imported libraries that it opens itself when
#       first needed (misc/LateLibrary.h): it sees their headers, and the name to open as <TARGET>_SONAME, such as
#       LIBCURL_SONAME for CURL::libcurl.
#
#   phone_program(<name> SOURCES <file>... USES <library>...)
#       A program in bin/. USES phone_process loads every library of the phone.
#
#   phone_test(<name> [NEEDS_SERVER] [TIMEOUT <seconds>] SOURCES <file>... USES <library>...)
#       The GoogleTest program testbin/test_<name>; CTest runs each case in a process of its own, under the label
#       <name>. NEEDS_SERVER marks cases that start an outside server program: a cross build does not run them.
#       TIMEOUT gives each case longer than the presets' common limit, for cases that must outlast a bound of time.

include(GoogleTest)

# Public headers are gathered per layer, so that a platform library cannot even see the layers above it.
set(PHONE_PLATFORM_INCLUDE ${PROJECT_BINARY_DIR}/include/platform)
set(PHONE_PRODUCT_INCLUDE ${PROJECT_BINARY_DIR}/include/product)
file(MAKE_DIRECTORY ${PHONE_PLATFORM_INCLUDE} ${PHONE_PRODUCT_INCLUDE})

add_library(platform_headers INTERFACE)
target_include_directories(platform_headers INTERFACE ${PROJECT_SOURCE_DIR}/lib ${PHONE_PLATFORM_INCLUDE})

add_library(product_headers INTERFACE)
target_include_directories(product_headers INTERFACE ${PHONE_PRODUCT_INCLUDE})
target_link_libraries(product_headers INTERFACE platform_headers)

add_library(phone_process INTERFACE)
target_link_libraries(phone_process INTERFACE product_headers)
target_link_options(phone_process INTERFACE LINKER:--no-as-needed LINKER:--export-dynamic)
# At start the loader looks up every symbol that a library takes from another, trying each loaded library in the
# order of the program's list until one has it; with some 140 libraries that costs the phone a third of its start.
# Most symbols come from Qt, the C and C++ runtimes, OpenSSL and the lowest platform libraries, so these go first
# (phone_library adds the platform ones). A sanitizer's runtime must stay at the head, so those builds keep the
# linker's order.
if(NOT PHONE_SANITIZERS)
    target_link_options(phone_process INTERFACE
        -lstdc++ $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:OpenSSL::Crypto> -l:libc.so.6 $<TARGET_FILE:Qt6::Widgets>
        $<TARGET_FILE:Qt6::Gui> -l:libm.so.6)
    # Then the libraries below Qt and OpenSSL whose symbols their neighbours look up most, which the loader would
    # otherwise reach only behind all of ours. They are found by the name the loader knows them by, as their versions
    # differ between the desktop and the phone; one that is missing just keeps its place.
    foreach(early IN ITEMS icuuc dbus-1 Qt6DBus systemd harfbuzz X11 png16 freetype ssl)
        file(GLOB found ${CMAKE_SYSROOT}/usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/lib${early}.so.[0-9]*
            ${CMAKE_SYSROOT}/lib/${CMAKE_LIBRARY_ARCHITECTURE}/lib${early}.so.[0-9]*)
        if(found)
            list(SORT found)
            list(GET found 0 found)
            target_link_options(phone_process INTERFACE ${found})
        endif()
    endforeach()
endif()

# All libraries and programs, without tests and benchmarks.
add_custom_target(product)

function(phone_add_folders)
    list(TRANSFORM ARGN APPEND /CMakeLists.txt OUTPUT_VARIABLE patterns)
    foreach(pattern IN LISTS patterns)
        file(GLOB lists CONFIGURE_DEPENDS ${pattern})
        foreach(list IN LISTS lists)
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

# Runs moc for a target that uses Qt.
function(_phone_use_moc target uses)
    if("Qt6::Widgets" IN_LIST uses)
        file(GLOB_RECURSE headers CONFIGURE_DEPENDS *.h)
        target_sources(${target} PRIVATE ${headers})
        set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    endif()
endfunction()

function(phone_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "NOT_LOADED" "" "SOURCES;USES;OPENS_LATE")

    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    if(folder MATCHES "^(app|platform/screens)/")
        set(headers product_headers)
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/include/${name} ${PHONE_PRODUCT_INCLUDE}/${name} SYMBOLIC)
    else()
        set(headers platform_headers)
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/include/${name} ${PHONE_PLATFORM_INCLUDE}/${name} SYMBOLIC)
    endif()

    if(NOT arg_SOURCES)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${headers})
        return()
    endif()

    add_library(${name} SHARED)
    _phone_bind_locally(${name})
    phone_add_sources(${name} 16 ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "" PHONE_HEADERS ${headers})
    target_include_directories(${name} PRIVATE src)
    target_link_libraries(${name} PUBLIC ${headers})
    foreach(used IN LISTS arg_USES)
        # Whether it is a peer is known only once every folder has been read.
        target_link_libraries(${name} PUBLIC
            $<$<NOT:$<STREQUAL:$<TARGET_PROPERTY:${used},PHONE_HEADERS>,product_headers>>:${used}>)
    endforeach()
    _phone_use_moc(${name} "${arg_USES}")
    foreach(late IN LISTS arg_OPENS_LATE)
        _phone_open_late(${name} ${late})
    endforeach()

    add_dependencies(product ${name})
    if(NOT arg_NOT_LOADED)
        target_link_libraries(phone_process INTERFACE ${name})
        if(folder MATCHES "^platform/" AND NOT folder MATCHES "^platform/screens/" AND NOT PHONE_SANITIZERS)
            target_link_options(phone_process INTERFACE $<TARGET_FILE:${name}>)
        endif()
    endif()
endfunction()

# At start the loader looks up every symbol that a library's code or tables name, even a library's own functions, which
# is most of the phone's start. A library's calls to its own functions and its tables of virtual functions are bound
# when it is linked instead, all but those that cmake/Interposable.list names: tests put their own definitions of some
# plain functions in the place of the library's (tests/phonesupport/include/phonesupport/Spy.h). mold cannot keep
# chosen functions open to that, so the GNU linker links the libraries. The three weak symbols that the compiler's
# start-up files name (for profiling and transactional memory) are never defined in the phone; the x86 linker settles
# them to nothing, where otherwise the loader would search every library for them. The programs are position
# independent (the compilers' default here), so a method's address taken in a program is its library's own, and Qt
# still finds a signal that a program connects by its address.
function(_phone_bind_locally target)
    target_link_options(${target} PRIVATE -fuse-ld=bfd LINKER:-O1 LINKER:-Bsymbolic-functions
        LINKER:--dynamic-list-data LINKER:--dynamic-list=${PROJECT_SOURCE_DIR}/cmake/Interposable.list)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/Interposable.list)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$")
        target_link_options(${target} PRIVATE LINKER:-z,nodynamic-undefined-weak)
    endif()
endfunction()

# The name that the loader knows a library's file by, read from the file.
function(_phone_soname file out)
    find_program(PHONE_READELF NAMES ${CMAKE_READELF} readelf REQUIRED)
    execute_process(COMMAND ${PHONE_READELF} -d ${file} OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
    if(failed OR NOT dynamic MATCHES "Library soname: \\[([^]]+)\\]")
        message(FATAL_ERROR "cannot read the soname of ${file}")
    endif()
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

function(_phone_open_late target late)
    get_target_property(type ${late} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        # As pkg-config gives it: the library itself first, then what it needs.
        get_target_property(files ${late} INTERFACE_LINK_LIBRARIES)
        list(GET files 0 file)
    else()
        get_target_property(file ${late} LOCATION)
    endif()
    _phone_soname(${file} soname)
    string(REGEX REPLACE ".*::" "" prefix ${late})
    string(TOUPPER ${prefix} prefix)
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:${late},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} PRIVATE ${prefix}_SONAME="${soname}")
endfunction()

function(phone_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_executable(${name})
    phone_add_sources(${name} 16 ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE platform_headers ${arg_USES})
    _phone_use_moc(${name} "${arg_USES}")
    add_dependencies(product ${name})
endfunction()

function(phone_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "NEEDS_SERVER" "TIMEOUT" "SOURCES;USES")
    add_executable(test_${name})
    phone_add_sources(test_${name} 6 ${arg_SOURCES})
    set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/testbin)
    target_link_libraries(test_${name} PRIVATE product_headers ${arg_USES} GTest::gmock GTest::gtest_main)
    set(properties LABELS ${name})
    if(arg_TIMEOUT)
        list(APPEND properties TIMEOUT ${arg_TIMEOUT})
    endif()
    if(NOT (arg_NEEDS_SERVER AND CMAKE_CROSSCOMPILING))
        gtest_discover_tests(test_${name} TEST_PREFIX ${name}. NO_PRETTY_VALUES
            DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 PROPERTIES ${properties})
    endif()
endfunction()
