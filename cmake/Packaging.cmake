# cpack -G DEB in the build directory makes cramdeck_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME cramdeck)
set(CPACK_PACKAGE_VENDOR "The Cramdeck developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "flash-card trainer for quizzes written by a teacher")
set(CPACK_PACKAGE_DESCRIPTION "A teacher or parent writes quizzes of rich-text flash cards, and \
students drill on them, with typed answers graded, wrong cards repeated, mistakes tracked \
per student and a results report.")
set(CPACK_PACKAGE_CONTACT "The Cramdeck developers <cramdeck@cramdeck.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries the programs link against come from dpkg-shlibdeps; the SVG
# image and icon plugins are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libreoffice-writer")

include(CPack)
