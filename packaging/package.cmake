# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build folder makes vendoria_VERSION_ARCH.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vendoria)
set(CPACK_PACKAGE_VENDOR Tavrenko)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tavrenko <contato@tavrenko.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "http://www.tavrenko.example/")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "lemonade stand business game (in Brazilian Portuguese)")
# The summary above is the synopsis line; this is the extended description under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Run a lemonade and snack stand for 60, 90 or 120 days: buy supplies at
drifting prices, make lemonade, set your prices and hire staff, against the
weather, the market news and the bank balance, for a place in the five-entry
high-score table. Every text of the game is in Brazilian Portuguese.
.
Administre uma barraca de limonada e salgadinhos por 60, 90 ou 120 dias:
compre insumos a preços que variam, faça limonada, defina seus preços e
contrate funcionários, contra o tempo, as notícias do mercado e o saldo no
banco, por um lugar entre os cinco melhores resultados.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; Qt's window-system plugins are loaded, not linked,
# and its Portuguese texts are data, so those two are named here. Without the texts the
# message boxes read Yes/No/Cancel in a game that is Portuguese throughout: a dependency.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Folders made by the install get the usual modes whatever the packager's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
