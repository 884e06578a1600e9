# Installation tree, desktop integration and the Debian package (cpack -G DEB).
include(GNUInstallDirs)

set(COLVANE_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
# One reverse-DNS ID names the desktop entry, the AppStream component and the program to the
# desktop portals (appstream 1.0 wants it in lower case).
set(COLVANE_APPSTREAM_ID ${COLVANE_APP_ID})
# The companion library is private to the program, so it stays out of the shared library
# directory; the executable's run path points at it. Debian's place for it is the
# architecture's folder, whatever the prefix (and there ldconfig has nothing to do, so the
# package needs no maintainer scripts).
if(CMAKE_LIBRARY_ARCHITECTURE)
    set(COLVANE_PRIVATE_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/colvane)
else()
    set(COLVANE_PRIVATE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/colvane)
endif()

install(TARGETS colvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS KVline colvane-fetch colvane-pipewire colvane-screencopy LIBRARY DESTINATION ${COLVANE_PRIVATE_LIBDIR})
# They need nothing beyond the system's libraries; Qt's project setup would give them a run
# path.
set_target_properties(KVline colvane-fetch colvane-pipewire colvane-screencopy PROPERTIES
    INSTALL_RPATH "")

# The program asks for the library by bare name. QLibrary calls dlopen from libQt6Core, and
# glibc then honours only DT_RPATH (not DT_RUNPATH) of the executable, so the linker must
# write the old tag. The build tree gets the same relative path (it finds its library
# beside the program first): a build path padded for the install would hold empty
# entries, which glibc reads as the working directory.
file(RELATIVE_PATH colvane_bin_to_lib /${CMAKE_INSTALL_BINDIR} /${COLVANE_PRIVATE_LIBDIR})
set_target_properties(colvane PROPERTIES
    INSTALL_RPATH "$ORIGIN/${colvane_bin_to_lib}" BUILD_WITH_INSTALL_RPATH ON)
target_link_options(colvane PRIVATE LINKER:--disable-new-dtags)

install(FILES ${COLVANE_PACKAGING_DIR}/${COLVANE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${COLVANE_PACKAGING_DIR}/colvane.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME ${COLVANE_APPSTREAM_ID}.metainfo.xml)
install(FILES ${COLVANE_PACKAGING_DIR}/icons/colvane.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 32 48 64 128 256)
    install(FILES ${COLVANE_PACKAGING_DIR}/icons/colvane-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME colvane.png)
endforeach()

# What Debian asks of every package: the copyright in the machine-readable format, the
# changelog and a manual page, both compressed without a time stamp so that a rebuild
# gives the same bytes. The version makes this a native package, whose changelog is
# changelog.gz (changelog.Debian.gz belongs to packages with a Debian revision).
file(STRINGS ${COLVANE_PACKAGING_DIR}/changelog colvane_changelog_top LIMIT_COUNT 1)
if(NOT colvane_changelog_top MATCHES "^colvane \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog does not start with an entry for ${PROJECT_VERSION}")
endif()
# Made when configuring, so that an install after building only the program finds them;
# an edit of either source configures again.
set(colvane_docs ${CMAKE_BINARY_DIR}/packaging)
configure_file(${COLVANE_PACKAGING_DIR}/colvane.1.in ${colvane_docs}/colvane.1 @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${COLVANE_PACKAGING_DIR}/changelog)
foreach(doc ${COLVANE_PACKAGING_DIR}/changelog ${colvane_docs}/colvane.1)
    get_filename_component(name ${doc} NAME)
    execute_process(COMMAND gzip -n -9 -c ${doc} OUTPUT_FILE ${colvane_docs}/${name}.gz
                    RESULT_VARIABLE gzip_result)
    if(NOT gzip_result EQUAL 0)
        message(FATAL_ERROR "gzip could not compress ${doc}")
    endif()
endforeach()
# Named after the package, not the project.
install(FILES ${COLVANE_PACKAGING_DIR}/copyright ${colvane_docs}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/colvane)
install(FILES ${colvane_docs}/colvane.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_PACKAGE_NAME colvane)
# All four parts: CPack's default keeps only three.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kevra")
set(CPACK_PACKAGE_CONTACT "Colvane developers <${COLVANE_SUPPORT_MAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "screen colour picker (Kevra屏幕取色精灵)")
set(CPACK_PACKAGE_DESCRIPTION [[
Colvane shows the colour of the pixel under the mouse pointer, its coordinates
and a magnified view around it, and writes the colour in one of six formats
(RGB, HTML, HSL, HEX, Delphi, HSV). A hot key or a drag captures colours into
a list that can be saved to a file. On Wayland desktops it picks from a frozen
screen taken through the desktop portal (colvane --pick, or a menu command).]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the Qt and xcb libraries the program links; what it loads by other
# means is named here: LittleCMS, loaded with the first colour conversion; a font with the glyphs of the Chinese captions and of the Japanese,
# Korean and Traditional Chinese catalogues (each of the three has kana, Hangul and both Han
# forms); Qt's Wayland platform,
# without which Qt falls back to XWayland and sees no other program's pixels; the desktop
# portal that takes the screenshots there, with the back ends of the common desktops.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "liblcms2-2, fonts-wqy-microhei | fonts-wqy-zenhei | fonts-noto-cjk, qt6-wayland, xdg-desktop-portal")
# Links open through xdg-open when no desktop environment answers.
# Qt's own dialogs in the program's languages come from Qt's catalogues.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "xdg-utils, xdg-desktop-portal-gnome | xdg-desktop-portal-kde | xdg-desktop-portal-wlr, qt6-translations-l10n")
# cpack installs what is built; it does not build the whole tree first, which the package
# test would otherwise do in the middle of a test run. `make package` builds beforehand.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)

if(BUILD_TESTING)
    add_test(NAME desktop_entry_validates
             COMMAND desktop-file-validate ${COLVANE_PACKAGING_DIR}/${COLVANE_APP_ID}.desktop)
    add_test(NAME metainfo_validates
             COMMAND appstreamcli validate --no-net --pedantic
                     ${COLVANE_PACKAGING_DIR}/colvane.metainfo.xml)
    set_tests_properties(desktop_entry_validates metainfo_validates PROPERTIES LABELS e2e)
    if(TARGET tst_e2e_package)
        target_compile_definitions(tst_e2e_package PRIVATE
            COLVANE_BUILD_DIR="${CMAKE_BINARY_DIR}"
            COLVANE_CPACK="${CMAKE_CPACK_COMMAND}"
            COLVANE_VERSION="${PROJECT_VERSION}"
            COLVANE_CAPTION_VERSION="${COLVANE_FILE_VERSION}"
            COLVANE_APPSTREAM_ID="${COLVANE_APPSTREAM_ID}"
            COLVANE_APP_ID="${COLVANE_APP_ID}"
            COLVANE_PRIVATE_LIBDIR="${COLVANE_PRIVATE_LIBDIR}")
    endif()
endif()
