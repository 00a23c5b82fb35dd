# Everything here comes from the packages in scripts/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(GTest REQUIRED)
find_package(Gettext REQUIRED)
pkg_check_modules(cairo REQUIRED IMPORTED_TARGET cairo pangocairo)
pkg_check_modules(gtk REQUIRED IMPORTED_TARGET gtk+-3.0 atk)
pkg_check_modules(jsoncpp REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(lcms2 REQUIRED IMPORTED_TARGET lcms2)
pkg_check_modules(libdeflate REQUIRED IMPORTED_TARGET libdeflate)
pkg_check_modules(xtest REQUIRED IMPORTED_TARGET x11 xtst)

# The plug-in records every library that it is linked with (see ViruviZuzevi/), so nothing is named that no one uses.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS richtext html xml core base)
add_library(wx::wx INTERFACE IMPORTED)
target_include_directories(wx::wx INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(wx::wx INTERFACE ${wxWidgets_DEFINITIONS})
target_link_libraries(wx::wx INTERFACE ${wxWidgets_LIBRARIES} Threads::Threads)
