# The kinds of target. Each takes the sources that lie in its folder and the libraries it is given.

set(standard_headers <algorithm> <array> <functional> <map> <memory> <optional> <set> <span>
    <stdexcept> <string> <unordered_map> <variant> <vector>)
set(core_headers ${standard_headers} <QDate> <QDir> <QFile> <QFileInfo> <QHash> <QLocale> <QString> <QStringList>)
set(widget_headers ${core_headers} <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QGroupBox> <QHeaderView>
    <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QPainter> <QPlainTextEdit> <QPointer> <QProgressBar>
    <QPushButton> <QRadioButton> <QStyledItemDelegate> <QTabWidget> <QTableView> <QTimer>)

function(duzo_precompile name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINKS")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

duzo_precompile(pch_core HEADERS ${core_headers} LINKS Qt6::Core)
duzo_precompile(pch_widgets HEADERS ${widget_headers} LINKS Qt6::Widgets)
duzo_precompile(pch_tests HEADERS ${widget_headers} <gmock/gmock.h> <gtest/gtest.h> LINKS Qt6::Widgets GTest::gmock)

# Of a facility that each system provides in its own way, X_unix.cpp or X_win.cpp is built beside X.cpp.
if(WIN32)
    set(other_system_sources "_unix\\.cpp$")
else()
    set(other_system_sources "_win\\.cpp$")
endif()

function(duzo_add_folder target folder pch)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX ${other_system_sources})
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${target} REUSE_FROM ${pch})
endfunction()

# A library without widgets: duzo_library(billing core)
function(duzo_library name)
    add_library(${name})
    duzo_add_folder(${name} ${CMAKE_CURRENT_SOURCE_DIR} pch_core)
    target_link_libraries(${name} PUBLIC Qt6::Core ${ARGN})
endfunction()

# A library with widgets, from this folder or one below: duzo_widget_library(widgets . values)
function(duzo_widget_library name folder)
    add_library(${name})
    duzo_add_folder(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${folder} pch_widgets)
    target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARGN})
endfunction()

# A subject's two storeys: its rules, and its windows/ as <name>_windows.
# duzo_subject(billing RULES scheduling WINDOWS paper_windows)
function(duzo_subject name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "RULES;WINDOWS")
    duzo_library(${name} core ${arg_RULES})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/windows)
        duzo_widget_library(${name}_windows windows ${name} core_windows ${arg_WINDOWS})
        set_property(GLOBAL APPEND PROPERTY DUZO_SUBJECT_WINDOWS ${name}_windows)
    endif()
endfunction()

# A program: duzo_program(Shrinker widgets sql). A deliverable describes itself, and on Windows then carries
# the program's icon and a version resource; one with windows of its own and nothing to say on a console is
# WINDOWED: duzo_program(Shrinker shrinker_windows WINDOWED DESCRIPTION "...")
function(duzo_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WINDOWED" "DESCRIPTION" "")
    add_executable(${name})
    duzo_add_folder(${name} ${CMAKE_CURRENT_SOURCE_DIR} pch_widgets)
    target_link_libraries(${name} PRIVATE Qt6::Widgets ${arg_UNPARSED_ARGUMENTS})
    # Qt's own entry point would rename main() by a definition that the shared precompiled headers lack;
    # MinGW's start-up calls main() of a windowed program as it is.
    if(arg_WINDOWED)
        set_target_properties(${name} PROPERTIES WIN32_EXECUTABLE ON qt_no_entrypoint ON)
    endif()
    if(WIN32 AND arg_DESCRIPTION)
        # The file's name is known once the folder has set it, so the resource is written at generation.
        set(file $<TARGET_FILE_NAME:${name}>)
        set(base $<TARGET_FILE_BASE_NAME:${name}>)
        set(description ${arg_DESCRIPTION})
        set(icon ${PROJECT_SOURCE_DIR}/packaging/kestros-duzo.ico)
        configure_file(${PROJECT_SOURCE_DIR}/cmake/program.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc.in @ONLY)
        file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc INPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc.in)
        target_sources(${name} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc)
    endif()
endfunction()

# The tests of one folder, as <folder>_tests and labelled <folder>: duzo_tests(harness)
include(GoogleTest)
function(duzo_tests)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    add_executable(${folder}_tests)
    duzo_add_folder(${folder}_tests ${CMAKE_CURRENT_SOURCE_DIR} pch_tests)
    target_link_libraries(${folder}_tests PRIVATE test_main ${ARGN})
    # Tests spend their time in the libraries; optimising them only slows the build.
    set_property(TARGET ${folder}_tests APPEND PROPERTY COMPILE_OPTIONS -O0)
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${folder})
endfunction()
set_property(TARGET pch_tests APPEND PROPERTY COMPILE_OPTIONS -O0)

# Adds every folder below this one that has a CMakeLists.txt, but for those named.
function(duzo_subdirectories)
    file(GLOB lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        if(NOT folder IN_LIST ARGN)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()
