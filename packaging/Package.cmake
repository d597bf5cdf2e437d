# The Debian package (./run --package): CPack's DEB generator over the install rules above,
# installed below /usr. dpkg-shlibdeps finds the libraries the programs need.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvask)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kelvask developers")
set(CPACK_PACKAGE_CONTACT "Kelvask developers <kelvask@users.noreply.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "charts and tables of a 5-of-35 lottery draw history")
# No double quotes in the text: CPack would break it at the blanks.
set(CPACK_PACKAGE_DESCRIPTION
    "Kelvask analyses the history of the 5-of-35 lottery game Cash 5 and draws
its findings as bar charts, line graphs, tables and coloured text in fixed
640 x 480 windows: frequencies, regression trends, conjunctions, an overdue
rating, a pattern field, skipping habits, a frequency chart to any date, a
trend graph from any date, and random number sets. It also enters each new
draw and corrects old ones.

The command kelvask-tool exports, imports and pictures the stored history
from a terminal.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # kelvask_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KELVASK_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# A package holds the installed files only: no source package of the working tree.
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
