// orvane_assets carries the pictures as a compiled Qt resource (see CMakeLists.txt beside this file).
// The resource itself lives in an object library that is linked straight into every target using
// orvane_assets; this file only gives the static library a source of its own.
