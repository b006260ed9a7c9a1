# Third-party libraries; all of them are Debian packages.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image librsvg-2.0 cairo pangocairo pugixml openal alsa stb libcurl)
pkg_check_modules(SERVER_LIBRARIES REQUIRED IMPORTED_TARGET sqlite3 cpp-httplib glib-2.0)
