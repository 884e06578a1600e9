# One static library per folder under src/. Every library exports src/ as its include root,
# so an include that crosses folders names the folder ("core/ColorList.h").
function(colvane_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE colvane_warnings)
endfunction()
