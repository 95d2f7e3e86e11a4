# The browser build's third-party libraries. SQLite and FreeType are compiled once from the npm packages'
# sources into a prefix inside the build folder; nlohmann's JSON is Debian's header-only package, seen
# through a folder of its own so that the host's /usr/include (glibc's headers) stays out of the wasm build.
set(YUKI_WEB_PREFIX ${CMAKE_BINARY_DIR}/prefix)
set(YUKI_WEB_DEPS_BUILD ${CMAKE_BINARY_DIR}/web-deps)
set(lock ${CMAKE_SOURCE_DIR}/package-lock.json)
# The page is downloaded, so everything in it, the libraries too, is optimised for size, across
# translation units at link time.
set(YUKI_WEB_SIZE_FLAGS -Oz -flto)
# They are built again when the lock, their build or these flags change.
file(GLOB depsBuild ${CMAKE_SOURCE_DIR}/cmake/web-deps/*)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${lock} ${depsBuild})
file(SHA256 ${lock} lockHash)
foreach(file IN LISTS depsBuild)
  file(SHA256 ${file} fileHash)
  string(APPEND lockHash ${fileHash})
endforeach()
string(SHA256 lockHash "${lockHash}${YUKI_WEB_SIZE_FLAGS}")
list(JOIN YUKI_WEB_SIZE_FLAGS " " sizeFlags)
if(NOT EXISTS ${YUKI_WEB_PREFIX}/lock.sha256 OR NOT "${lockHash}" STREQUAL "$CACHE{YUKI_WEB_DEPS_LOCK}")
  message(STATUS "Building SQLite and FreeType for the browser")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${CMAKE_SOURCE_DIR}/cmake/web-deps -B ${YUKI_WEB_DEPS_BUILD} -G Ninja
            -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE} -DCMAKE_BUILD_TYPE=Release
            -DCMAKE_INSTALL_PREFIX=${YUKI_WEB_PREFIX} "-DCMAKE_C_FLAGS_RELEASE=${sizeFlags} -DNDEBUG"
    COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${YUKI_WEB_DEPS_BUILD} -j 4 COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${YUKI_WEB_DEPS_BUILD} COMMAND_ERROR_IS_FATAL ANY OUTPUT_QUIET)
  file(WRITE ${YUKI_WEB_PREFIX}/lock.sha256 ${lockHash})
  set(YUKI_WEB_DEPS_LOCK ${lockHash} CACHE INTERNAL "")
endif()

file(MAKE_DIRECTORY ${YUKI_WEB_PREFIX}/include)
file(CREATE_LINK /usr/include/nlohmann ${YUKI_WEB_PREFIX}/include/nlohmann SYMBOLIC)
file(WRITE ${YUKI_WEB_PREFIX}/share/cmake/nlohmann_json/nlohmann_jsonConfig.cmake
  "add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)\n"
  "set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${YUKI_WEB_PREFIX}/include)\n")

list(APPEND CMAKE_FIND_ROOT_PATH ${YUKI_WEB_PREFIX})
set(ENV{PKG_CONFIG_LIBDIR} ${YUKI_WEB_PREFIX}/lib/pkgconfig)
set(SQLite3_INCLUDE_DIR ${YUKI_WEB_PREFIX}/include CACHE PATH "")
set(SQLite3_LIBRARY ${YUKI_WEB_PREFIX}/lib/libsqlite3.a CACHE FILEPATH "")
find_package(PkgConfig REQUIRED)

# Debian's emscripten runs node on its own scripts, which need the acorn parser from Debian's node
# modules; the link is given that folder whichever way the build is started.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# The game reports content faults as exceptions; wasm builds leave them out unless asked. They are
# WebAssembly's own, which cost far less code than catching them through JavaScript at every call.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
add_compile_options(${YUKI_WEB_SIZE_FLAGS})
add_link_options(${YUKI_WEB_SIZE_FLAGS})
