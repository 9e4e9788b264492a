# Each logic subsystem is one static library built from every source file of its folder.
# Logic libraries link Qt6::Core only; widgets live in src/ui.
function(dunmo_logic_library name)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_DEPENDS})
endfunction()

# One test executable per folder of tests/, every *.cpp in it, run through CTest.
# GUI suites (widget tests, offscreen) get a main that owns a QApplication.
function(dunmo_test_suite name)
    cmake_parse_arguments(ARG "GUI" "" "DEPENDS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(ARG_GUI)
        list(APPEND sources ${PROJECT_SOURCE_DIR}/tests/support_main/guitestmain.cpp)
    else()
        list(APPEND sources ${PROJECT_SOURCE_DIR}/tests/support_main/testmain.cpp)
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE dunmo_testsupport ${ARG_DEPENDS} GTest::gtest GTest::gmock)
    if(ARG_GUI)
        target_link_libraries(${name} PRIVATE Qt6::Widgets Qt6::Test)
    endif()
    target_compile_definitions(${name} PRIVATE DUNMO_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
