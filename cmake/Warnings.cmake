# Every target links colvane_warnings; the sanitizer switch is a cache option so that
# the test build can live in a second build directory.
add_library(colvane_warnings INTERFACE)
target_compile_options(colvane_warnings INTERFACE -Wall -Wextra -Werror)
target_compile_definitions(colvane_warnings INTERFACE
    QT_RESTRICTED_CAST_FROM_ASCII QT_USE_QSTRINGBUILDER QT_NO_FOREACH)

option(COLVANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(COLVANE_SANITIZE)
    set(_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_compile_options(${_san})
    add_link_options(${_san})
endif()
