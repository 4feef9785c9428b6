# Sourced by the browser build's scripts: Debian's emscripten, as Qt's CMake files expect
# to find it.

# Debian's emscripten finds its Node modules (acorn and others) there when the machine's
# node is not Debian's own.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# Qt 6.4 looks for emscripten in an emsdk: $EMSDK/.emscripten names the folder under it
# that holds emcc and cmake/Modules/Platform/Emscripten.cmake. Debian has no emsdk, so $1
# becomes one, made of links to Debian's emscripten.
make_emsdk_layout() {
    local emsdk=$1 root=$1/upstream/emscripten entry tool
    rm -rf "$emsdk"
    mkdir -p "$root"
    for entry in /usr/share/emscripten/* /usr/share/emscripten/.emscripten; do
        ln -s "$entry" "$root/"
    done
    # The commands themselves are wrappers in /usr/bin that run the script of their name.
    for tool in /usr/bin/em*; do
        ln -sf "$tool" "$root/$(basename "$tool")"
    done
    echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk/.emscripten"
}
